#pragma once

#include <ogdf/basic/CombinatorialEmbedding.h>
#include <ogdf/basic/Graph.h>
#include <ogdf/basic/List.h>
#include <ogdf/basic/SList.h>
#include <ogdf/upward/UpwardEdgeInserterModule.h>
#include <ogdf/upward/UpwardPlanRep.h>

namespace ogdf {

// Inserts edges into an upward planar representation with a fixed embedding,
// each along a path of least crossing cost through the faces, such that the
// representation together with the edges still to insert stays acyclic.
class OutputUpwardEdgeInserter : public UpwardEdgeInserterModule {
public:
    // How a path search guards acyclicity: Free locks the faces behind the
    // path, Constrained tests every step instead. AnyDirection, the last
    // resort when both find nothing, also leaves a face across any edge of
    // its boundary and tests every step.
    enum class PathSearch { Free, Constrained, AnyDirection };

    OutputUpwardEdgeInserter() = default;

    // Flags every edge on a directed path that starts at (markUp) or ends at
    // (markDown) the given node.
    void markUp(const Graph& G, node start, EdgeArray<bool>& flags);
    void markDown(const Graph& G, node start, EdgeArray<bool>& flags);

    // Locks the edges of R on a directed path out of the target or into the
    // source of eOrig, with the pending edges counted as edges.
    void staticLock(UpwardPlanRep& R, EdgeArray<bool>& locked, const List<edge>& pendingEdges,
                    edge eOrig);

    // Appends the candidate entries through which a path that entered f
    // through adj may leave it and, unless constrained, locks the boundary
    // behind adj.
    void feasibleEdges(UpwardPlanRep& R, face f, adjEntry adj, EdgeArray<bool>& locked,
                       List<adjEntry>& candidates, bool constrained);

    // Whether inserting eOrig along the whole path keeps R with all pending
    // edges acyclic.
    bool isConstraintFeasible(UpwardPlanRep& R, List<edge>& pendingEdges, edge eOrig,
                              SList<adjEntry>& path);

    // Whether the partial path ending with the arrival entry last, continued
    // across next and then straight to the target, keeps R with all pending
    // edges acyclic.
    bool isConstraintFeasible(UpwardPlanRep& R, const List<edge>& pendingEdges, edge eOrig,
                              adjEntry last, adjEntry next, EdgeArray<adjEntry>& predecessor);

    // Fills path with a cheapest insertion path for eOrig; false (and path
    // empty) when the locks leave no path or the path found is not one along
    // which the edge can be inserted.
    bool getPath(UpwardPlanRep& R, List<edge>& pendingEdges, EdgeArray<int>& cost, edge eOrig,
                 SList<adjEntry>& path, PathSearch mode);

    // A fallback of the forced insertion: fills path as getPath does, but
    // keeps the path only when R with eOrig inserted along it is still
    // acyclic and upward; false (and path empty) otherwise.
    bool fallbackPath(UpwardPlanRep& R, List<edge>& pendingEdges, EdgeArray<int>& cost, edge eOrig,
                      SList<adjEntry>& path, PathSearch mode);

protected:
    ReturnType doCall(UpwardPlanRep& R, const List<edge>& origEdges, const EdgeArray<int>* costOrig,
                      const EdgeArray<bool>* forbiddenEdgeOrig) override;

private:
    // The crossing costs of one call. counted, as given, is what a crossing
    // adds to R's crossing counter; searched, with every negative cost raised
    // to 1, is what the path searches minimise.
    struct InsertionCosts {
        InsertionCosts(const Graph& G, const EdgeArray<int>& given);
        EdgeArray<int> counted;
        EdgeArray<int> searched;
    };

    int insertAll(UpwardPlanRep& R, List<edge>& toInsert, InsertionCosts& costs);
    bool insertFeasible(UpwardPlanRep& R, List<edge>& toInsert, InsertionCosts& costs);
    bool insertForced(UpwardPlanRep& R, List<edge>& toInsert, InsertionCosts& costs);
    bool forcedPath(UpwardPlanRep& R, List<edge>& toInsert, EdgeArray<int>& cost, edge e,
                    SList<adjEntry>& path);
    bool minFIP(UpwardPlanRep& R, List<edge>& pendingEdges, EdgeArray<int>& cost, edge eOrig,
                SList<adjEntry>& path);
    bool constraintFIP(UpwardPlanRep& R, List<edge>& pendingEdges, EdgeArray<int>& cost, edge eOrig,
                       SList<adjEntry>& path);

    bool searchPath(UpwardPlanRep& R, List<edge>& pendingEdges, EdgeArray<int>& cost, edge eOrig,
                    SList<adjEntry>& path, PathSearch mode);
    void directPath(const UpwardPlanRep& R, node t, face f, adjEntry a, SList<adjEntry>& path);
    bool keepsUpwardEmbedding(const UpwardPlanRep& R, edge eOrig, const SList<adjEntry>& path);
    adjEntry entryAtTarget(const UpwardPlanRep& R, node t, face g, adjEntry through);
    bool isAcyclicWithChain(const UpwardPlanRep& R, const List<edge>& pendingEdges, edge eOrig,
                            const List<edge>& crossedEdges);
};

} // namespace ogdf
