#pragma once

#include "HorizontalEdgeLengthCompacter.h"

#include <sstream>
#include <string>

// One line per column's vector: "B<node>[start,end]" for a box,
// "E<edge>[start,end]" for an edge piece, "S[y]" for a sentinel and
// "G[start,end]" for a gap, separated by blanks.
inline std::string describeColumn(const HorizontalEdgeLengthCompacter::Column& entries,
                                  ogdf::edge sentinelEdge = nullptr) {
    using Compacter = HorizontalEdgeLengthCompacter;
    std::ostringstream out;
    const char* separator = "";
    for (const Compacter::ColumnEntry* entry : entries) {
        out << separator;
        separator = " ";
        if (auto box = Compacter::entryAs<const Compacter::NodeColumnEntry>(entry)) {
            out << "B" << box->node->index();
        } else if (auto piece = Compacter::entryAs<const Compacter::EdgeColumnEntry>(entry)) {
            if (piece->edge == sentinelEdge) {
                out << "S[" << entry->startY << "]";
                continue;
            }
            out << "E" << piece->edge->index();
        } else {
            out << "G";
        }
        out << "[" << entry->startY << "," << entry->endY << "]";
    }
    return out.str();
}
