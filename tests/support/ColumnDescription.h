#pragma once

#include "ColumnEntries.h"
#include "RectangleGraph.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

// The pieces of a column between its sentinels, separated by blanks:
// "B<node>[start,end]" for a box, "E<edge>[start,end]" for an edge piece.
inline std::string describeColumn(const ColumnPieces& pieces, int c) {
    std::vector<int> numbers;
    pieces.column(c, numbers);
    std::ostringstream out;
    for (std::size_t i = 1; i + 1 < numbers.size(); ++i) {
        const ColumnPieces::Piece& piece = pieces.piece(numbers[i]);
        out << (i > 1 ? " " : "");
        if (piece.isEdgePiece()) {
            out << "E" << piece.edge->index();
        } else {
            out << "B" << piece.node->index();
        }
        out << "[" << piece.startY << "," << piece.endY << "]";
    }
    return out.str();
}

// describeColumn of every column of the range, by column.
inline std::map<int, std::string> describeColumns(const ColumnPieces& pieces) {
    std::map<int, std::string> columns;
    for (int c = pieces.minColumn(); c <= pieces.maxColumn(); ++c) {
        columns[c] = describeColumn(pieces, c);
    }
    return columns;
}

// The gaps of a column as "G[start,end]", separated by blanks.
inline std::string describeGaps(GapGraph& gaps, int c) {
    std::ostringstream out;
    for (int i = 0; i < gaps.gapCount(c); ++i) {
        const GapGraph::Gap& gap = gaps.gap(gaps.firstGap(c) + i);
        out << (i > 0 ? " " : "") << "G[" << gap.startY << "," << gap.endY << "]";
    }
    return out.str();
}
