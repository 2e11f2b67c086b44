#pragma once

#include <ogdf/basic/GraphAttributes.h>

#include <vector>

// Routes self-loops into a finished drawing of the other edges, each on
// ports, levels and a vertical line of its own. The loops of a node leave
// its bottom border right of the node's other ports there, run right below
// the box, up beside it, left above it and down into the top border right of
// the ports there, nested with the first loop innermost.
//
// Every other edge runs vertically on its column's line or a port line, at a
// whole multiple of edgeEdgeSpacing from some column's line; within half a
// column pitch of a node the only such lines are the node's own. The loops
// use odd multiples of a binary fraction of that spacing, which no other
// edge takes there. Their levels lie between the box and the nearest
// horizontal segment of another edge over their width, and at most half way
// to the nearest box above or below, so that the loops of two nodes never
// meet. A loop may cross edges.
class LoopRouter {
public:
    // Takes the boxes and the routes of the other edges from GA. Only the
    // nodes and edges with an index below the given bounds count: the ones
    // that a stage adds for its own use and deletes again do not.
    LoopRouter(const ogdf::GraphAttributes& GA, int nodeIndexBound, int edgeIndexBound);

    // The routes of count loops at v, innermost first, each from v's centre
    // back to it.
    std::vector<ogdf::DPolyline> routes(ogdf::node v, int count) const;

private:
    struct Box {
        double left, right, top, bottom;
    };
    struct Horizontal {
        double y, from, to;
    };
    // What lies beyond one border of a box, in a y that grows away from it:
    // the y of the drawing below the boxes, its negative above them. Below a
    // box it sees the other boxes' top borders, above it their bottom borders.
    struct Facing {
        double border, left, right;
        ogdf::node v;
    };
    struct Side {
        std::vector<Facing> boxes;           // ascending by border
        std::vector<Horizontal> horizontals; // ascending by y
    };
    struct Ports {
        double rightBelow = 0.0; // rightmost port on the bottom border, or 0
        double rightAbove = 0.0; // rightmost port on the top border, or 0
        double rightmost = 0.0;  // rightmost port on either side, beside the box too
    };

    Ports portsOf(ogdf::node v) const;
    double freeBeyond(const Side& side, ogdf::node v, double border, double from, double to) const;
    Box boxOf(ogdf::node v) const;
    bool counts(ogdf::edge e) const;

    const ogdf::GraphAttributes& GA;
    int nodeIndexBound;
    int edgeIndexBound;
    Side sideBelow;
    Side sideAbove;
};
