#pragma once

#include <ogdf/basic/Graph.h>
#include <ogdf/upward/UpwardPlanRep.h>

// The shape stage's class: gives every node and edge of the representation's
// original graph a column.
class PseudoUPRFourBendLayouter {
public:
    void computeShape(ogdf::UpwardPlanRep& upr, ogdf::NodeArray<int>& nodeColumns,
                      ogdf::EdgeArray<int>& edgeColumns);
};
