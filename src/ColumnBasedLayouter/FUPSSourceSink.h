#pragma once

#include <ogdf/basic/CombinatorialEmbedding.h>
#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphCopy.h>
#include <ogdf/basic/List.h>
#include <ogdf/upward/FUPSModule.h>
#include <ogdf/upward/UpwardPlanRep.h>

namespace ogdf {

// Feasible upward planar subgraph of a block graph with one source and one
// sink: a spanning subgraph that keeps every edge at the source, at the
// source's successors and into the sink, to which the other edges are added
// one by one as long as the subgraph stays upward planar and every missing
// edge can still be added upward.
class FUPSSourceSink : public FUPSModule {
public:
    FUPSSourceSink() : m_runs(0) {}

    // Number of computations per call, the best one kept; any value other
    // than 0 also shuffles the search orders.
    void runs(int runs) { m_runs = runs; }

protected:
    ReturnType doCall(UpwardPlanRep& R, List<edge>& delEdges) override;

private:
    int m_runs;

    void computeFUPS(UpwardPlanRep& R, List<edge>& delEdges);
    void getSpanTree(GraphCopy& C, List<edge>& delEdges, bool random);
    void dfs_visit(const Graph& G, edge e, NodeArray<bool>& visited, EdgeArray<bool>& treeEdges,
                   bool random);
    bool constructMergeGraph(GraphCopy& M, adjEntry adjOrig, const List<edge>& missingEdges);
    adjEntry getAdjEntry(const CombinatorialEmbedding& Gamma, node v, face f);

    adjEntry embedUpward(GraphCopy& GC, node source);
    adjEntry embedSpanningSubgraph(GraphCopy& FUPS, node source, List<edge>& delEdges);
};

} // namespace ogdf
