#pragma once

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphAttributes.h>
#include <ogdf/upward/UpwardPlanRep.h>

namespace ogdf {
class SubgraphUpwardPlanarizer;
}

// The topology stage: adds a super source and a super sink to the graph and
// computes its upward planar representation.
class UPRSupplier {
public:
    UPRSupplier(int runs, int normalCost, int sourceSinkCost)
        : runs(runs), normalCost(normalCost), sourceSinkCost(sourceSinkCost) {}

    // Appends the super source s and the super sink t to graph (s before t),
    // joins s to every node without in-edges and every node without
    // out-edges to t, and fills retVal, whose original becomes graph. The
    // graph must be acyclic and free of self-loops. Without any node to start
    // from (the empty graph) the representation stays empty.
    void supply(ogdf::Graph& graph, ogdf::UpwardPlanRep& retVal);

    // Deletes the super source and then the super sink with their edges.
    void revertGraph(ogdf::Graph& graph);

    // Removes from a representation the nodes and edges that stand for the
    // super source and super sink and joins split edges again, merging their
    // bend lists in ga (attributes of upr as a graph).
    void revertUPR(ogdf::UpwardPlanRep& upr, ogdf::GraphAttributes& ga);

private:
    void setUpPlanarizer(ogdf::SubgraphUpwardPlanarizer& planarizer) const;

    int runs;
    int normalCost;
    int sourceSinkCost;
};

// The crossing costs as the planarizer gets them. The library sums crossing
// costs in plain ints, so when the larger cost times the bound on the number
// of crossings could leave the int range, both costs are divided by one
// factor (keeping their ratio; a cost other than 0 stays at least 1 in size).
struct CrossingCosts {
    int normalCost;
    int sourceSinkCost;
};
CrossingCosts boundCrossingCosts(int normalCost, int sourceSinkCost, long long crossingBound);

// The first node in node-list order without in-edges, or null.
ogdf::node getSource(ogdf::Graph& graph);

// The first node in node-list order without out-edges, or null.
ogdf::node getSink(ogdf::Graph& graph);
