#include "SelfLoops.h"

#include "LayoutParameters.h"

#include <algorithm>

using namespace ogdf;

namespace {

// The route of a loop at v whose horizontal runs lie offset outside the box,
// from the centre through the bottom border round to the top border and back
// to the centre.
DPolyline loopRoute(const GraphAttributes& GA, node v, double offset) {
    const double x = GA.x(v);
    const double y = GA.y(v);
    const double below = y + GA.height(v) / 2.0 + offset;
    const double above = y - GA.height(v) / 2.0 - offset;
    const double beside = x + GA.width(v) / 2.0 + offset;
    DPolyline route;
    route.pushBack(DPoint(x, y));
    route.pushBack(DPoint(x, below));
    route.pushBack(DPoint(beside, below));
    route.pushBack(DPoint(beside, above));
    route.pushBack(DPoint(x, above));
    route.pushBack(DPoint(x, y));
    return route;
}

} // namespace

SelfLoops::SelfLoops(Graph& G) : hidden(G) {
    for (edge e : G.edges) {
        if (e->isSelfLoop()) {
            loops.push_back(e);
        }
    }
    for (edge e : loops) {
        hidden.hide(e);
    }
}

void SelfLoops::restore(GraphAttributes& GA) {
    hidden.restore();
    const double step = std::max(1, edgeBoxSpacing);
    NodeArray<int> nested(GA.constGraph(), 0);
    for (edge e : loops) {
        GA.bends(e) = loopRoute(GA, e->source(), step * ++nested[e->source()]);
    }
}
