#pragma once

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphAttributes.h>

// Vertical extent of a node's box (y grows downward).
struct NodeCoordinates {
    NodeCoordinates(double topY = 0.0, double bottomY = 0.0, double height = 0.0)
        : topY(topY), bottomY(bottomY), height(height) {}
    ~NodeCoordinates() {}

    double topY;    // upper border; in-edges end here
    double bottomY; // lower border; out-edges start here
    double height;
};

// The levels of an edge's two horizontal segments and the x offsets of its
// ports relative to its end nodes' columns.
struct EdgeCoordinates {
    EdgeCoordinates(double sourceSegmentY = 0.0, double targetSegmentY = 0.0,
                    double sourcePortOffset = 0.0, double targetPortOffset = 0.0)
        : sourceSegmentY(sourceSegmentY), targetSegmentY(targetSegmentY),
          sourcePortOffset(sourcePortOffset), targetPortOffset(targetPortOffset) {}
    ~EdgeCoordinates() {}

    double sourceSegmentY;
    double targetSegmentY;
    double sourcePortOffset;
    double targetPortOffset;
};

// Where an edge's vertical middle segment is drawn, as an offset from the x
// of the edge's column: at its source port when the edge's column is its
// source's, else at its target port when it is its target's, else on the
// column's line itself.
double middleSegmentOffset(const EdgeCoordinates& coordinates, int sourceColumn, int edgeColumn,
                           int targetColumn);

// The metrics stage: places the nodes vertically, compacts the width and
// writes node centres and six bend points per edge.
class EdgeLengthCompacter {
public:
    void compact(ogdf::NodeArray<int>& nodeColumns, ogdf::EdgeArray<int>& edgeColumns,
                 ogdf::GraphAttributes& retVal);

    // Writes every node's centre and, for every edge, six bend points: the
    // source port just below the source's box, the two ends of the source
    // segment, the two ends of the target segment, and the target port just
    // above the target's box.
    void assignCoordinates(const ogdf::Graph& graph, const ogdf::NodeArray<int>& nodeColumns,
                           const ogdf::EdgeArray<int>& edgeColumns,
                           const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                           const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates,
                           ogdf::GraphAttributes& attributes);
};
