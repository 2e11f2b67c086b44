#pragma once

#include <ogdf/basic/GraphAttributes.h>
#include <ogdf/upward/UpwardPlanRep.h>

// A complete layouter: draws a graph derived from an upward planar
// representation into attributes.
class UPRLayouter {
public:
    virtual void layout(ogdf::UpwardPlanRep& upr, ogdf::GraphAttributes& GA) = 0;
};
