#pragma once

#include "EdgeOrderSupplier.h"
#include "NodeOrderSupplier.h"

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphAttributes.h>

class ShiftableColumns;

// The column assignment: places the nodes one at a time in the supplied
// order, each at the median column of its in-edges, and spreads its
// out-edges over freshly freed columns around it, the middle one in the
// node's own column.
class BetterHeuristicLayouter {
public:
    // Draws the attributes' graph: columns from computeShape, then x from
    // the columns, y from the node order and four bends per edge.
    virtual void layout(NodeOrderSupplier& nodeOrderSupplier, EdgeOrderSupplier& edgeOrderSupplier,
                        ogdf::GraphAttributes& GA);

    // Gives every node of the node order and every edge of their out-edge
    // orders a column. The arrays are read and written in place, never reset.
    void computeShape(NodeOrderSupplier& nodeOrderSupplier, EdgeOrderSupplier& edgeOrderSupplier,
                      ogdf::NodeArray<int>& nodeColumns, ogdf::EdgeArray<int>& edgeColumns);

    // Moves every entry left of column by leftShift further left and every
    // entry right of it by rightShift further right; entries in column stay.
    void shift(int column, int leftShift, int rightShift, ogdf::NodeArray<int>& nodeColumns,
               ogdf::EdgeArray<int>& edgeColumns);

    // Sets every node's x from its column and the y of the ordered nodes,
    // and replaces every edge's bend list by its four-bend route.
    void assignCoordinates(NodeOrderSupplier& nodeOrderSupplier,
                           const ogdf::NodeArray<int>& nodeColumns,
                           const ogdf::EdgeArray<int>& edgeColumns, ogdf::GraphAttributes& GA);

private:
    int medianInEdgeColumn(ogdf::node v, const ShiftableColumns& columns) const;
    void placeOutEdges(ogdf::node v, int column, EdgeOrderSupplier& edgeOrderSupplier,
                       ShiftableColumns& columns);
};

// a for a >= 0, else -a (INT_MIN, which has no negation, gives INT_MAX).
int absoluteValue(int a);
