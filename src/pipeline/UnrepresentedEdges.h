#pragma once

#include <ogdf/basic/Graph.h>
#include <ogdf/upward/UpwardPlanRep.h>

#include <vector>

// Edges that the topology stage could not put into the upward planar
// representation (its edge inserter found no path for them). The shape
// stage's column guarantees need every edge it sees to be in the
// representation, so these are hidden while it runs; afterwards each is
// restored into a column of its own, right of both its end nodes, where it
// crosses whatever lies in between.
class UnrepresentedEdges {
public:
    UnrepresentedEdges(ogdf::Graph& G, const ogdf::UpwardPlanRep& representation);

    // Restores the hidden edges and gives each a new, otherwise empty column.
    void placeInColumnsOfTheirOwn(ogdf::NodeArray<int>& nodeColumns,
                                  ogdf::EdgeArray<int>& edgeColumns);

private:
    ogdf::Graph::HiddenEdgeSet hidden;
    std::vector<ogdf::edge> edges;
};
