#pragma once

#include "HandBuiltDrawing.h"

// Small drawings whose width compaction is worked out by hand; the unit
// tests check their columns, the trace tests their trace lines. All use
// edgeBoxSpacing 20, edgeEdgeSpacing 5 and largeEdgeEdgeSpacing 20, so the
// sentinels stand 45 above the highest source segment and 45 below the
// lowest target segment.

// Node a (column 0, box [0,10]) above node b (column 2, box [100,110]) with
// two edges from a to b: e in column 2 (segments at 20 and 90) and f in
// column 0 (segments at 30 and 80). Column 1 holds only the crossings of e's
// source segment and of f's target segment, so the first pass steps down
// across both there: e's vertical segment lies right of its crossing and
// moves with b, f's lies left of it and stays. The second pass finds no path.
struct TwoCrossedEdges : HandBuiltDrawing {
    ogdf::node a = addNode(0, 0, 10);
    ogdf::node b = addNode(2, 100, 110);
    ogdf::edge e = addEdge(a, b, 2, 20, 90);
    ogdf::edge f = addEdge(a, b, 0, 30, 80);
};

// Node a (column 0, box [0,10]) and node b (column 1, box [100,110]) joined by
// a right bow in column 2 (segments at 20 and 90). Column 1 is free over
// [20,90], so the first pass straightens the bow into column 1; then no
// compaction path remains.
struct StraightenedBow : HandBuiltDrawing {
    ogdf::node a = addNode(0, 0, 10);
    ogdf::node b = addNode(1, 100, 110);
    ogdf::edge e = addEdge(a, b, 2, 20, 90);
};

// An edge from a to b in column 0 and a lone node c in column 2; column 1
// holds nothing, so every pass finds a path straight down column 1 that
// crosses nothing, until the pass bound (three passes for columns 0 to 2).
struct PathCrossingNothing : HandBuiltDrawing {
    ogdf::node a = addNode(0, 0, 10);
    ogdf::node b = addNode(0, 100, 110);
    ogdf::node c = addNode(2, 0, 10);
    ogdf::edge e = addEdge(a, b, 0, 30, 80);
};

// A right bow e from s (column 0, box [0,10]) to t (column 1, box [140,150])
// in column 3, segments at 30 and 120, kept in place by the box of m (column
// 1, [60,80]), which has an edge f to t in column 1 (segments at 100 and
// 110). The first pass's path runs down column 2 and crosses both of e's
// segments there: only e's vertical segment moves (to column 2), s and t stay.
// The second pass crosses e's source segment in column 1 and moves t, m, f
// and e's vertical segment one column left; the third finds no path.
struct BowCrossedTwice : HandBuiltDrawing {
    ogdf::node s = addNode(0, 0, 10);
    ogdf::node t = addNode(1, 140, 150);
    ogdf::node m = addNode(1, 60, 80);
    ogdf::edge e = addEdge(s, t, 3, 30, 120);
    ogdf::edge f = addEdge(m, t, 1, 100, 110);
};
