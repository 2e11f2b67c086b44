#include "DrawingChecker.h"

#include "GmlReader.h"

#include <ogdf/basic/simple_graph_alg.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

using namespace ogdf;

namespace {

// The 0.001 by which a port lies outside its box.
const double portGap = 0.001;

// Output reals carry ten significant digits; the drawings checked stay below
// a million units, so their rounding stays below this.
const double rounding = 2e-4;
// Overlaps smaller than this are rounding, not overlaps.
const double margin = 5e-4;

// The allowance is the fixed rounding plus a share of the larger value, because ten significant
// digits give coarser steps as numbers grow. Near 100000 it is 2e-4 + 1e-4 = 3e-4, which still
// tells a port 0.001 off a border from a point on it.
bool near(double a, double b) {
    return std::fabs(a - b) <= rounding + 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

struct Box {
    double left, right, top, bottom;
};

// OGDF keeps a node's centre in x and y, so centre 50 with height 20 gives top 40 and bottom 60. A
// width of 0 gives left equal to right, and overlap then reports nothing for that box.
Box boxOf(const GraphAttributes& GA, node v) {
    return {GA.x(v) - GA.width(v) / 2, GA.x(v) + GA.width(v) / 2, GA.y(v) - GA.height(v) / 2,
            GA.y(v) + GA.height(v) / 2};
}

// True when the open intervals (a0, a1) and (b0, b1) share more than the
// rounding of the output.
bool overlap(double a0, double a1, double b0, double b1) {
    // The difference is negative for disjoint intervals. (0, 10) and (9.9998, 20) share 0.0002 and
    // count as touching, while (0, 10) and (9, 20) share 1 and overlap.
    return std::min(a1, b1) - std::max(a0, b0) > margin;
}

std::string describe(edge e) {
    std::ostringstream text;
    text << "edge " << e->index() << " (" << e->source()->index() << "," << e->target()->index()
         << ")";
    return text.str();
}

// Tests a copy, because a self-loop is itself a cycle and would switch off the downward rule for
// the other edges.
bool acyclicWithoutLoops(const Graph& G) {
    Graph withoutLoops;
    NodeArray<node> copy(G);
    for (node v : G.nodes) {
        copy[v] = withoutLoops.newNode();
    }
    for (edge e : G.edges) {
        if (!e->isSelfLoop()) {
            withoutLoops.newEdge(copy[e->source()], copy[e->target()]);
        }
    }
    return isAcyclic(withoutLoops);
}

// A step passes when at least one coordinate stays nearly the same, so a step of no length passes
// too, as does a list of fewer than two points.
bool orthogonal(const std::vector<DPoint>& points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!near(points[i - 1].m_x, points[i].m_x) && !near(points[i - 1].m_y, points[i].m_y)) {
            return false;
        }
    }
    return true;
}

// +1 for y never decreasing, -1 for y never increasing, 0 for neither.
int direction(const std::vector<DPoint>& points) {
    bool down = true;
    bool up = true;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Each step may go back by the rounding without ending a direction. A completely flat
        // route keeps both flags and yields 1, because down is asked first.
        down = down && points[i].m_y >= points[i - 1].m_y - rounding;
        up = up && points[i].m_y <= points[i - 1].m_y + rounding;
    }
    return down ? 1 : (up ? -1 : 0);
}

// True when the axis-parallel segment from p to q runs through the inside of
// the box (along its border or outside is allowed).
bool crossesInside(const DPoint& p, const DPoint& q, const Box& box) {
    // For a box from 0 to 10 both ways, a vertical segment at x = 10 runs along the border and
    // passes, while one at x = 5 from y = -5 to 3 shares 3 units with the inside and is a hit.
    if (near(p.m_x, q.m_x) && !near(p.m_y, q.m_y)) {
        return p.m_x > box.left + margin && p.m_x < box.right - margin &&
               overlap(std::min(p.m_y, q.m_y), std::max(p.m_y, q.m_y), box.top, box.bottom);
    }
    if (near(p.m_y, q.m_y) && !near(p.m_x, q.m_x)) {
        return p.m_y > box.top + margin && p.m_y < box.bottom - margin &&
               overlap(std::min(p.m_x, q.m_x), std::max(p.m_x, q.m_x), box.left, box.right);
    }
    // Segments too short to have a direction end here. Sloped ones would too, but checkEdge has
    // refused them through orthogonal before it asks.
    return false;
}

// A positive-length piece of an edge on one horizontal or vertical line: at
// `line` (a y or an x) from `low` to `high`. Stretches of one bundle may share
// their line: those of one edge, and the horizontal ones of the edges that
// leave one node as drawn. A bundle is an edge's index, or -1 - the index of
// the node that its edges leave.
struct Stretch {
    double line, low, high;
    edge e;
    int bundle;
};

