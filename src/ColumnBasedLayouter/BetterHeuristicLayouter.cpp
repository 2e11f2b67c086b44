/*
 * Assigns columns to nodes and edges and turns them into coordinates and bends. layout starts from
 * zeroed arrays, computeShape fills them and assignCoordinates carries them into the attributes.
 * Within computeShape the columns live in one ShiftableColumns table: a node looks up its in-edges
 * there, takes its place and makes room for its out-edges, so later nodes build on what earlier
 * ones laid down. The arrays receive the result at the end through write.
 */
#include "BetterHeuristicLayouter.h"

#include "BendCleanup.h"
#include "FourBendPoints.h"
#include "ShiftableColumns.h"
#include "Trace.h"
#include "Utilities.h"

#include <algorithm>
#include <climits>

using namespace ogdf;

namespace {

// Column arithmetic is done wide and kept within the int range, so that no
// starting values, however far out, make it wrap.
int clampedColumn(long long column) {
    return static_cast<int>(std::min<long long>(INT_MAX, std::max<long long>(INT_MIN, column)));
}

// Widens x before adding, so the sum cannot wrap ahead of the clamp. With column 5 and shifts 2
// and 1, 4 becomes 2, 6 becomes 7 and 5 stays, which frees 3, 4 and 6.
int shifted(int x, int column, int leftShift, int rightShift) {
    if (x < column) {
        return clampedColumn(static_cast<long long>(x) - leftShift);
    }
    if (x > column) {
        return clampedColumn(static_cast<long long>(x) + rightShift);
    }
    return x;
}

} // namespace

void BetterHeuristicLayouter::computeShape(NodeOrderSupplier& nodeOrderSupplier,
                                           EdgeOrderSupplier& edgeOrderSupplier,
                                           NodeArray<int>& nodeColumns,
                                           EdgeArray<int>& edgeColumns) {
    std::vector<node> order;
    nodeOrderSupplier.getNodeOrder(order);
    trace("\tnode\tedge\t\tcolumn");
    if (order.empty()) {
        return;
    }
    ShiftableColumns columns(nodeColumns, edgeColumns);
    for (node v : order) {
        const int column = medianInEdgeColumn(v, columns);
        columns.place(v, column);
        trace("\t", v->index(), "\t\t\t", column);
        if (v->outdeg() > 0) {
            placeOutEdges(v, column, edgeOrderSupplier, columns);
        }
        trace("");
    }
    columns.write(nodeColumns, edgeColumns);
}

int BetterHeuristicLayouter::medianInEdgeColumn(node v, const ShiftableColumns& columns) const {
    std::vector<int> inColumns;
    for (adjEntry a : v->adjEntries) {
        if (a->theEdge()->target() == v) {
            inColumns.push_back(columns.column(a->theEdge()));
        }
    }
    // A node without in-edges starts at column 0.
    return inColumns.empty() ? 0 : getMedian(inColumns);
}

// Four out-edges at column 10 ask for shifts of 2 and 1 and get columns 8, 9, 10 and 11. The
// supplier's list must not be longer than outdeg, or edges would run into columns that were not
// freed.
void BetterHeuristicLayouter::placeOutEdges(node v, int column,
                                            EdgeOrderSupplier& edgeOrderSupplier,
                                            ShiftableColumns& columns) {
    const int d = v->outdeg();
    columns.shift(column, d / 2, (d - 1) / 2);
    std::vector<edge> outEdges;
    edgeOrderSupplier.getOutEdgeOrder(v, outEdges);
    const long long first = static_cast<long long>(column) - d / 2;
    for (std::size_t j = 0; j < outEdges.size(); ++j) {
        const edge e = outEdges[j];
        const int c = clampedColumn(first + static_cast<long long>(j));
        trace("\t\t", e->source()->index(), "->", e->target()->index(), "\t\t", c);
        columns.place(e, c);
    }
}

void BetterHeuristicLayouter::shift(int column, int leftShift, int rightShift,
                                    NodeArray<int>& nodeColumns, EdgeArray<int>& edgeColumns) {
    if (leftShift == 0 && rightShift == 0) {
        return; // nothing moves, as for every node with a single out-edge
    }
    // Each entry is compared with column by its old value and moved once, at a cost linear in
    // nodes and edges.
    for (node u : nodeColumns.graphOf()->nodes) {
        nodeColumns[u] = shifted(nodeColumns[u], column, leftShift, rightShift);
    }
    for (edge e : edgeColumns.graphOf()->edges) {
        edgeColumns[e] = shifted(edgeColumns[e], column, leftShift, rightShift);
    }
}

void BetterHeuristicLayouter::layout(NodeOrderSupplier& nodeOrderSupplier,
                                     EdgeOrderSupplier& edgeOrderSupplier, GraphAttributes& GA) {
    NodeArray<int> nodeColumns(GA.constGraph(), 0);
    EdgeArray<int> edgeColumns(GA.constGraph(), 0);
    computeShape(nodeOrderSupplier, edgeOrderSupplier, nodeColumns, edgeColumns);
    assignCoordinates(nodeOrderSupplier, nodeColumns, edgeColumns, GA);
}

void BetterHeuristicLayouter::assignCoordinates(NodeOrderSupplier& nodeOrderSupplier,
                                                const NodeArray<int>& nodeColumns,
                                                const EdgeArray<int>& edgeColumns,
                                                GraphAttributes& GA) {
    trace("Assigning the coordinates ...");
    assignXCoordinates(nodeColumns, GA);
    std::vector<node> order;
    // The supplier is asked a second time, so it has to repeat the order computeShape saw, or rows
    // and columns would not belong together.
    nodeOrderSupplier.getNodeOrder(order);
    assignYCoordinates(order, GA);
    GA.clearAllBends();
    FourBendPoints(edgeColumns, GA).write();
    // Comes last because it adds the node centres, set above, to the finished bend lists.
    BendCleanup().apply(GA);
    trace("The coordinates have been assigned.");
}

// Negating INT_MIN would overflow, so it is caught first: -5 gives 5, but INT_MIN gives one less
// than its magnitude.
int absoluteValue(int a) {
    if (a >= 0) {
        return a;
    }
    // The one negative int without a positive counterpart.
    return a == INT_MIN ? INT_MAX : -a;
}
