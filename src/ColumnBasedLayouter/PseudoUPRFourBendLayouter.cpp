#include "PseudoUPRFourBendLayouter.h"

#include "BetterHeuristicLayouter.h"
#include "EdgeOrderSupplier.h"
#include "NodeOrderSupplier.h"

using namespace ogdf;

void PseudoUPRFourBendLayouter::computeShape(UpwardPlanRep& upr, NodeArray<int>& nodeColumns,
                                             EdgeArray<int>& edgeColumns) {
    PseudoUPRNodeOrderSupplier nodeOrderSupplier(upr);
    PseudoUPREdgeOrderSupplier edgeOrderSupplier(upr);
    BetterHeuristicLayouter layouter;
    layouter.computeShape(nodeOrderSupplier, edgeOrderSupplier, nodeColumns, edgeColumns);
}
