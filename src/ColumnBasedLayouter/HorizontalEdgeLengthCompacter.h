#pragma once

#include "EdgeLengthCompacter.h"

#include <ogdf/basic/Graph.h>

// The width compaction: lowers node and edge columns along compaction paths.
class HorizontalEdgeLengthCompacter {
public:
    void compact(const ogdf::Graph& graph, ogdf::NodeArray<int>& nodeColumns,
                 ogdf::EdgeArray<int>& edgeColumns,
                 const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                 const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates);
};
