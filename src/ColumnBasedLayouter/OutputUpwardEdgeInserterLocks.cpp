#include "OutputUpwardEdgeInserter.h"

#include <ogdf/basic/GraphCopy.h>
#include <ogdf/basic/Queue.h>
#include <ogdf/basic/simple_graph_alg.h>

namespace ogdf {

namespace {

bool isOutgoing(adjEntry adj) {
    return adj->theEdge()->source() == adj->theNode();
}

adjEntry faceStep(adjEntry adj, bool forward) {
    return forward ? adj->faceCycleSucc() : adj->faceCyclePred();
}

// Breadth-first marking from start, along (down = false) or against
// (down = true) the edge direction.
void markReachable(const Graph& G, node start, EdgeArray<bool>& flags, bool down) {
    Queue<node> queue;
    NodeArray<bool> queued(G, false);
    queue.append(start);
    while (!queue.empty()) {
        const node p = queue.pop();
        List<edge> edges;
        if (down) {
            p->inEdges(edges);
        } else {
            p->outEdges(edges);
        }
        for (edge e : edges) {
            const node next = down ? e->source() : e->target();
            if (!queued[next]) {
                queue.append(next);
                queued[next] = true;
            }
            flags[e] = true;
        }
    }
}

void addPendingEdges(GraphCopy& C, const UpwardPlanRep& R, const List<edge>& pendingEdges) {
    for (edge e : pendingEdges) {
        C.newEdge(C.copy(R.copy(e->source())), C.copy(R.copy(e->target())));
    }
}

} // namespace

void OutputUpwardEdgeInserter::markUp(const Graph& G, node start, EdgeArray<bool>& flags) {
    markReachable(G, start, flags, false);
}

void OutputUpwardEdgeInserter::markDown(const Graph& G, node start, EdgeArray<bool>& flags) {
    markReachable(G, start, flags, true);
}

void OutputUpwardEdgeInserter::staticLock(UpwardPlanRep& R, EdgeArray<bool>& locked,
                                          const List<edge>& pendingEdges, edge eOrig) {
    GraphCopy C(static_cast<const Graph&>(R));
    addPendingEdges(C, R, pendingEdges);
    EdgeArray<bool> flags(C, false);
    markUp(C, C.copy(R.copy(eOrig->target())), flags);
    markDown(C, C.copy(R.copy(eOrig->source())), flags);
    for (edge e : C.edges) {
        if (flags[e] && C.original(e) != nullptr) {
            locked[C.original(e)] = true;
        }
    }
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
    const auto turnsAtSource = [](adjEntry r, adjEntry next) {
        return r->theEdge()->source() == next->theEdge()->source();
    };

    const bool collectForward = isOutgoing(adj);
    walk(
        collectForward,
        [&](adjEntry r, adjEntry next) {
            return external ? r->theEdge()->target() == R.getSuperSink() : turnsAtSource(r, next);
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
            return external ? r->theEdge()->source() == R.getSuperSource() : turnsAtSource(r, next);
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
// that inserting eOrig across the crossed edges would give.
bool OutputUpwardEdgeInserter::isAcyclicWithChain(const UpwardPlanRep& R,
                                                  const List<edge>& pendingEdges, edge eOrig,
                                                  const List<edge>& crossedEdges) {
    GraphCopy C(static_cast<const Graph&>(R));
    List<edge> crossedCopies;
    for (edge e : crossedEdges) {
        crossedCopies.pushBack(C.copy(e));
    }
    node current = C.copy(R.copy(eOrig->source()));
    for (edge e : crossedCopies) {
        const node dummy = C.split(e)->source();
        C.newEdge(current, dummy);
        current = dummy;
    }
    C.newEdge(current, C.copy(R.copy(eOrig->target())));
    addPendingEdges(C, R, pendingEdges);
    return isAcyclic(C);
}

} // namespace ogdf
