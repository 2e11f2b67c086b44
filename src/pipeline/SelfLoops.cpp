#include "SelfLoops.h"

#include "LayoutParameters.h"
#include "Utilities.h"

#include <algorithm>

using namespace ogdf;

namespace {

// The route of a loop at v whose horizontal runs lie offsetY below and above
// the box and whose vertical run lies offsetX right of it, from the centre
// through the bottom border round to the top border and back to the centre.
DPolyline loopRoute(const GraphAttributes& GA, node v, double offsetX, double offsetY) {
    const double x = GA.x(v);
    const double y = GA.y(v);
    const double below = y + GA.height(v) / 2.0 + offsetY;
    const double above = y - GA.height(v) / 2.0 - offsetY;
    const double beside = x + GA.width(v) / 2.0 + offsetX;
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

// The loops of one node nest within edgeBoxSpacing of its box, which the
// vertical placement keeps free above and below it, and within half the gap
// to the box of the next column.
void SelfLoops::restore(GraphAttributes& GA) {
    hidden.restore();
    const Graph& G = GA.constGraph();
    NodeArray<int> loopsAt(G, 0);
    for (edge e : loops) {
        ++loopsAt[e->source()];
    }
    const double roomY = std::max(1, edgeBoxSpacing);
    NodeArray<int> nested(G, 0);
    for (edge e : loops) {
        const node v = e->source();
        const double share = static_cast<double>(++nested[v]) / loopsAt[v];
        const double gapX = static_cast<double>(columnPitch()) - boxWidth / 2.0 - GA.width(v) / 2.0;
        const double offsetY = roomY * share;
        const double offsetX = gapX > 0.0 ? std::min(offsetY, gapX / 2.0 * share) : offsetY;
        GA.bends(e) = loopRoute(GA, v, offsetX, offsetY);
    }
}
