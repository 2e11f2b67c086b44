/*
 * Keeps, for a fixed set of columns, the y intervals and offsets at which edges are drawn, and
 * tells whether one more piece would overlap them. The constructor chooses the columns and enters
 * three pieces per edge. Later moves change the lists but never the set of columns, so a piece in
 * another column is dropped by add and never met by a query.
 */
#include "VerticalEdgeLines.h"

#include <algorithm>

using namespace ogdf;

VerticalEdgeLines::VerticalEdgeLines(const Graph& graph, const std::vector<int>& columns,
                                     const NodeArray<int>& nodeColumns,
                                     const EdgeArray<int>& edgeColumns,
                                     const NodeArray<NodeCoordinates>& nodeCoordinates,
                                     const EdgeArray<EdgeCoordinates>& edgeCoordinates) {
    if (columns.empty()) {
        return;
    }
    for (const int c : columns) {
        // Creates an empty list. add only looks columns up, so without this entry nothing would be
        // recorded; a repeated column does no harm.
        lines[c];
    }
    for (edge e : graph.edges) {
        const node s = e->source();
        const node t = e->target();
        const EdgeCoordinates& coordinates = edgeCoordinates[e];
        const int cs = nodeColumns[s];
        const int ce = edgeColumns[e];
        const int ct = nodeColumns[t];
        add(e, false, cs, coordinates.sourcePortOffset, nodeCoordinates[s].bottomY,
            coordinates.sourceSegmentY);
        add(e, true, ce, middleSegmentOffset(coordinates, cs, ce, ct), coordinates.sourceSegmentY,
            coordinates.targetSegmentY);
        add(e, false, ct, coordinates.targetPortOffset, coordinates.targetSegmentY,
            nodeCoordinates[t].topY);
    }
}

void VerticalEdgeLines::add(edge e, bool middle, int column, double offset, double a, double b) {
    const auto found = lines.find(column);
    if (found != lines.end()) {
        // The ends may come in either order: a = 30, b = 10 is stored as low 10, high 30.
        found->second.push_back({e, middle, offset, std::min(a, b), std::max(a, b)});
    }
}

bool VerticalEdgeLines::meetsAnother(edge e, int column, double offset, double a, double b) const {
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    const auto found = lines.find(column);
    if (found == lines.end()) {
        return false;
    }
    return std::any_of(found->second.begin(), found->second.end(), [&](const Line& line) {
        // Comparing sources also keeps e from meeting its own lines. The strict comparison lets
        // pieces touch: 0 to 10 and 10 to 20 give 10 < 10, no meeting, while 0 to 10 and 5 to 20
        // give 5 < 10.
        return line.edge->source() != e->source() && line.offset == offset &&
               std::max(line.low, low) < std::min(line.high, high);
    });
}

void VerticalEdgeLines::moveMiddleSegment(edge e, int from, int to, double offset, double a,
                                          double b) {
    const auto found = lines.find(from);
    if (found != lines.end()) {
        std::vector<Line>& column = found->second;
        // Only the middle piece goes; legs of e in the same column stay.
        column.erase(
            std::remove_if(column.begin(), column.end(),
                           [&](const Line& line) { return line.edge == e && line.middle; }),
            column.end());
    }
    add(e, true, to, offset, a, b);
}
