#pragma once

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphAttributes.h>

// Writes the six raw points of every edge from the columns and the placed
// nodes: at its source's turn its port just inside the lower border, the
// foot of its stub and the point above its own column; at its target's turn
// the point in its column at the target's level, the top of its stub and its
// port just inside the upper border. Ports lie edgeEdgeSpacing apart in
// column order; outer edges turn nearer to the box than inner ones.
class FourBendPoints {
public:
    FourBendPoints(const ogdf::EdgeArray<int>& edgeColumns, ogdf::GraphAttributes& GA)
        : edgeColumns(edgeColumns), GA(GA) {}

    // Appends the points to the (cleared) bend lists: all source sides in
    // node-list order, then all target sides.
    void write();

private:
    void writeSourceSide(ogdf::node v, std::vector<ogdf::edge>& outs);
    void writeTargetSide(ogdf::node v, std::vector<ogdf::edge>& ins);
    void sortByColumn(std::vector<ogdf::edge>& edges) const;

    const ogdf::EdgeArray<int>& edgeColumns;
    ogdf::GraphAttributes& GA;
};
