#pragma once

#include "ColumnEntries.h"
#include "RectangleGraph.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

// The entries of a column between its sentinels, separated by blanks:
// "B<node>[start,end]" for a node box, "E<edge>[start,end]" for an edge entry.
inline std::string describeColumn(const ColumnEntries& columnEntries, int c) {
    std::vector<int> numbers;
    columnEntries.column(c, numbers);
    std::ostringstream out;
    for (std::size_t i = 1; i + 1 < numbers.size(); ++i) {
        const ColumnEntries::ColumnEntry& entry = columnEntries.entry(numbers[i]);
        out << (i > 1 ? " " : "");
        if (entry.isEdgeEntry()) {
            out << "E" << entry.edge->index();
        } else {
            out << "B" << entry.node->index();
        }
        out << "[" << entry.startY << "," << entry.endY << "]";
    }
    return out.str();
}

// describeColumn of every column of the range, by column.
inline std::map<int, std::string> describeColumns(const ColumnEntries& columnEntries) {
    std::map<int, std::string> columns;
    for (int c = columnEntries.minColumn(); c <= columnEntries.maxColumn(); ++c) {
        columns[c] = describeColumn(columnEntries, c);
    }
    return columns;
}

// The gaps of a column as "G[start,end]", separated by blanks.
inline std::string describeGaps(RectangleGraph& rectangleGraph, int c) {
    std::ostringstream out;
    for (int i = 0; i < rectangleGraph.gapCount(c); ++i) {
        const RectangleGraph::RectangleColumnEntry& gap =
            rectangleGraph.rectangleEntry(rectangleGraph.firstGap(c) + i);
        out << (i > 0 ? " " : "") << "G[" << gap.startY << "," << gap.endY << "]";
    }
    return out.str();
}
