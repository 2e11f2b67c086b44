#include "LoopRouter.h"

#include "LayoutParameters.h"
#include "Utilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace ogdf;

namespace {

// How often the lines of the loops may be set at half the distance before
// the border of a box counts as too narrow for them.
constexpr int finestRefinement = 40;

// The distance of the ports of a node: edgeEdgeSpacing, or 1 where it is 0.
double portUnit() {
    return edgeEdgeSpacing != 0 ? std::fabs(static_cast<double>(edgeEdgeSpacing)) : 1.0;
}

// How far below and above its box a loop may run at most: edgeBoxSpacing,
// the gap between a box and its node's segments, or a port unit where that
// is not positive.
double levelRoom() {
    return edgeBoxSpacing > 0 ? static_cast<double>(edgeBoxSpacing) : portUnit();
}

// count offsets in the open interval (low, high): consecutive odd multiples
// of unit / 2^(k + 1) from low on, for the smallest k at which they fit; none
// if they do not fit even at the finest k. None of them is a whole multiple
// of unit.
std::vector<double> linesBetween(int count, double low, double high, double unit) {
    double step = unit;
    for (int k = 0; k <= finestRefinement; ++k, step /= 2.0) {
        const double first = std::floor(low / step - 0.5) + 1.0;
        if ((first + count - 0.5) * step < high) {
            std::vector<double> lines;
            for (int i = 0; i < count; ++i) {
                lines.push_back((first + i + 0.5) * step);
            }
            return lines;
        }
    }
    return {};
}

// The loop levels between a border and a limit beyond it, nearest first.
double level(double border, double limit, int index, int count) {
    return border + (limit - border) * (index + 1) / (count + 1);
}

} // namespace

LoopRouter::LoopRouter(const GraphAttributes& GA, int nodeIndexBound, int edgeIndexBound)
    : GA(GA), nodeIndexBound(nodeIndexBound), edgeIndexBound(edgeIndexBound) {
    const Graph& G = GA.constGraph();
    for (node v : G.nodes) {
        if (v->index() < nodeIndexBound) {
            const Box box = boxOf(v);
            sideBelow.boxes.push_back(Facing{box.top, box.left, box.right, v});
            sideAbove.boxes.push_back(Facing{-box.bottom, box.left, box.right, v});
        }
    }
    for (edge e : G.edges) {
        if (!counts(e)) {
            continue;
        }
        const DPolyline& bends = GA.bends(e);
        for (auto p = bends.begin(); p.valid() && p.succ().valid(); ++p) {
            const DPoint a = *p;
            const DPoint b = *p.succ();
            if (a.m_y == b.m_y && a.m_x != b.m_x) {
                const double from = std::min(a.m_x, b.m_x);
                const double to = std::max(a.m_x, b.m_x);
                sideBelow.horizontals.push_back(Horizontal{a.m_y, from, to});
                sideAbove.horizontals.push_back(Horizontal{-a.m_y, from, to});
            }
        }
    }
    for (Side* side : {&sideBelow, &sideAbove}) {
        std::sort(side->boxes.begin(), side->boxes.end(),
                  [](const Facing& a, const Facing& b) { return a.border < b.border; });
        std::sort(side->horizontals.begin(), side->horizontals.end(),
                  [](const Horizontal& a, const Horizontal& b) { return a.y < b.y; });
    }
}

bool LoopRouter::counts(edge e) const {
    return e->index() < edgeIndexBound && !e->isSelfLoop() &&
           e->source()->index() < nodeIndexBound && e->target()->index() < nodeIndexBound;
}

// The box as the writer draws it: a negative size stands for its absolute.
LoopRouter::Box LoopRouter::boxOf(node v) const {
    const double halfWidth = std::fabs(GA.width(v)) / 2.0;
    const double halfHeight = std::fabs(GA.height(v)) / 2.0;
    return Box{GA.x(v) - halfWidth, GA.x(v) + halfWidth, GA.y(v) - halfHeight,
               GA.y(v) + halfHeight};
}

