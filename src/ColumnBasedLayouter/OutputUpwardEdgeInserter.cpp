#include "OutputUpwardEdgeInserter.h"

#include "InsertionHeap.h"

#include <ogdf/basic/GraphCopy.h>
#include <ogdf/basic/simple_graph_alg.h>
#include <ogdf/upward/UpwardPlanarity.h>

#include <climits>
#include <cstdint>

namespace ogdf {

namespace {

constexpr int unreached = INT_MAX;

// Sum of a distance and a step cost, held within the int range so that a
// path beyond it never counts as an improvement.
int addSaturated(int distance, int step) {
    const std::int64_t sum = static_cast<std::int64_t>(distance) + step;
    if (sum > INT_MAX) {
        return INT_MAX;
    }
    return sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

bool isOutgoing(adjEntry adj) {
    return adj->theEdge()->source() == adj->theNode();
}

// Whether OGDF can insert an edge from s to t along the path: it leaves s
// into the face right of its first entry, each further entry but the last
// crosses from the face the path stands in into a face it has not been in,
// and the last entry, at t, lies on the face reached. A search among
// crossings of cost 0 may find a path that comes back into a face it has
// left; the first visit has split that face, and OGDF's insertion breaks
// down when the entries of a later visit lie in different parts of it.
bool isInsertionPath(const CombinatorialEmbedding& Gamma, node s, node t,
                     const SList<adjEntry>& path) {
    if (path.size() < 2 || path.front()->theNode() != s || path.back()->theNode() != t) {
        return false;
    }
    FaceArray<bool> visited(Gamma, false);
    face current = Gamma.rightFace(path.front());
    visited[current] = true;
    for (auto it = path.begin().succ(); it.succ().valid(); ++it) {
        if (Gamma.leftFace(*it) != current || visited[Gamma.rightFace(*it)]) {
            return false;
        }
        current = Gamma.rightFace(*it);
        visited[current] = true;
    }
    return Gamma.rightFace(path.back()) == current;
}

} // namespace

Module::ReturnType OutputUpwardEdgeInserter::doCall(UpwardPlanRep& R, const List<edge>& origEdges,
                                                    const EdgeArray<int>* costOrig,
                                                    const EdgeArray<bool>* forbiddenEdgeOrig) {
    if (origEdges.empty()) {
        return ReturnType::Feasible;
    }
    List<edge> toInsert(origEdges);
    if (!R.augmented()) {
        R.augment();
    }
    EdgeArray<int> cost(R.original(), 1);
    if (costOrig != nullptr) {
        cost = *costOrig;
    }
    if (forbiddenEdgeOrig != nullptr) {
        for (edge e : R.original().edges) {
            if ((*forbiddenEdgeOrig)[e]) {
                cost[e] = INT_MAX;
            }
        }
    }
    InsertionCosts costs(R.original(), cost);
    insertAll(R, toInsert, costs);
    return ReturnType::Feasible;
}

// Negative costs would reward every crossing, and the searches would run
// away on ever longer paths. They are raised to 1, the least cost that still
// counts a crossing: at 0 all crossings would tie, and a search among ties
// may come back into a face it has left.
OutputUpwardEdgeInserter::InsertionCosts::InsertionCosts(const Graph& G,
                                                         const EdgeArray<int>& given)
    : counted(given), searched(given) {
    for (edge e : G.edges) {
        if (searched[e] < 0) {
            searched[e] = 1;
        }
    }
}

// Passes of feasible insertions alternate with single forced insertions
// until every edge is in. An edge for which no path is found waits until the
// representation has changed and is then tried again; it is left out when
// nothing could be inserted after it.
int OutputUpwardEdgeInserter::insertAll(UpwardPlanRep& R, List<edge>& toInsert,
                                        InsertionCosts& costs) {
    List<edge> stuck;
    while (!toInsert.empty()) {
        bool changed = insertFeasible(R, toInsert, costs);
        if (!toInsert.empty()) {
            const edge e = toInsert.front();
            if (insertForced(R, toInsert, costs)) {
                changed = true;
            } else {
                stuck.pushBack(e);
            }
        }
        if (changed) {
            toInsert.conc(stuck);
        }
    }
    return 0;
}

// Runs passes over the edges, each inserting every edge whose path keeps the
// graph with all other edges acyclic, until a pass inserts nothing; the
// edges left stay in toInsert in their order. True when an edge was inserted.
bool OutputUpwardEdgeInserter::insertFeasible(UpwardPlanRep& R, List<edge>& toInsert,
                                              InsertionCosts& costs) {
    const int count = toInsert.size();
    List<edge> deferred;
    int before = 0;
    int after = toInsert.size();
    while (before != after) {
        before = after;
        while (!toInsert.empty()) {
            const edge e = toInsert.popFrontRet();
            SList<adjEntry> path;
            const bool found = minFIP(R, toInsert, costs.searched, e, path);
            List<edge> pendingEdges(toInsert);
            for (edge d : deferred) {
                pendingEdges.pushBack(d);
            }
            if (found && isConstraintFeasible(R, pendingEdges, e, path)) {
                R.insertEdgePathEmbedded(e, path, costs.counted);
            } else {
                deferred.pushBack(e);
            }
        }
        after = deferred.size();
        toInsert.conc(deferred);
    }
    return toInsert.size() < count;
}

// Inserts the first edge along a constrained path without the whole-path
// test. Should the locks leave no such path, the search is repeated without
// the constraint, and then in any direction; a path of either fallback is
// only taken when the representation stays upward and acyclic with it, as
// OGDF's insertion breaks down otherwise. False, with the edge not inserted,
// when there is no path of any kind.
bool OutputUpwardEdgeInserter::insertForced(UpwardPlanRep& R, List<edge>& toInsert,
                                            InsertionCosts& costs) {
    const edge e = toInsert.popFrontRet();
    SList<adjEntry> path;
    const bool found = forcedPath(R, toInsert, costs.searched, e, path);
    if (found) {
        R.insertEdgePathEmbedded(e, path, costs.counted);
    }
    return found;
}

bool OutputUpwardEdgeInserter::forcedPath(UpwardPlanRep& R, List<edge>& toInsert,
                                          EdgeArray<int>& cost, edge e, SList<adjEntry>& path) {
    return constraintFIP(R, toInsert, cost, e, path) ||
           fallbackPath(R, toInsert, cost, e, path, PathSearch::Free) ||
           fallbackPath(R, toInsert, cost, e, path, PathSearch::AnyDirection);
}

bool OutputUpwardEdgeInserter::fallbackPath(UpwardPlanRep& R, List<edge>& pendingEdges,
                                            EdgeArray<int>& cost, edge eOrig, SList<adjEntry>& path,
                                            PathSearch mode) {
    if (getPath(R, pendingEdges, cost, eOrig, path, mode) && keepsUpwardEmbedding(R, eOrig, path)) {
        return true;
    }
    path.clear();
    return false;
}

bool OutputUpwardEdgeInserter::minFIP(UpwardPlanRep& R, List<edge>& pendingEdges,
                                      EdgeArray<int>& cost, edge eOrig, SList<adjEntry>& path) {
    return getPath(R, pendingEdges, cost, eOrig, path, PathSearch::Free);
}

bool OutputUpwardEdgeInserter::constraintFIP(UpwardPlanRep& R, List<edge>& pendingEdges,
                                             EdgeArray<int>& cost, edge eOrig,
                                             SList<adjEntry>& path) {
    return getPath(R, pendingEdges, cost, eOrig, path, PathSearch::Constrained);
}

bool OutputUpwardEdgeInserter::getPath(UpwardPlanRep& R, List<edge>& pendingEdges,
                                       EdgeArray<int>& cost, edge eOrig, SList<adjEntry>& path,
                                       PathSearch mode) {
    if (searchPath(R, pendingEdges, cost, eOrig, path, mode) &&
        isInsertionPath(R.getEmbedding(), R.copy(eOrig->source()), R.copy(eOrig->target()), path)) {
        return true;
    }
    path.clear();
    return false;
}

bool OutputUpwardEdgeInserter::searchPath(UpwardPlanRep& R, List<edge>& pendingEdges,
                                          EdgeArray<int>& cost, edge eOrig, SList<adjEntry>& path,
                                          PathSearch mode) {
    path.clear();
    const CombinatorialEmbedding& Gamma = R.getEmbedding();
    const node s = R.copy(eOrig->source());
    const node t = R.copy(eOrig->target());
    const bool lockless = mode != PathSearch::Free;
    const bool constrained = mode != PathSearch::Free;

    EdgeArray<bool> locked(R, false);
    staticLock(R, locked, pendingEdges, eOrig);
    for (node v : {s, t}) {
        for (adjEntry adj : v->adjEntries) {
            locked[adj->theEdge()] = true;
        }
    }
    EdgeArray<int> distance(R, unreached);
    EdgeArray<adjEntry> predecessor(R, nullptr);
    EdgeArray<adjEntry> arrival(R, nullptr);
    const auto listCandidates = [&](face f, adjEntry a, List<adjEntry>& candidates) {
        if (mode != PathSearch::AnyDirection) {
            feasibleEdges(R, f, a, locked, candidates, lockless);
            return;
        }
        for (adjEntry r = a->faceCycleSucc(); r != a; r = r->faceCycleSucc()) {
            candidates.pushBack(r->twin());
        }
    };
    const auto stepCost = [&](edge e) {
        if (R.isSinkArc(e) || R.isSourceArc(e) || R.original(e) == nullptr) {
            return 0;
        }
        return cost[R.original(e)];
    };

    List<adjEntry> startEntries;
    for (adjEntry adj : s->adjEntries) {
        if (isOutgoing(adj)) {
            startEntries.pushBack(adj);
            if (adj->cyclicPred()->theEdge()->target() == s) {
                startEntries.pushBack(adj->cyclicPred());
            }
        }
    }

    for (adjEntry a : startEntries) {
        const face f = Gamma.rightFace(a);
        List<adjEntry> candidates;
        listCandidates(f, a, candidates);
        for (adjEntry c : candidates) {
            const edge ec = c->theEdge();
            if (!locked[ec]) {
                distance[ec] = stepCost(ec);
                predecessor[ec] = a;
                arrival[ec] = c;
            }
            if (c->twin()->theNode() == t) {
                directPath(R, t, f, a, path);
                return true;
            }
        }
    }

    InsertionHeap heap(R.numberOfEdges());
    EdgeArray<InsertionHeap::Handle> handle(R, InsertionHeap::noHandle);
    EdgeArray<bool> taken(R, false);
    for (edge e : R.edges) {
        if (!locked[e]) {
            handle[e] = heap.insert(e, distance[e]);
        }
    }

    while (!heap.empty()) {
        const edge x = heap.pop();
        taken[x] = true;
        const adjEntry p = arrival[x];
        if (p == nullptr) {
            return false;
        }
        const face g = Gamma.rightFace(p);
        List<adjEntry> candidates;
        listCandidates(g, p, candidates);
        for (adjEntry c : candidates) {
            if (c->theNode() == t) {
                path.pushFront(entryAtTarget(R, t, g, p));
                for (adjEntry adj = p; adj != nullptr; adj = predecessor[adj->theEdge()]) {
                    path.pushFront(adj);
                    if (adj->theNode() == s) {
                        break;
                    }
                }
                return true;
            }
            const edge ec = c->theEdge();
            if (locked[ec] || taken[ec] ||
                (constrained && !isConstraintFeasible(R, pendingEdges, eOrig, p, c, predecessor))) {
                continue;
            }
            const int newDistance = addSaturated(distance[x], stepCost(ec));
            if (newDistance < distance[ec]) {
                heap.decreasePriority(handle[ec], newDistance);
                predecessor[ec] = p;
                distance[ec] = newDistance;
                arrival[ec] = c;
            }
        }
    }
    return false;
}

// The path without crossings from the start entry a through its face f to t.
// When a's own edge already runs from s to t, the new edge is put on the
// other side of that edge, between a and its cyclic predecessor at s and
// right after a's twin at t: OGDF's insertion corrupts the representation
// when the two parallel edges would enclose a face to the right of a.
void OutputUpwardEdgeInserter::directPath(const UpwardPlanRep& R, node t, face f, adjEntry a,
                                          SList<adjEntry>& path) {
    if (a->theEdge()->target() == t && isOutgoing(a)) {
        path.pushBack(a->cyclicPred());
        path.pushBack(a->twin());
    } else {
        path.pushBack(a);
        path.pushBack(entryAtTarget(R, t, f, a));
    }
}

// Whether R with eOrig inserted along the path, tried on a copy, is still an
// acyclic graph with an upward embedding.
bool OutputUpwardEdgeInserter::keepsUpwardEmbedding(const UpwardPlanRep& R, edge eOrig,
                                                    const SList<adjEntry>& path) {
    GraphCopy C1(static_cast<const Graph&>(R));
    GraphCopy C2(static_cast<const Graph&>(C1));
    SList<adjEntry> translated;
    for (adjEntry adj : path) {
        const edge e = C2.copy(C1.copy(adj->theEdge()));
        const node v = C2.copy(C1.copy(adj->theNode()));
        translated.pushBack(v == e->source() ? e->adjSource() : e->adjTarget());
    }
    const edge newEdge =
        C1.newEdge(C1.copy(R.copy(eOrig->source())), C1.copy(R.copy(eOrig->target())));
    CombinatorialEmbedding Gamma(C2);
    C2.insertEdgePathEmbedded(newEdge, Gamma, translated);
    SList<face> externalFaces;
    return isAcyclic(C2) &&
           UpwardPlanarity::isUpwardPlanar_singleSource_embedded(Gamma, externalFaces);
}

// The entry at t through which a path that stands in face g (having come in
// through the entry through) reaches t.
adjEntry OutputUpwardEdgeInserter::entryAtTarget(const UpwardPlanRep& R, node t, face g,
                                                 adjEntry through) {
    const CombinatorialEmbedding& Gamma = R.getEmbedding();
    if (g == Gamma.externalFace()) {
        const bool wantIncoming = !isOutgoing(through);
        adjEntry found = nullptr;
        for (adjEntry adj : t->adjEntries) {
            if (Gamma.rightFace(adj) == g && (adj->theEdge()->target() == t) == wantIncoming) {
                found = adj;
            }
        }
        if (found != nullptr) {
            return found;
        }
    }
    return R.getAdjEntry(Gamma, t, g);
}

} // namespace ogdf
