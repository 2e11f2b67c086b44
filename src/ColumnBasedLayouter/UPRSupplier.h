#pragma once

#include <ogdf/basic/Graph.h>
#include <ogdf/upward/UpwardPlanRep.h>

// The topology stage: adds a super source and a super sink to the graph and
// computes its upward planar representation.
class UPRSupplier {
public:
    UPRSupplier(int runs, int normalCost, int sourceSinkCost)
        : runs(runs), normalCost(normalCost), sourceSinkCost(sourceSinkCost) {}

    void supply(ogdf::Graph& graph, ogdf::UpwardPlanRep& retVal);
    void revertGraph(ogdf::Graph& graph);

private:
    int runs;
    int normalCost;
    int sourceSinkCost;
};