struct Lines {
    std::vector<Stretch> horizontal, vertical;
};

// The pieces of [low, high] outside [start, end].
std::vector<std::pair<double, double>> outside(double low, double high, double start, double end) {
    std::vector<std::pair<double, double>> pieces;
    for (const auto& piece :
         {std::make_pair(low, std::min(high, start)), std::make_pair(std::max(low, end), high)}) {
        if (piece.second > piece.first) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

// Adds the route's stretches without its zero-length steps; with a box, only
// what lies outside the box.
void addStretches(edge e, const std::vector<DPoint>& route, const Box* box, int horizontalBundle,
                  Lines& lines) {
    for (std::size_t i = 1; i < route.size(); ++i) {
        const DPoint& p = route[i - 1];
        const DPoint& q = route[i];
        const bool horizontal = near(p.m_y, q.m_y) && !near(p.m_x, q.m_x);
        if (!horizontal && !(near(p.m_x, q.m_x) && !near(p.m_y, q.m_y))) {
            continue;
        }
        const double line = horizontal ? p.m_y : p.m_x;
        const double low = horizontal ? std::min(p.m_x, q.m_x) : std::min(p.m_y, q.m_y);
        const double high = horizontal ? std::max(p.m_x, q.m_x) : std::max(p.m_y, q.m_y);
        std::vector<std::pair<double, double>> pieces{{low, high}};
        if (box != nullptr && horizontal && box->top <= line && line <= box->bottom) {
            pieces = outside(low, high, box->left, box->right);
        } else if (box != nullptr && !horizontal && box->left <= line && line <= box->right) {
            pieces = outside(low, high, box->top, box->bottom);
        }
        for (const auto& piece : pieces) {
            (horizontal ? lines.horizontal : lines.vertical)
                .push_back({line, piece.first, piece.second, e,
                            horizontal ? horizontalBundle : e->index()});
        }
    }
}

std::string describeShared(const Stretch& a, const Stretch& b, bool horizontal) {
    const Stretch& first = a.e->index() < b.e->index() ? a : b;
    const Stretch& second = &first == &a ? b : a;
    std::ostringstream text;
    text.precision(10);
    text << describe(first.e) << " and " << describe(second.e) << " run on one line at "
         << (horizontal ? "y = " : "x = ") << a.line << " from " << (horizontal ? "x " : "y ")
         << std::max(a.low, b.low) << " to " << std::min(a.high, b.high);
    return text.str();
}

// The first two stretches of different bundles found on one line sharing
// more than the rounding, or an empty text: one sort, then one sweep per line
// that keeps the farthest reaching stretch and the farthest reaching one of
// another bundle.
std::string firstShared(std::vector<Stretch> stretches, bool horizontal) {
    std::sort(stretches.begin(), stretches.end(),
              [](const Stretch& a, const Stretch& b) { return a.line < b.line; });
    for (auto start = stretches.begin(); start != stretches.end();) {
        auto end = start + 1;
        while (end != stretches.end() && near(end->line, (end - 1)->line)) {
            ++end;
        }
        std::sort(start, end, [](const Stretch& a, const Stretch& b) { return a.low < b.low; });
        const Stretch* farthest = nullptr;
        const Stretch* other = nullptr;
        for (auto s = start; s != end; ++s) {
            const Stretch* partner =
                farthest != nullptr && farthest->bundle == s->bundle ? other : farthest;
            if (partner != nullptr && overlap(partner->low, partner->high, s->low, s->high)) {
                return describeShared(*partner, *s, horizontal);
            }
            if (farthest == nullptr || s->high > farthest->high) {
                if (farthest != nullptr && farthest->bundle != s->bundle) {
                    other = farthest;
                }
                farthest = &*s;
            } else if (s->bundle != farthest->bundle &&
                       (other == nullptr || s->high > other->high)) {
                other = &*s;
            }
        }
        start = end;
    }
    return "";
}

class OutputDrawing {
public:
    OutputDrawing() : GA(G, gridweaverAttributeFlags()), texts(G) {}

    // Has to succeed before the checks run, since they look at the graph it fills.
    std::string read(const std::string& output) {
        std::istringstream in(output);
        GmlError error;
        if (!readGML(G, GA, texts, in, error)) {
            return "the output does not read back: line " + std::to_string(error.line) + ": " +
                   error.message;
        }
        return "";
    }

    std::string checkStructure(const FuzzCase& fuzzCase) const;
    std::string checkGeometry(double pitch) const;

private:
    std::vector<DPoint> points(edge e) const {
        return std::vector<DPoint>(GA.bends(e).begin(), GA.bends(e).end());
    }
    std::string checkEdge(edge e, bool acyclic) const;
    std::string checkLoop(edge e) const;
    std::string checkBoxes() const;
    std::string checkSegments(edge e, const std::vector<DPoint>& route) const;
    bool portsWithinPitch(double pitch) const;
    std::string checkLines() const;

    // G must stay declared before GA and texts: members are built in declaration order, and both
    // are constructed on G.
    Graph G;
    GraphAttributes GA;
    GmlTexts texts;
};

std::string OutputDrawing::checkStructure(const FuzzCase& fuzzCase) const {
    // The counts are compared first so that the index i below stays inside the case's vectors.
    if (G.numberOfNodes() != static_cast<int>(fuzzCase.heights.size()) ||
        G.numberOfEdges() != static_cast<int>(fuzzCase.edges.size())) {
        return "the output has another number of nodes or edges than the input";
    }
    std::size_t i = 0;
    for (node v : G.nodes) {
        // Exact comparison is enough: the case has whole widths and heights in half units, which
        // ten digits carry unchanged.
        if (GA.height(v) != fuzzCase.heights[i] || GA.width(v) != fuzzCase.widths[i]) {
            return "node " + std::to_string(i) + " changed its size";
        }
        ++i;
    }
    i = 0;
    for (edge e : G.edges) {
        // Compares node indices with the case's node numbers, so the nodes have to read back in
        // the input's order, and the edges likewise.
        if (e->source()->index() != fuzzCase.edges[i].first ||
            e->target()->index() != fuzzCase.edges[i].second) {
            return describe(e) + " is not the input's edge " + std::to_string(i);
        }
        ++i;
    }
    return "";
}

std::string OutputDrawing::checkGeometry(double pitch) const {
    const bool acyclic = acyclicWithoutLoops(G);
    for (edge e : G.edges) {
        const std::string fault = e->isSelfLoop() ? checkLoop(e) : checkEdge(e, acyclic);
        if (!fault.empty()) {
            return fault;
        }
    }
    const std::string fault = checkBoxes();
    return fault.empty() && portsWithinPitch(pitch) ? checkLines() : fault;
}

std::string OutputDrawing::checkEdge(edge e, bool acyclic) const {
    const std::vector<DPoint> route = points(e);
    // The two centres and the six points between them. Stopping here also keeps front, back and
    // the cut by one point at either end valid below.
    if (route.size() != 8) {
        return describe(e) + " has " + std::to_string(route.size()) + " points, not 8";
    }
    const node s = e->source();
    const node t = e->target();
    if (!near(route.front().m_x, GA.x(s)) || !near(route.front().m_y, GA.y(s)) ||
        !near(route.back().m_x, GA.x(t)) || !near(route.back().m_y, GA.y(t))) {
        return describe(e) + " does not run from its source's centre to its target's";
    }
    // The centres are cut off because a port may lie sideways of its node's centre, which makes
    // the first and last stretch slanted.
    const std::vector<DPoint> ports(route.begin() + 1, route.end() - 1);
    if (!orthogonal(ports)) {
        return describe(e) + " is not orthogonal between its ports";
    }
    const int way = direction(route);
    // With a cycle not every edge can run downward, so an upward route is accepted there; a route
    // that turns back in y fails in both cases.
    if (way == 0 || (acyclic && way < 0)) {
        return describe(e) + (acyclic ? " is not monotone downward" : " is not monotone");
    }
    const Box source = boxOf(GA, s);
    const Box target = boxOf(GA, t);
    // Going down, a source whose bottom is at 60 needs its first port at 60.001, and a target
    // whose top is at 100 needs its last port at 99.999. Going up, the two borders change roles.
    const bool leaves = way > 0 ? near(ports.front().m_y, source.bottom + portGap)
                                : near(ports.front().m_y, source.top - portGap);
    const bool enters = way > 0 ? near(ports.back().m_y, target.top - portGap)
                                : near(ports.back().m_y, target.bottom + portGap);
    if (!leaves || !enters) {
        return describe(e) + " does not leave and enter its boxes at their borders";
    }
    // Ports lie edgeEdgeSpacing apart whatever the box: with many edges at a
    // node, or a spacing near the column pitch, they reach beyond its box,
    // and such an edge may pass through a neighbouring box (a known limit).
    auto beside = [&](const DPoint& port, const Box& box) {
        return port.m_x < box.left - rounding || port.m_x > box.right + rounding;
    };
    // Returning here leaves out just the test against third boxes; the checks above have already
    // passed.
    if (beside(ports.front(), source) || beside(ports.back(), target)) {
        return "";
    }
    return checkSegments(e, ports);
}

// Searches from either end for the outermost stretch of the route, then judges the two places
// where it crosses the border.
std::string OutputDrawing::checkLoop(edge e) const {
    const std::vector<DPoint> route = points(e);
    const Box box = boxOf(GA, e->source());
    auto outside = [&](const DPoint& p) {
        return p.m_x < box.left - rounding || p.m_x > box.right + rounding ||
               p.m_y < box.top - rounding || p.m_y > box.bottom + rounding;
    };
    const auto first = std::find_if(route.begin(), route.end(), outside);
    const auto last = std::find_if(route.rbegin(), route.rend(), outside);
    // A route that starts or ends outside is refused here, which makes the steps to first - 1 and
    // last - 1 below valid. If no point lies outside, first equals end and must not be
    // dereferenced.
    if (route.size() < 3 || !orthogonal(route) || first == route.begin() ||
        last == route.rbegin() || first == route.end()) {
        return describe(e) + ", a self-loop, is not an orthogonal route out of its box and back";
    }
    // The route crosses the border vertically where it leaves and where it
    // comes back: through the bottom and then the top, or, turned back
    // after a cycle was broken, the other way round.
    const DPoint& out = *first;
    const DPoint& back = *last;
    // last is a reverse iterator, so last - 1 is the point that follows it on the route, the first
    // one back inside the box.
    const bool vertical = near(out.m_x, (first - 1)->m_x) && near(back.m_x, (last - 1)->m_x);
    const bool downThenUp = out.m_y > box.bottom && back.m_y < box.top;
    const bool upThenDown = out.m_y < box.top && back.m_y > box.bottom;
    if (!vertical || !(downThenUp || upThenDown)) {
        return describe(e) + ", a self-loop, does not leave and enter its box through the "
                             "bottom and the top border";
    }
    return "";
}

std::string OutputDrawing::checkSegments(edge e, const std::vector<DPoint>& route) const {
    for (node v : G.nodes) {
        if (v == e->source() || v == e->target()) {
            continue;
        }
        const Box box = boxOf(GA, v);
        for (std::size_t i = 1; i < route.size(); ++i) {
            if (crossesInside(route[i - 1], route[i], box)) {
                return describe(e) + " runs through the box of node " + std::to_string(v->index());
            }
        }
    }
    return "";
}

// Ports lie edgeEdgeSpacing apart whatever the box: with many edges at a
// node, or a spacing near the column pitch, they reach the lines of the
// neighbouring columns (a known limit). A self-loop crosses its border within
// its box, which is narrower than the pitch.
bool OutputDrawing::portsWithinPitch(double pitch) const {
    for (edge e : G.edges) {
        const std::vector<DPoint> route = points(e);
        if (!e->isSelfLoop() && (std::fabs(route[1].m_x - GA.x(e->source())) >= pitch / 2 ||
                                 std::fabs(route[6].m_x - GA.x(e->target())) >= pitch / 2)) {
            return false;
        }
    }
    return true;
}

std::string OutputDrawing::checkLines() const {
    Lines lines;
    for (edge e : G.edges) {
        const std::vector<DPoint> route = points(e);
        if (e->isSelfLoop()) {
            // A box without width has no border beside its ports: its loops
            // leave it along its own edges (a known limit).
            if (GA.width(e->source()) != 0.0) {
                const Box box = boxOf(GA, e->source());
                addStretches(e, route, &box, e->index(), lines);
            }
            continue;
        }
        // The node an edge leaves as drawn: its first port lies below that
        // node's centre (a reversed edge runs from its target's bottom).
        const node leaves = route[1].m_y > GA.y(e->source()) ? e->source() : e->target();
        addStretches(e, std::vector<DPoint>(route.begin() + 1, route.end() - 1), nullptr,
                     -1 - leaves->index(), lines);
    }
    const std::string fault = firstShared(lines.horizontal, true);
    return fault.empty() ? firstShared(lines.vertical, false) : fault;
}

std::string OutputDrawing::checkBoxes() const {
    for (node v : G.nodes) {
        const Box a = boxOf(GA, v);
        // Starting at the successor takes each pair once, at most 435 pairs for 30 nodes.
        for (node w = v->succ(); w != nullptr; w = w->succ()) {
            const Box b = boxOf(GA, w);
            if (overlap(a.left, a.right, b.left, b.right) &&
                overlap(a.top, a.bottom, b.top, b.bottom)) {
                return "the boxes of nodes " + std::to_string(v->index()) + " and " +
                       std::to_string(w->index()) + " overlap";
            }
        }
    }
    return "";
}

} // namespace

std::string DrawingChecker::check(const std::string& output) const {
    OutputDrawing drawing;
    std::string fault = drawing.read(output);
    if (fault.empty()) {
        fault = drawing.checkStructure(fuzzCase);
    }
    if (fault.empty() && fuzzCase.hasGeometry()) {
        fault = drawing.checkGeometry(fuzzCase.columnPitch());
    }
    return fault;
}
