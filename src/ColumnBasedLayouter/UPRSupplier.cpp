#include "UPRSupplier.h"

#include "Assertion.h"
#include "FUPSSourceSink.h"
#include "OutputUpwardEdgeInserter.h"
#include "Trace.h"

#include <ogdf/upward/SubgraphUpwardPlanarizer.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

using namespace ogdf;

namespace {

int scaleCost(int cost, long long factor) {
    const long long scaled = cost / factor;
    if (scaled == 0 && cost != 0) {
        return cost < 0 ? -1 : 1;
    }
    return static_cast<int>(scaled);
}

// Every pair of edges of the graph may cross; the inserted paths stay within
// that in practice, and the bound leaves the ratio of the costs untouched for
// all graphs of sensible size.
long long crossingBoundOf(const Graph& graph) {
    const long long m = std::max(1, graph.numberOfEdges());
    return m * m;
}

std::vector<edge> addSuperSourceEdges(Graph& graph, node s, node t) {
    std::vector<edge> added;
    for (node v : graph.nodes) {
        if (v != s && v != t && v->indeg() == 0) {
            added.push_back(graph.newEdge(s, v));
        }
    }
    return added;
}

void addSuperSinkEdges(Graph& graph, node s, node t, std::vector<edge>& added) {
    for (node v : graph.nodes) {
        if (v != s && v != t && v->outdeg() == 0) {
            added.push_back(graph.newEdge(v, t));
        }
    }
}

} // namespace

CrossingCosts boundCrossingCosts(int normalCost, int sourceSinkCost, long long crossingBound) {
    const long long largest = std::max(std::llabs(static_cast<long long>(normalCost)),
                                       std::llabs(static_cast<long long>(sourceSinkCost)));
    const long long allowed = std::max(1LL, INT_MAX / std::max(1LL, crossingBound));
    if (largest <= allowed) {
        return {normalCost, sourceSinkCost};
    }
    const long long factor = (largest + allowed - 1) / allowed;
    return {scaleCost(normalCost, factor), scaleCost(sourceSinkCost, factor)};
}

void UPRSupplier::supply(Graph& graph, UpwardPlanRep& retVal) {
    const node s = graph.newNode();
    const node t = graph.newNode();
    trace("\tAdded super source (", s->index(), ") and super sink (", t->index(), ").");
    trace("");

    std::vector<edge> added = addSuperSourceEdges(graph, s, t);
    addSuperSinkEdges(graph, s, t, added);

    retVal.setOriginalGraph(graph);
    GRIDWEAVER_ASSERT(&retVal.original() == &graph, "supply", "./ColumnBasedLayouter/UPRSupplier",
                      48);

    const CrossingCosts costs =
        boundCrossingCosts(normalCost, sourceSinkCost, crossingBoundOf(graph));
    EdgeArray<int> cost(graph, costs.normalCost);
    trace("\tAssigning cost ", costs.normalCost, " as default cost per edge");
    EdgeArray<bool> forbidden(graph, false);
    for (edge e : added) {
        cost[e] = costs.sourceSinkCost;
        trace("\tAssigning cost ", cost[e], " to ", e);
    }
    trace("");

    // Without a node to start from (the empty graph) s and t would be two
    // sources without edges, which the planarizer's merge cannot take.
    if (s->degree() == 0) {
        return;
    }
    SubgraphUpwardPlanarizer planarizer;
    setUpPlanarizer(planarizer);
    planarizer.call(retVal, &cost, &forbidden);
}

// The planarizer makes at least one run for every block that is not upward
// planar (with none it would merge an empty representation), while the
// subgraph module takes the number of repetitions as given.
void UPRSupplier::setUpPlanarizer(SubgraphUpwardPlanarizer& planarizer) const {
    FUPSSourceSink* subgraph = new FUPSSourceSink();
    subgraph->runs(runs);
    planarizer.setSubgraph(subgraph);
    planarizer.setInserter(new OutputUpwardEdgeInserter());
    planarizer.runs(std::max(1, runs));
}

void UPRSupplier::revertGraph(Graph& graph) {
    graph.delNode(getSource(graph));
    graph.delNode(getSink(graph));
}

node getSource(Graph& graph) {
    for (node v : graph.nodes) {
        if (v->indeg() == 0) {
            return v;
        }
    }
    return nullptr;
}

node getSink(Graph& graph) {
    for (node v : graph.nodes) {
        if (v->outdeg() == 0) {
            return v;
        }
    }
    return nullptr;
}

namespace {

void deleteIfFound(Graph& graph, node v) {
    if (v != nullptr) {
        graph.delNode(v);
    }
}

bool touchesOriginalEnd(const UpwardPlanRep& upr, edge e, node sourceOrig, node sinkOrig) {
    const edge o = upr.original(e);
    return o != nullptr && ((sourceOrig != nullptr && o->source() == sourceOrig) ||
                            (sinkOrig != nullptr && o->target() == sinkOrig));
}

// Removes the copies of the input graph's super source and super sink and
// every edge whose original starts at the one or ends at the other.
void removeOriginalEnds(UpwardPlanRep& upr) {
    const node s = getSource(upr);
    const node t = getSink(upr);
    const node sourceOrig = s == nullptr ? nullptr : upr.original(s);
    const node sinkOrig = t == nullptr ? nullptr : upr.original(t);
    std::vector<edge> doomed;
    for (edge e : upr.edges) {
        if (touchesOriginalEnd(upr, e, sourceOrig, sinkOrig)) {
            doomed.push_back(e);
        }
    }
    for (edge e : doomed) {
        upr.delEdge(e);
    }
    deleteIfFound(upr, s);
    deleteIfFound(upr, t);
}

// Joins the edge entering v and the one leaving it; the first two points of
// the leaving edge take the x of the entering edge's last remaining point.
void joinAt(UpwardPlanRep& upr, GraphAttributes& ga, node v) {
    edge e1 = v->firstAdj()->theEdge();
    edge e2 = v->lastAdj()->theEdge();
    if (e1->source() == v) {
        std::swap(e1, e2);
    }
    DPolyline& bends = ga.bends(e1);
    if (bends.size() >= 2) {
        bends.popBack();
        const double x = bends.back().m_x;
        int position = 0;
        for (const DPoint& p : ga.bends(e2)) {
            bends.pushBack(position < 2 ? DPoint(x, p.m_y) : p);
            ++position;
        }
    }
    upr.unsplit(e1, e2);
}

} // namespace

void UPRSupplier::revertUPR(UpwardPlanRep& upr, GraphAttributes& ga) {
    deleteIfFound(upr, getSource(upr));
    deleteIfFound(upr, getSink(upr));
    deleteIfFound(upr, getSink(upr));
    removeOriginalEnds(upr);

    std::vector<node> splitNodes;
    for (node v : upr.nodes) {
        if (v->indeg() == 1 && v->outdeg() == 1 && upr.isDummy(v) &&
            v->firstAdj()->theEdge() != v->lastAdj()->theEdge()) {
            splitNodes.push_back(v);
        }
    }
    for (node v : splitNodes) {
        joinAt(upr, ga, v);
    }
}
