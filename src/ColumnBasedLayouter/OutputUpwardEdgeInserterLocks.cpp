#include "OutputUpwardEdgeInserter.h"

#include <ogdf/basic/SList.h>

#include <utility>
#include <vector>

namespace ogdf {

namespace {

bool isOutgoing(adjEntry adj) {
    return adj->theEdge()->source() == adj->theNode();
}

adjEntry faceStep(adjEntry adj, bool forward) {
    return forward ? adj->faceCycleSucc() : adj->faceCyclePred();
}

// Nodes reached over further arcs besides the graph's edges, per node.
using ExtraArcs = NodeArray<SListPure<node>>;

// Marks from start, along (down = false) or against (down = true) the edge
// direction, over the graph's edges and the extra arcs; only edges of the
// graph are flagged. The flags are those of the edges leaving (entering) the
// nodes reached, whatever the order of the search, which walks the adjacency
// lists in place and keeps its nodes on a stack.
void markReachable(const Graph& G, node start, EdgeArray<bool>& flags, bool down,
                   const ExtraArcs* extraArcs) {
    NodeArray<bool> reached(G, false);
    std::vector<node> toVisit{start};
    reached[start] = true;
    const auto reach = [&](node next) {
        if (!reached[next]) {
            reached[next] = true;
            toVisit.push_back(next);
        }
    };
    while (!toVisit.empty()) {
        const node p = toVisit.back();
        toVisit.pop_back();
        for (adjEntry adj : p->adjEntries) {
            const edge e = adj->theEdge();
            if (adj == (down ? e->adjTarget() : e->adjSource())) {
                flags[e] = true;
                reach(adj->twinNode());
            }
        }
        if (extraArcs != nullptr) {
            for (node next : (*extraArcs)[p]) {
                reach(next);
            }
        }
    }
}

// Whether the arcs between the numbers 0 to numberOfNodes - 1 hold no
// directed cycle; numbers that no arc uses are isolated nodes.
bool isAcyclicArcs(int numberOfNodes, const std::vector<std::pair<int, int>>& arcs) {
    std::vector<int> firstArc(numberOfNodes + 1, 0);
    std::vector<int> indegree(numberOfNodes, 0);
    for (const auto& [from, to] : arcs) {
        ++firstArc[from + 1];
        ++indegree[to];
    }
    for (int v = 0; v < numberOfNodes; ++v) {
        firstArc[v + 1] += firstArc[v];
    }
    std::vector<int> heads(arcs.size());
    std::vector<int> fill(firstArc.begin(), firstArc.end() - 1);
    for (const auto& [from, to] : arcs) {
        heads[fill[from]++] = to;
    }
    std::vector<int> ready;
    for (int v = 0; v < numberOfNodes; ++v) {
        if (indegree[v] == 0) {
            ready.push_back(v);
        }
    }
    int removed = 0;
    while (!ready.empty()) {
        const int v = ready.back();
        ready.pop_back();
        ++removed;
        for (int i = firstArc[v]; i < firstArc[v + 1]; ++i) {
            if (--indegree[heads[i]] == 0) {
                ready.push_back(heads[i]);
            }
        }
    }
    return removed == numberOfNodes;
}

} // namespace

void OutputUpwardEdgeInserter::markUp(const Graph& G, node start, EdgeArray<bool>& flags) {
    markReachable(G, start, flags, false, nullptr);
}

void OutputUpwardEdgeInserter::markDown(const Graph& G, node start, EdgeArray<bool>& flags) {
    markReachable(G, start, flags, true, nullptr);
}

// Marks up from t and down from s in R, the pending edges taken as arcs
// between the copies of their end nodes.
void OutputUpwardEdgeInserter::staticLock(UpwardPlanRep& R, EdgeArray<bool>& locked,
                                          const List<edge>& pendingEdges, edge eOrig) {
    ExtraArcs successors(R);
    ExtraArcs predecessors(R);
    for (edge e : pendingEdges) {
        const node source = R.copy(e->source());
        const node target = R.copy(e->target());
        successors[source].pushBack(target);
        predecessors[target].pushBack(source);
    }
    markReachable(R, R.copy(eOrig->target()), locked, false, &successors);
    markReachable(R, R.copy(eOrig->source()), locked, true, &predecessors);
}

// Both walks start at adj and run around f in opposite directions; each ends
// after the first entry on which its stop test holds, and in any case before
// it comes back to adj.
void OutputUpwardEdgeInserter::feasibleEdges(UpwardPlanRep& R, face f, adjEntry adj,
                                             EdgeArray<bool>& locked, List<adjEntry>& candidates,
                                             bool constrained) {
    const bool external = f == R.getEmbedding().externalFace();
    const auto walk = [&](bool forward, auto stopsAt, auto visit) {
        adjEntry r = adj;
        do {
            visit(r);
            const adjEntry next = faceStep(r, forward);
            if (stopsAt(r, next)) {
                return;
            }
            r = next;
        } while (r != adj);
    };
    // Stepping from r to next the walk passes one node, and it turns at the
    // face's source when both edges leave that node. A face bounded by two
    // parallel edges shows why the node passed must be the one tested: the
    // two edges always share their source, yet the walk first passes their
    // common target.
    const auto turnsAtSource = [](adjEntry r, adjEntry next, bool forward) {
        const node passed = forward ? next->theNode() : r->theNode();
        return r->theEdge()->source() == passed && next->theEdge()->source() == passed;
    };

    const bool collectForward = isOutgoing(adj);
    walk(
        collectForward,
        [&](adjEntry r, adjEntry next) {
            return external ? r->theEdge()->target() == R.getSuperSink()
                            : turnsAtSource(r, next, collectForward);
        },
        [&](adjEntry r) {
            if (r != adj) {
                candidates.pushBack(r->twin());
            }
        });
    if (constrained) {
        return;
    }
    walk(
        !collectForward,
        [&](adjEntry r, adjEntry next) {
            return external ? r->theEdge()->source() == R.getSuperSource()
                            : turnsAtSource(r, next, !collectForward);
        },
        [&](adjEntry r) { locked[r->theEdge()] = true; });
}

bool OutputUpwardEdgeInserter::isConstraintFeasible(UpwardPlanRep& R, List<edge>& pendingEdges,
                                                    edge eOrig, SList<adjEntry>& path) {
    List<edge> crossedEdges;
    for (adjEntry adj : path) {
        if (adj != path.front() && adj != path.back()) {
            crossedEdges.pushBack(adj->theEdge());
        }
    }
    return isAcyclicWithChain(R, pendingEdges, eOrig, crossedEdges);
}

bool OutputUpwardEdgeInserter::isConstraintFeasible(UpwardPlanRep& R,
                                                    const List<edge>& pendingEdges, edge eOrig,
                                                    adjEntry last, adjEntry next,
                                                    EdgeArray<adjEntry>& predecessor) {
    const node s = R.copy(eOrig->source());
    List<edge> crossedEdges;
    crossedEdges.pushFront(next->theEdge());
    for (adjEntry adj = last; adj != nullptr && adj->theNode() != s;
         adj = predecessor[adj->theEdge()]) {
        crossedEdges.pushFront(adj->theEdge());
    }
    return isAcyclicWithChain(R, pendingEdges, eOrig, crossedEdges);
}

// R with every crossed edge split by a dummy node, a chain from the source of
// eOrig through these dummies to its target, and the pending edges: the graph
// that inserting eOrig across the crossed edges would give. It is tested for
// a cycle by repeatedly removing nodes without incoming arcs, on arcs between
// node numbers (R's node indices, then one number per dummy) instead of a
// copy of R.
bool OutputUpwardEdgeInserter::isAcyclicWithChain(const UpwardPlanRep& R,
                                                  const List<edge>& pendingEdges, edge eOrig,
                                                  const List<edge>& crossedEdges) {
    const int firstDummy = R.maxNodeIndex() + 1;
    std::vector<int> dummyOf(R.maxEdgeIndex() + 1, -1);
    int numberOfNodes = firstDummy;
    for (edge e : crossedEdges) {
        dummyOf[e->index()] = numberOfNodes++;
    }

    std::vector<std::pair<int, int>> arcs;
    arcs.reserve(R.numberOfEdges() + 2 * crossedEdges.size() + pendingEdges.size() + 1);
    for (edge e : R.edges) {
        const int dummy = dummyOf[e->index()];
        if (dummy < 0) {
            arcs.emplace_back(e->source()->index(), e->target()->index());
        } else {
            arcs.emplace_back(e->source()->index(), dummy);
            arcs.emplace_back(dummy, e->target()->index());
        }
    }
    int chainEnd = R.copy(eOrig->source())->index();
    for (int dummy = firstDummy; dummy < numberOfNodes; ++dummy) {
        arcs.emplace_back(chainEnd, dummy);
        chainEnd = dummy;
    }
    arcs.emplace_back(chainEnd, R.copy(eOrig->target())->index());
    for (edge e : pendingEdges) {
        arcs.emplace_back(R.copy(e->source())->index(), R.copy(e->target())->index());
    }
    return isAcyclicArcs(numberOfNodes, arcs);
}

} // namespace ogdf