// The ports of v's other edges, as offsets from its centre: the end of each
// route at v, below the centre on the bottom border, above it on the top.
// A port beyond the box's side sets the room of the loop's vertical line,
// but not that of its ports, which must lie on the border.
LoopRouter::Ports LoopRouter::portsOf(node v) const {
    Ports ports;
    const double halfWidth = std::fabs(GA.width(v)) / 2.0;
    for (adjEntry adj : v->adjEntries) {
        const edge e = adj->theEdge();
        if (!counts(e) || GA.bends(e).empty()) {
            continue;
        }
        const DPoint end = e->source() == v ? GA.bends(e).front() : GA.bends(e).back();
        const double offset = end.m_x - GA.x(v);
        ports.rightmost = std::max(ports.rightmost, offset);
        if (offset < halfWidth) {
            double& border = end.m_y > GA.y(v) ? ports.rightBelow : ports.rightAbove;
            border = std::max(border, offset);
        }
    }
    return ports;
}

// How far beyond a border of v's box (in the side's y, which grows away from
// the box) its loops may run between from and to: no further than
// levelRoom, short of the nearest horizontal segment there and half way to
// the nearest box beyond that stretch or its centre.
double LoopRouter::freeBeyond(const Side& side, node v, double border, double from,
                              double to) const {
    double limit = border + levelRoom();
    auto h = std::partition_point(side.horizontals.begin(), side.horizontals.end(),
                                  [&](const Horizontal& s) { return s.y <= border; });
    for (; h != side.horizontals.end() && h->y < limit; ++h) {
        if (h->to >= from && h->from <= to) {
            limit = h->y;
            break;
        }
    }
    const double centre = GA.x(v);
    auto b = std::partition_point(side.boxes.begin(), side.boxes.end(),
                                  [&](const Facing& other) { return other.border <= border; });
    for (; b != side.boxes.end(); ++b) {
        const double halfWay = border + (b->border - border) / 2.0;
        if (halfWay >= limit) {
            break;
        }
        if (b->v != v && b->left <= to && b->right >= centre) {
            limit = halfWay;
            break;
        }
    }
    return limit;
}

// Loop i of count at v: its bottom port the i-th from the right, its
// vertical line the i-th from the box, its levels the i-th from the box. A
// box too narrow for ports of their own gets the loops' legs at its centre.
std::vector<DPolyline> LoopRouter::routes(node v, int count) const {
    if (count <= 0) {
        return {};
    }
    const double unit = portUnit();
    const Box box = boxOf(v);
    const double x = GA.x(v);
    const double y = GA.y(v);
    const double halfWidth = box.right - x;
    const Ports ports = portsOf(v);
    std::vector<double> below = linesBetween(count, ports.rightBelow, halfWidth, unit);
    std::vector<double> above = linesBetween(count, ports.rightAbove, halfWidth, unit);
    if (below.empty()) {
        below.assign(count, 0.0);
    }
    if (above.empty()) {
        above.assign(count, 0.0);
    }
    // Right of every port of the node and short of half way to the next
    // column; where the node's ports reach that far, right of the box and
    // the loops' own ports; where the box itself does, anywhere right of it.
    const double legs = std::max({halfWidth, below.back(), above.back()});
    const double inner = std::max(legs, ports.rightmost);
    const double halfPitch = static_cast<double>(columnPitch()) / 2.0;
    std::vector<double> beside = linesBetween(count, inner, halfPitch, unit);
    if (beside.empty()) {
        beside = linesBetween(count, legs, halfPitch, unit);
    }
    if (beside.empty()) {
        beside = linesBetween(count, inner, std::numeric_limits<double>::infinity(), unit);
    }
    if (beside.empty()) { // a box of unbounded width
        beside.assign(count, inner);
    }
    const double outermost = x + beside.back();
    const double lowest = freeBeyond(sideBelow, v, box.bottom, x + below.front(), outermost);
    const double highest = -freeBeyond(sideAbove, v, -box.top, x + above.front(), outermost);

    std::vector<DPolyline> routes(count);
    for (int i = 0; i < count; ++i) {
        const double down = x + below[count - 1 - i];
        const double up = x + above[count - 1 - i];
        const double side = x + beside[i];
        const double under = level(box.bottom, lowest, i, count);
        const double over = level(box.top, highest, i, count);
        DPolyline& route = routes[i];
        for (const DPoint& p :
             {DPoint(x, y), DPoint(down, y), DPoint(down, under), DPoint(side, under),
              DPoint(side, over), DPoint(up, over), DPoint(up, y), DPoint(x, y)}) {
            if (route.empty() || route.back().m_x != p.m_x || route.back().m_y != p.m_y) {
                route.pushBack(p);
            }
        }
    }
    return routes;
}
