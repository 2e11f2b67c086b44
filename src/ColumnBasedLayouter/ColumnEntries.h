#pragma once

#include "EdgeLengthCompacter.h"

#include <ogdf/basic/Graph.h>

#include <vector>

// The column entries (columnEntries) of one width-compaction pass: the node
// boxes and edge pieces of every column of a range, each column's entries in
// ascending order of startY, then endY, then the order they were made in,
// between a top and a bottom sentinel.
//
// An edge is made of its source piece, the crossing entries of its source
// segment in the columns strictly between its source column and its own
// column, its middle piece, the crossing entries of its target segment and
// its target piece. Rather than one vector per column, a segment's crossing
// entries are kept as one entry whose run covers consecutive columns, every
// entry stands once in a segment tree over the columns, and a column's
// vector is put together when the column is asked for. The gaps stand in no
// column here: they are the nodes of the rectangle graph (RectangleGraph).
class ColumnEntries {
public:
    // A node box or an edge entry (one edge piece, one run of crossing
    // entries or a sentinel); y grows downward. A run covers the columns first
    // to last (both included), every other entry one column. The kind is told
    // by which of node and edge is set, not by a class of its own.
    struct ColumnEntry {
        double startY;
        double endY;
        ogdf::node node; // the node of a node box, or null for an edge entry
        ogdf::edge edge; // the edge of an edge entry, or null for a node box
        int firstColumn;
        int lastColumn;

        bool isEdgeEntry() const { return edge != nullptr; }
    };

    // The vertical segment of a bow that the first pass moved to goal, its
    // entries still standing between there and its old column.
    struct StraightenedBow {
        ogdf::edge edge;
        int oldColumn;
        int goal;
    };

    // The given entries in the columns minColumn .. maxColumn (entries or
    // parts of them outside are left out), between a top and a bottom
    // sentinel (zero-height entries of sentinelEdge at top and bottom); order
    // is sortedOrder(made).
    ColumnEntries(const std::vector<ColumnEntry>& made, const std::vector<std::size_t>& order,
                  ogdf::edge sentinelEdge, double top, double bottom, int minColumn, int maxColumn);
    ColumnEntries(const std::vector<ColumnEntry>& made, ogdf::edge sentinelEdge, double top,
                  double bottom, int minColumn, int maxColumn)
        : ColumnEntries(made, sortedOrder(made), sentinelEdge, top, bottom, minColumn, maxColumn) {}

    // The places of the entries in made in their order: that of the column
    // entry comparator (ascending by startY, then endY), ties by their place
    // in made.
    static std::vector<std::size_t> sortedOrder(const std::vector<ColumnEntry>& made);

    // The entries of a drawing, in the order they are made: the node boxes in
    // node order, then the five groups of every edge in edge order (source
    // piece, run of crossing entries, middle piece, run, target piece; a run
    // covering no column where its ends are neighbours), then the middle
    // pieces of the straightened bows in their goal columns. The entries of a
    // straightened bow are left where they stood before the move, except in
    // the columns from its old column to the goal (the goal excluded).
    static std::vector<ColumnEntry>
    entriesOf(const ogdf::Graph& graph, const ogdf::NodeArray<int>& nodeColumns,
              const ogdf::EdgeArray<int>& edgeColumns,
              const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
              const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates,
              const std::vector<StraightenedBow>& straightenedBows);

    int minColumn() const { return firstColumn; }
    int maxColumn() const { return lastColumn; }

    // The entries of a column of the range, as numbers for entry(): the top
    // sentinel, the sorted entries, the bottom sentinel.
    void column(int c, std::vector<int>& entries) const;
    const ColumnEntry& entry(int number) const { return entries[static_cast<std::size_t>(number)]; }
    // The stretch of an entry, kept apart for quick reading.
    struct Span {
        double startY;
        double endY;
    };
    const Span& span(int number) const { return spans[static_cast<std::size_t>(number)]; }
    // The end nodes of an edge entry's edge (null for a node box), kept apart
    // so that comparing two entries' edges reads no edge.
    struct Ends {
        ogdf::node source;
        ogdf::node target;
    };
    const Ends& ends(int number) const { return edgeEnds[static_cast<std::size_t>(number)]; }
    // The kind of a numbered entry, read from the arrays kept apart.
    bool isEdgeEntry(int number) const { return ends(number).source != nullptr; }
    bool isZeroHeightEdgeEntry(int number) const {
        return isEdgeEntry(number) && span(number).startY == span(number).endY;
    }
    // How many entries all columns together hold, sentinels left out.
    std::size_t columnIncidences() const { return incidences; }

private:
    // Numbers the entries in their order and enters each into the tree.
    void index(const std::vector<ColumnEntry>& made, const std::vector<std::size_t>& order);
    std::size_t leaf(int c) const { return static_cast<std::size_t>(c - firstColumn) + leaves; }

    int firstColumn;
    int lastColumn;
    // The sorted entries, then the top and the bottom sentinel.
    std::vector<ColumnEntry> entries;
    std::vector<Span> spans;
    std::vector<Ends> edgeEnds;
    std::size_t incidences = 0;
    int topSentinel;
    int bottomSentinel;
    template <typename Visit> void forEachTreeNode(const ColumnEntry& entry, Visit visit) const;

    // Every entry stands in the nodes of a segment tree over the columns that
    // together cover its columns; a column's entries are those of the nodes on
    // the way from its leaf to the root. The entries of node i are
    // treeEntries[treeStarts[i] .. treeStarts[i + 1]), sorted.
    std::size_t leaves = 1;
    std::vector<int> treeStarts;
    std::vector<int> treeEntries;
    // Room for putting a column together, kept from column to column.
    mutable std::vector<std::size_t> runEnds;
    mutable std::vector<int> mergeBuffer;
};
