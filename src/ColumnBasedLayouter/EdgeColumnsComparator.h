#pragma once

#include <ogdf/basic/Graph.h>

// Orders edges ascending by their entry in an edge column array.
class EdgeColumnsComparator {
public:
    explicit EdgeColumnsComparator(const ogdf::EdgeArray<int>* edgeColumns)
        : edgeColumns(edgeColumns) {}

    bool operator()(ogdf::edge e1, ogdf::edge e2) const {
        return (*edgeColumns)[e1] < (*edgeColumns)[e2];
    }

private:
    const ogdf::EdgeArray<int>* edgeColumns;
};
