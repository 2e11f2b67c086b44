#pragma once

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphAttributes.h>

// The pipeline: breaks cycles, then runs topology, shape and metrics, and
// turns the reversed edges and their bend lists back.
class TrelvannoGridweaver {
public:
    TrelvannoGridweaver(int runs, int normalCost, int sourceSinkCost)
        : normalCost(normalCost), sourceSinkCost(sourceSinkCost), runs(runs) {}

    // Draws G into GA (attached to G): every node's centre and every edge's
    // bend list. G comes back with its own nodes and edges, directions and
    // list orders as it was given.
    void layout(ogdf::Graph& G, ogdf::GraphAttributes& GA);

private:
    int normalCost;
    int sourceSinkCost;
    int runs;
};
