/*
 * Runs a BetterHeuristicLayouter on an upward planar representation, taking the node and edge
 * orders from suppliers built on it; the attributes passed in must belong to that same
 * representation.
 */
#include "UPRFourBendLayouter.h"

#include "Assertion.h"
#include "BetterHeuristicLayouter.h"
#include "EdgeOrderSupplier.h"
#include "NodeOrderSupplier.h"

using namespace ogdf;

void UPRFourBendLayouter::layout(UpwardPlanRep& upr, GraphAttributes& uga) {
    GRIDWEAVER_ASSERT(&upr == &uga.constGraph(), "layout",
                      "./ColumnBasedLayouter/UPRFourBendLayouter", 17);
    BetterHeuristicLayouter layouter;
    UPRNodeOrderSupplier nodeOrderSupplier(upr);
    UPREdgeOrderSupplier edgeOrderSupplier(upr);
    layouter.layout(nodeOrderSupplier, edgeOrderSupplier, uga);
}
