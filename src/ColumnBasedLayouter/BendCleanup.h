#pragma once

#include <ogdf/basic/GraphAttributes.h>

// Finishes raw bend lists into drawn routes: every list gets its source's
// centre in front and its target's centre at the end, and loses the points
// that repeat their predecessor, the inner points of straight runs and the
// points that lie in line with both neighbours horizontally or vertically.
class BendCleanup {
public:
    void apply(ogdf::GraphAttributes& GA) const;

    // Drops, with exact comparison, every point equal to its predecessor and
    // every point strictly inside a straight run of its two neighbours.
    static void normalise(ogdf::DPolyline& points);
};
