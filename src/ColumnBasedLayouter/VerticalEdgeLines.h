#pragma once

#include "EdgeLengthCompacter.h"

#include <ogdf/basic/Graph.h>

#include <map>
#include <vector>

// The vertical lines that the edges are drawn on in some columns: an edge's
// source leg at its source port, its target leg at its target port and its
// middle segment where middleSegmentOffset puts it. A line is told by its
// column and its offset from the column's x, so two pieces of one column
// that overlap in y meet only when they are drawn at the same offset.
class VerticalEdgeLines {
public:
    // The lines of all edges in the given columns.
    VerticalEdgeLines(const ogdf::Graph& graph, const std::vector<int>& columns,
                      const ogdf::NodeArray<int>& nodeColumns,
                      const ogdf::EdgeArray<int>& edgeColumns,
                      const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                      const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates);

    // Whether e, drawn in the column at offset from y a to y b, would run along
    // a line of another edge for a positive length. Edges that leave e's
    // source may share its lines: they are drawn as one bundle.
    bool meetsAnother(ogdf::edge e, int column, double offset, double a, double b) const;

    // Moves e's middle segment, from y a to y b, out of column from into
    // column to, where it is drawn at offset.
    void moveMiddleSegment(ogdf::edge e, int from, int to, double offset, double a, double b);

private:
    struct Line {
        ogdf::edge edge;
        bool middle;
        double offset;
        double low;
        double high;
    };

    void add(ogdf::edge e, bool middle, int column, double offset, double a, double b);

    std::map<int, std::vector<Line>> lines;
};
