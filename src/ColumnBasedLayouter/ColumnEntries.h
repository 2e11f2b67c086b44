#pragma once

#include "EdgeLengthCompacter.h"

#include <ogdf/basic/Graph.h>

#include <vector>

// The picture that one width-compaction pass takes of the drawing: the node
// boxes and edge pieces of every column of a range, each column's pieces in
// ascending order of startY, then endY, then the order they were made in.
//
// An edge is made of its source piece, the crossings of its source segment
// with the columns strictly between its source column and its own column,
// its middle piece, the crossings of its target segment and its target piece.
// A segment's crossings are kept as one run over consecutive columns rather
// than one piece per column, and a column's pieces are put together when the
// column is first asked for.
class ColumnPieces {
public:
    // One box, one edge piece, one run of crossings or one sentinel; y grows
    // downward. A run covers the columns first to last (both included), every
    // other piece one column.
    struct Piece {
        double startY;
        double endY;
        ogdf::node node; // the box's node, or null for an edge piece
        ogdf::edge edge; // the edge of an edge piece, or null for a box
        int firstColumn;
        int lastColumn;

        bool isEdgePiece() const { return edge != nullptr; }
        bool isZeroHeightEdgePiece() const { return isEdgePiece() && startY == endY; }
    };

    // The vertical segment of a bow that the first pass moved to goal, its
    // pieces still standing between there and its old column.
    struct StraightenedBow {
        ogdf::edge edge;
        int oldColumn;
        int goal;
    };

    // The given pieces in the columns minColumn .. maxColumn (pieces or parts
    // of them outside are left out), between a top and a bottom sentinel
    // (zero-height pieces of sentinelEdge at top and bottom); order is
    // sortedOrder(made).
    ColumnPieces(const std::vector<Piece>& made, const std::vector<std::size_t>& order,
                 ogdf::edge sentinelEdge, double top, double bottom, int minColumn, int maxColumn);
    ColumnPieces(const std::vector<Piece>& made, ogdf::edge sentinelEdge, double top, double bottom,
                 int minColumn, int maxColumn)
        : ColumnPieces(made, sortedOrder(made), sentinelEdge, top, bottom, minColumn, maxColumn) {}

    // The places of the pieces in made in their order: ascending by startY,
    // then endY, then their place in made.
    static std::vector<std::size_t> sortedOrder(const std::vector<Piece>& made);

    // The pieces of a drawing, in the order they are made: the boxes in node
    // order, then the five pieces of every edge in edge order (a segment's
    // run covering no column where its ends are neighbours), then the middle
    // pieces of the straightened bows in their goal columns. The pieces of a
    // straightened bow are left where they stood before the move, except in
    // the columns from its old column to the goal (the goal excluded).
    static std::vector<Piece> piecesOf(const ogdf::Graph& graph,
                                       const ogdf::NodeArray<int>& nodeColumns,
                                       const ogdf::EdgeArray<int>& edgeColumns,
                                       const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                                       const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates,
                                       const std::vector<StraightenedBow>& straightenedBows);

    int minColumn() const { return firstColumn; }
    int maxColumn() const { return lastColumn; }

    // The pieces of a column of the range, as numbers for piece(): the top
    // sentinel, the sorted pieces, the bottom sentinel.
    void column(int c, std::vector<int>& pieces) const;
    const Piece& piece(int number) const { return pieces[static_cast<std::size_t>(number)]; }
    // The stretch of a piece, kept apart for quick reading.
    struct Span {
        double startY;
        double endY;
    };
    const Span& span(int number) const { return spans[static_cast<std::size_t>(number)]; }
    // The end nodes of an edge piece's edge (null for a box), kept apart so
    // that comparing two pieces' edges reads no edge.
    struct Ends {
        ogdf::node source;
        ogdf::node target;
    };
    const Ends& ends(int number) const { return edgeEnds[static_cast<std::size_t>(number)]; }
    // What Piece tells of a numbered piece, read from the arrays kept apart.
    bool isEdgePiece(int number) const { return ends(number).source != nullptr; }
    bool isZeroHeightEdgePiece(int number) const {
        return isEdgePiece(number) && span(number).startY == span(number).endY;
    }
    // How many pieces all columns together hold, sentinels left out.
    std::size_t columnIncidences() const { return incidences; }

private:
    // Numbers the pieces in their order and enters each into the tree.
    void index(const std::vector<Piece>& made, const std::vector<std::size_t>& order);
    std::size_t leaf(int c) const { return static_cast<std::size_t>(c - firstColumn) + leaves; }

    int firstColumn;
    int lastColumn;
    // The sorted pieces, then the top and the bottom sentinel.
    std::vector<Piece> pieces;
    std::vector<Span> spans;
    std::vector<Ends> edgeEnds;
    std::size_t incidences = 0;
    int topSentinel;
    int bottomSentinel;
    template <typename Visit> void forEachTreeNode(const Piece& piece, Visit visit) const;

    // Every piece stands in the nodes of a segment tree over the columns that
    // together cover its columns; a column's pieces are those of the nodes on
    // the way from its leaf to the root. The pieces of node i are
    // treeEntries[treeStarts[i] .. treeStarts[i + 1]), sorted.
    std::size_t leaves = 1;
    std::vector<int> treeStarts;
    std::vector<int> treeEntries;
    // Room for putting a column together, kept from column to column.
    mutable std::vector<std::size_t> runEnds;
    mutable std::vector<int> mergeBuffer;
};
