#pragma once

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphAttributes.h>

#include <vector>

// Keeps the self-loops of a graph away from the stages that need a loop-free
// graph: hides them on construction (the edge objects stay, with their
// entries in every array) and, once the other nodes are placed, restores
// them at the end of the edge list, each with a route of its own.
class SelfLoops {
public:
    explicit SelfLoops(ogdf::Graph& G);

    // Restores the hidden loops and routes each beside its node (LoopRouter):
    // down out of the bottom border, right, up past the node, left and down
    // into the top border, all orthogonal, on ports and levels that no other
    // edge or loop takes; several loops of one node nest.
    void restore(ogdf::GraphAttributes& GA);

private:
    ogdf::Graph::HiddenEdgeSet hidden;
    std::vector<ogdf::edge> loops;
    // The nodes and edges of the graph as given: the ones that the stages
    // add later get higher indices.
    int nodeIndexBound;
    int edgeIndexBound;
};
