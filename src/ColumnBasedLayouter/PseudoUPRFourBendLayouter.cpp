/*
 * Wraps the representation in a node-order and an edge-order supplier and passes both to a
 * BetterHeuristicLayouter created for that call, which takes either the graph attributes or the
 * two column arrays for its result.
 */
#include "PseudoUPRFourBendLayouter.h"

#include "Assertion.h"
#include "BetterHeuristicLayouter.h"
#include "EdgeOrderSupplier.h"
#include "NodeOrderSupplier.h"

using namespace ogdf;

void PseudoUPRFourBendLayouter::layout(UpwardPlanRep& upr, GraphAttributes& ga) {
    // The comparison is by address, so attributes of an equal copy of the original graph do not
    // match.
    GRIDWEAVER_ASSERT(&upr.original() == &ga.constGraph(), "layout",
                      "./ColumnBasedLayouter/PseudoUPRFourBendLayouter", 28);
    PseudoUPRNodeOrderSupplier nodeOrderSupplier(upr);
    PseudoUPREdgeOrderSupplier edgeOrderSupplier(upr);
    BetterHeuristicLayouter layouter;
    layouter.layout(nodeOrderSupplier, edgeOrderSupplier, ga);
}

void PseudoUPRFourBendLayouter::computeShape(UpwardPlanRep& upr, NodeArray<int>& nodeColumns,
                                             EdgeArray<int>& edgeColumns) {
    PseudoUPRNodeOrderSupplier nodeOrderSupplier(upr);
    PseudoUPREdgeOrderSupplier edgeOrderSupplier(upr);
    BetterHeuristicLayouter layouter;
    layouter.computeShape(nodeOrderSupplier, edgeOrderSupplier, nodeColumns, edgeColumns);
}
