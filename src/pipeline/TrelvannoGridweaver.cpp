#include "TrelvannoGridweaver.h"

#include "EdgeLengthCompacter.h"
#include "GmlTexts.h"
#include "PseudoUPRFourBendLayouter.h"
#include "SelfLoops.h"
#include "StopWatch.h"
#include "Trace.h"
#include "UPRSupplier.h"
#include "UnrepresentedEdges.h"

#include <ogdf/layered/GreedyCycleRemoval.h>
#include <ogdf/upward/UpwardPlanRep.h>

#include <vector>

using namespace ogdf;

namespace {

// Ends the running stage's timing and prints it when timing is built in.
void endStage(StopWatch& stopWatch, const char* timingLabel) {
    stopWatch.end();
    if (outputTime) {
        std::cout << timingLabel << stopWatch.getDuration() << std::endl;
    }
}

// Ends the finished stage's timing and starts the next one.
void stageBoundary(StopWatch& stopWatch, const char* timingLabel) {
    endStage(stopWatch, timingLabel);
    stopWatch.start();
}

void reverseEdges(Graph& G, const List<edge>& edges) {
    for (edge e : edges) {
        trace("\t\t", e->source(), " -> ", e->target());
        G.reverseEdge(e);
    }
}

// The super source and super sink, which supply appends as the last two
// nodes, are drawn as points like every node that no node list describes.
void giveSuperNodesEndpointDefaults(const Graph& G, GraphAttributes& GA) {
    const node t = G.lastNode();
    setEndpointDefaults(GA, t);
    setEndpointDefaults(GA, t->pred());
}

// The order of a graph's edge list and adjacency lists, to be given back
// after the stages: hiding an edge and restoring it (self-loops, edges that
// the topology stage could not insert) moves it to the ends of these lists.
class ListOrders {
public:
    explicit ListOrders(const Graph& G) {
        edges.reserve(G.numberOfEdges());
        for (edge e : G.edges) {
            edges.push_back(e);
        }
        adjacency.reserve(2 * edges.size());
        for (node v : G.nodes) {
            for (adjEntry adj : v->adjEntries) {
                adjacency.push_back(adj);
            }
        }
    }

    // G must hold the same nodes, in the same order, and the same edges as
    // when the orders were taken.
    void restore(Graph& G) const {
        restoreEdgeList(G);
        auto first = adjacency.begin();
        for (node v : G.nodes) {
            const auto last = first + v->degree();
            G.sort(v, first, last);
            first = last;
        }
    }

private:
    // Restoring a hidden edge appends it to the edge list, so every edge from
    // the first one out of place on is moved to the end, in the order taken.
    void restoreEdgeList(Graph& G) const {
        std::size_t inPlace = 0;
        for (edge e = G.firstEdge(); inPlace < edges.size() && e == edges[inPlace]; e = e->succ()) {
            ++inPlace;
        }
        Graph::HiddenEdgeSet moved(G);
        for (std::size_t i = inPlace; i < edges.size(); ++i) {
            moved.hide(edges[i]);
            moved.restore(edges[i]);
        }
    }

    std::vector<edge> edges;
    // The adjacency entries of every node, node after node.
    std::vector<adjEntry> adjacency;
};

} // namespace

void TrelvannoGridweaver::layout(Graph& G, GraphAttributes& GA) {
    const ListOrders readOrders(G);
    StopWatch stopWatch;
    stopWatch.start();
    traceStageBanner("  Computing a Feedback Arc Set  ");
    // Loops are kept away from cycle removal too: with loops in the graph it
    // would reverse edges that lie on no cycle.
    SelfLoops selfLoops(G);
    List<edge> reversedEdges;
    GreedyCycleRemoval cycleRemoval;
    cycleRemoval.call(G, reversedEdges);
    trace("\tReverting ", reversedEdges.size(), " edges.");
    reverseEdges(G, reversedEdges);
    trace("");

    stageBoundary(stopWatch, "Elapsed time for preprocessing:\t\t");
    traceStageBanner("  Upward Planar Representation  ");
    UpwardPlanRep representation;
    UPRSupplier supplier(runs, normalCost, sourceSinkCost);
    supplier.supply(G, representation);
    giveSuperNodesEndpointDefaults(G, GA);
    UnrepresentedEdges unrepresentedEdges(G, representation);

    stageBoundary(stopWatch, "Elapsed time for topology:\t\t");
    traceStageBanner("       Computing the Shape      ");
    NodeArray<int> nodeColumns;
    EdgeArray<int> edgeColumns;
    nodeColumns.init(G, 0);
    edgeColumns.init(G, 0);
    PseudoUPRFourBendLayouter shapeLayouter;
    shapeLayouter.computeShape(representation, nodeColumns, edgeColumns);
    unrepresentedEdges.placeInColumnsOfTheirOwn(nodeColumns, edgeColumns);

    stageBoundary(stopWatch, "Elapsed time for shape:\t\t\t");
    traceStageBanner("           Compaction           ");
    EdgeLengthCompacter compacter;
    compacter.compact(nodeColumns, edgeColumns, GA);

    selfLoops.restore(GA);

    stageBoundary(stopWatch, "Elapsed time for metrics:\t\t");
    traceStageBanner("            Reversion           ");
    trace("\t", "Removing super source and super sink.");
    supplier.revertGraph(G);
    trace("\tRereverting ", reversedEdges.size(), " edges.");
    reverseEdges(G, reversedEdges);
    for (edge e : reversedEdges) {
        GA.bends(e).reverse();
    }
    readOrders.restore(G);
    trace("");

    endStage(stopWatch, "Elapsed time for postprocessing:\t");
}
