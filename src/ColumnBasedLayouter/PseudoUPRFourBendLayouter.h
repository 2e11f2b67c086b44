#pragma once

#include "UPRFourBendLayouter.h"
#include "UPRLayouter.h"

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphAttributes.h>
#include <ogdf/upward/UpwardPlanRep.h>

// The shape stage's class: gives every node and edge of the representation's
// original graph a column, or draws that graph with four bends per edge.
class PseudoUPRFourBendLayouter : public UPRLayouter {
public:
    // ga must be attributes of upr.original().
    void layout(ogdf::UpwardPlanRep& upr, ogdf::GraphAttributes& ga) override;

    // Fills both arrays (on upr.original()) from the representation's node
    // order and out-edge orders.
    void computeShape(ogdf::UpwardPlanRep& upr, ogdf::NodeArray<int>& nodeColumns,
                      ogdf::EdgeArray<int>& edgeColumns);

private:
    UPRFourBendLayouter uprLayouter;
};
