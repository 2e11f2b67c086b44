/*
 * Compacts a drawing vertically, then horizontally, and writes the result back as node centres and
 * six bend points per edge. The node and edge coordinates live only during one compact call: both
 * passes work on the same arrays, and assignCoordinates reads them together with the columns once
 * the passes are through.
 */
#include "EdgeLengthCompacter.h"

#include "Assertion.h"
#include "HorizontalEdgeLengthCompacter.h"
#include "Utilities.h"
#include "VerticalEdgeLengthCompacter.h"

#include <cmath>

using namespace ogdf;

namespace {

// Bend points sit this far outside their boxes, so that the writer adds the
// node centres to the line.
constexpr double portClearance = 0.001;

// x of a port: its offset plus the x of its node's column.
double portX(double offset, int column) {
    // With a pitch of 40, offset 5 in column 3 gives 125.
    return offset + static_cast<double>(columnPitch()) * static_cast<double>(column);
}

} // namespace

// The middle piece lines up with a port when it shares that port's column, which leaves no
// sideways step there; in a column of its own it runs at offset 0. The source is tested first, so
// when all three columns are equal the source offset wins and any difference between the ports is
// bridged on the target segment.
double middleSegmentOffset(const EdgeCoordinates& coordinates, int sourceColumn, int edgeColumn,
                           int targetColumn) {
    return edgeColumn == sourceColumn   ? coordinates.sourcePortOffset
           : edgeColumn == targetColumn ? coordinates.targetPortOffset
                                        : 0.0;
}

void EdgeLengthCompacter::compact(NodeArray<int>& nodeColumns, EdgeArray<int>& edgeColumns,
                                  GraphAttributes& retVal) {
    // The column arrays and the attributes must belong to the same graph, because all of them are
    // indexed with its nodes and edges.
    GRIDWEAVER_ASSERT(nodeColumns.graphOf() == edgeColumns.graphOf(), "compact",
                      "./ColumnBasedLayouter/EdgeLengthCompacter", 87);
    GRIDWEAVER_ASSERT(&retVal.constGraph() == edgeColumns.graphOf(), "compact",
                      "./ColumnBasedLayouter/EdgeLengthCompacter", 88);
    const Graph& graph = *nodeColumns.graphOf();
    NodeArray<NodeCoordinates> nodeCoordinates(graph, NodeCoordinates());
    EdgeArray<EdgeCoordinates> edgeCoordinates(graph, EdgeCoordinates());
    // A node read with a negative height has the box of its absolute height.
    for (node v : graph.nodes) {
        // Has to be set before the passes, which are given no other source for the heights.
        nodeCoordinates[v].height = std::fabs(retVal.height(v));
    }
    VerticalEdgeLengthCompacter vertical;
    vertical.compact(graph, nodeColumns, edgeColumns, nodeCoordinates, edgeCoordinates);
    HorizontalEdgeLengthCompacter horizontal;
    horizontal.compact(graph, nodeColumns, edgeColumns, nodeCoordinates, edgeCoordinates);
    assignCoordinates(graph, nodeColumns, edgeColumns, nodeCoordinates, edgeCoordinates, retVal);
}

void EdgeLengthCompacter::assignCoordinates(const Graph& graph, const NodeArray<int>& nodeColumns,
                                            const EdgeArray<int>& edgeColumns,
                                            const NodeArray<NodeCoordinates>& nodeCoordinates,
                                            const EdgeArray<EdgeCoordinates>& edgeCoordinates,
                                            GraphAttributes& attributes) {
    assignXCoordinates(nodeColumns, attributes);
    for (node v : graph.nodes) {
        // The attributes hold a node's centre, so a box from 10 to 30 gets y 20.
        attributes.y(v) = (nodeCoordinates[v].topY + nodeCoordinates[v].bottomY) / 2.0;
    }
    for (edge e : graph.edges) {
        const node s = e->source();
        const node t = e->target();
        const EdgeCoordinates& coordinates = edgeCoordinates[e];
        const double xs = portX(coordinates.sourcePortOffset, nodeColumns[s]);
        const double xt = portX(coordinates.targetPortOffset, nodeColumns[t]);
        const int column = edgeColumns[e];
        const double middleX =
            portX(middleSegmentOffset(coordinates, nodeColumns[s], column, nodeColumns[t]), column);
        DPolyline& bends = attributes.bends(e);
        // The points below are appended, so an earlier route has to go first.
        bends.clear();
        // y grows downward: the route leaves below the source box and ends above the target box,
        // so a bottom at 30 gives 30.001 and a top at 80 gives 79.999.
        bends.pushBack(DPoint(xs, nodeCoordinates[s].bottomY + portClearance));
        bends.pushBack(DPoint(xs, coordinates.sourceSegmentY));
        // Coincides with the point before it when the middle piece runs at the source port's x;
        // such repeats are kept here.
        bends.pushBack(DPoint(middleX, coordinates.sourceSegmentY));
        bends.pushBack(DPoint(middleX, coordinates.targetSegmentY));
        bends.pushBack(DPoint(xt, coordinates.targetSegmentY));
        bends.pushBack(DPoint(xt, nodeCoordinates[t].topY - portClearance));
    }
}
