#include "BendCleanup.h"

using namespace ogdf;

namespace {

// The library's point equality allows a tolerance; here points are equal
// only when both coordinates are.
bool samePoint(const DPoint& a, const DPoint& b) {
    return a.m_x == b.m_x && a.m_y == b.m_y;
}

// b lies on the segment from a to c, strictly inside it.
bool insideStraightRun(const DPoint& a, const DPoint& b, const DPoint& c) {
    const double cross = (b.m_x - a.m_x) * (c.m_y - b.m_y) - (b.m_y - a.m_y) * (c.m_x - b.m_x);
    const double dot = (b.m_x - a.m_x) * (c.m_x - b.m_x) + (b.m_y - a.m_y) * (c.m_y - b.m_y);
    return cross == 0.0 && dot > 0.0;
}

} // namespace

void BendCleanup::normalise(DPolyline& points) {
    DPolyline kept;
    for (const DPoint& p : points) {
        if (!kept.empty() && samePoint(p, kept.back())) {
            continue;
        }
        if (kept.size() >= 2 && insideStraightRun(*kept.get(kept.size() - 2), kept.back(), p)) {
            kept.back() = p;
            continue;
        }
        kept.pushBack(p);
    }
    points = kept;
}

// The library's own centre insertion normalises with a tolerance, so points
// a hair apart would vanish; the centres are added and the lists normalised
// here with exact comparison. Its orthogonal clean-up compares exactly and
// walks the list as wanted, so it is used as it is.
void BendCleanup::apply(GraphAttributes& GA) const {
    for (edge e : GA.constGraph().edges) {
        DPolyline& points = GA.bends(e);
        const node s = e->source();
        const node t = e->target();
        points.pushFront(DPoint(GA.x(s), GA.y(s)));
        points.pushBack(DPoint(GA.x(t), GA.y(t)));
        normalise(points);
    }
    GA.removeUnnecessaryBendsHV();
}
