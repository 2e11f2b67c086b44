#pragma once

#include "UPRLayouter.h"

// Draws the representation itself, crossing dummies and augmentation nodes
// included, with four bends per edge.
class UPRFourBendLayouter : public UPRLayouter {
public:
    // uga must be attributes of upr as a graph.
    void layout(ogdf::UpwardPlanRep& upr, ogdf::GraphAttributes& uga) override;
};
