/*
 * Checks how edges with up to four bends get their coordinates, from single routing steps to whole
 * drawings. The hand-worked cases place nodes on a column grid, let FourBendPoints write raw
 * points and compare these before and after BendCleanup. Further tests run complete layouters, on
 * a diamond with computed coordinates and on generated graphs, where general rules for a route are
 * checked instead. The spacing values live outside the fixture and are shared, so tests that
 * depend on them go through FourBendLayout, which sets and restores them.
 */
#include "BendCleanup.h"
#include "BetterHeuristicLayouter.h"
#include "FourBendPoints.h"
#include "LayoutParameters.h"
#include "ListedOrderSuppliers.h"
#include "PseudoUPRFourBendLayouter.h"
#include "RandomGraphs.h"
#include "UPRFourBendLayouter.h"
#include "UPRSupplier.h"

#include <ogdf/basic/GraphAttributes.h>
#include <ogdf/basic/basic.h>
#include <ogdf/upward/UpwardPlanRep.h>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

// Copies the line into plain pairs, whose == compares coordinates exactly and which GoogleTest can
// print when a comparison fails.
Points pointsOf(const ogdf::DPolyline& line) {
    Points points;
    for (const ogdf::DPoint& p : line) {
        points.push_back({p.m_x, p.m_y});
    }
    return points;
}

// The first three raw points form the source end: the port, the turn below the box, and the edge's
// column at that same height. The line must hold at least three points.
Points firstThree(const Points& points) {
    return Points(points.begin(), points.begin() + 3);
}
// The target end mirrors the source end: the edge's column at the turning height, the turn above
// the port, then the port.
Points lastThree(const Points& points) {
    return Points(points.end() - 3, points.end());
}

// The built-in spacing values (column pitch 175), restored afterwards.
class FourBendLayout : public testing::Test {
protected:
    void SetUp() override {
        // TearDown() reads these by position, so the order here and the indices there must change
        // together.
        saved = {boxBoxSpacing, edgeBoxSpacing, edgeEdgeSpacing, largeEdgeEdgeSpacing, boxWidth};
        // boxWidth + boxBoxSpacing is 135 + 40 = 175, the pitch place() uses. The expected
        // coordinates below are computed from these five values.
        boxBoxSpacing = 40;
        edgeBoxSpacing = 20;
        edgeEdgeSpacing = 5;
        largeEdgeEdgeSpacing = 20;
        boxWidth = 135;
    }
    // Runs after a failed test too, so a test may change a spacing value in its body, as the
    // diamond test does with edgeBoxSpacing.
    void TearDown() override {
        boxBoxSpacing = saved[0];
        edgeBoxSpacing = saved[1];
        edgeEdgeSpacing = saved[2];
        largeEdgeEdgeSpacing = saved[3];
        boxWidth = saved[4];
    }

    // A node of height 40 at column × 175, y.
    ogdf::node place(ogdf::GraphAttributes& GA, ogdf::node v, int column, double y) {
        // Column 2 gives x 350. Height 40 puts the box edges 20 above and below y: a node at y 100
        // ends at 120, one at y 300 begins at 280.
        GA.x(v) = column * 175.0;
        GA.y(v) = y;
        GA.height(v) = 40.0;
        GA.width(v) = 40.0;
        return v;
    }

private:
    std::vector<int> saved;
};

// v at column 2, y 100 with out-edges in columns 1, 2, 3; w at column 2,
// y 300 with in-edges in columns 1 and 2 (the one from v straight down).
struct WorkedCase {
    // G has to stay the first member: the attributes and the column array are constructed on it
    // and must be destroyed before it.
    ogdf::Graph G;
    ogdf::GraphAttributes GA{G, ogdf::GraphAttributes::nodeGraphics |
                                    ogdf::GraphAttributes::edgeGraphics};
    ogdf::EdgeArray<int> columns{G, 0};
    ogdf::node v, w, a, c, u;
    ogdf::edge toA, toW, toC, fromU;
};

// Takes place() as a member pointer because it is protected: a free function can't name it, but
// the derived fixture can form the pointer and pass it in.
void buildWorkedCase(WorkedCase& k, FourBendLayout& fixture,
                     ogdf::node (FourBendLayout::*place)(ogdf::GraphAttributes&, ogdf::node, int,
                                                         double)) {
    k.v = (fixture.*place)(k.GA, k.G.newNode(), 2, 100.0);
    k.w = (fixture.*place)(k.GA, k.G.newNode(), 2, 300.0);
    k.a = (fixture.*place)(k.GA, k.G.newNode(), 1, 300.0);
    k.c = (fixture.*place)(k.GA, k.G.newNode(), 3, 300.0);
    k.u = (fixture.*place)(k.GA, k.G.newNode(), 1, 100.0);
    // The out-edges of v are created from right to left, and at w the edge of column 2 comes
    // before that of column 1. Ports in left-to-right order therefore have to come from the
    // columns, not from the order of creation.
    k.toC = k.G.newEdge(k.v, k.c);
    k.toW = k.G.newEdge(k.v, k.w);
    k.fromU = k.G.newEdge(k.u, k.w);
    k.toA = k.G.newEdge(k.v, k.a);
    k.columns[k.toA] = 1;
    k.columns[k.toW] = 2;
    k.columns[k.toC] = 3;
    k.columns[k.fromU] = 1;
}

class FourBendWorkedCases : public FourBendLayout {
protected:
    void SetUp() override {
        // The base set-up must come first, since the points written below depend on the spacing
        // values.
        FourBendLayout::SetUp();
        buildWorkedCase(k, *this, &FourBendWorkedCases::place);
        FourBendPoints(k.columns, k.GA).write();
    }
    WorkedCase k;
};

TEST_F(FourBendWorkedCases, EveryEdgeGetsSixRawPoints) {
    for (ogdf::edge e : k.G.edges) {
        EXPECT_EQ(k.GA.bends(e).size(), 6);
    }
}

TEST_F(FourBendWorkedCases, ThreeOutEdgesTurnNearerTheBoxOutside) {
    // The box of v ends at 120 and the port lies 1 inside it, at 119. The outer edges turn
    // edgeBoxSpacing below the box, at 120 + 20 = 140, with ports edgeEdgeSpacing to either side
    // of x 350.
    EXPECT_EQ(firstThree(pointsOf(k.GA.bends(k.toA))),
              (Points{{345, 119}, {345, 140}, {175, 140}}));
    // The middle edge turns one edgeEdgeSpacing deeper, at 145. Its port is already in its column,
    // so the turn and the column point coincide.
    EXPECT_EQ(firstThree(pointsOf(k.GA.bends(k.toW))),
              (Points{{350, 119}, {350, 145}, {350, 145}}));
    EXPECT_EQ(firstThree(pointsOf(k.GA.bends(k.toC))),
              (Points{{355, 119}, {355, 140}, {525, 140}}));
}

TEST_F(FourBendWorkedCases, TwoInEdgesTurnAboveTheBox) {
    // The box of w begins at 280: the port is at 281 and the turn at 280 - 20 = 260. With two
    // edges the ports are 345 and 350, and the own-column edge turns at 255.
    EXPECT_EQ(lastThree(pointsOf(k.GA.bends(k.fromU))),
              (Points{{175, 260}, {345, 260}, {345, 281}}));
    EXPECT_EQ(lastThree(pointsOf(k.GA.bends(k.toW))), (Points{{350, 255}, {350, 255}, {350, 281}}));
}

TEST_F(FourBendWorkedCases, CleanUpLeavesTheCentresAndTheRealBends) {
    EXPECT_EQ(pointsOf(k.GA.bends(k.toW)),
              (Points{{350, 119}, {350, 145}, {350, 145}, {350, 255}, {350, 255}, {350, 281}}));
    BendCleanup().apply(k.GA);
    EXPECT_EQ(pointsOf(k.GA.bends(k.toW)), (Points{{350, 100}, {350, 300}}));
    // The port (345, 119) stays because the step from the centre at x 350 slants. At a the port
    // shares x 175 with the centre, so it lies inside a straight run and goes.
    EXPECT_EQ(pointsOf(k.GA.bends(k.toA)),
              (Points{{350, 100}, {345, 119}, {345, 140}, {175, 140}, {175, 300}}));
    EXPECT_EQ(pointsOf(k.GA.bends(k.fromU)),
              (Points{{175, 100}, {175, 260}, {345, 260}, {345, 281}, {350, 300}}));
}

TEST_F(FourBendLayout, TwoOutEdgesPortsAndLevels) {
    ogdf::Graph G;
    ogdf::GraphAttributes GA(G, ogdf::GraphAttributes::nodeGraphics |
                                    ogdf::GraphAttributes::edgeGraphics);
    const ogdf::node v = place(GA, G.newNode(), 0, 0.0);
    const ogdf::node x = place(GA, G.newNode(), -1, 200.0);
    const ogdf::node y = place(GA, G.newNode(), 0, 200.0);
    // Created before the left edge, yet expected at the right-hand port, so the columns decide
    // here as well.
    const ogdf::edge right = G.newEdge(v, y);
    const ogdf::edge left = G.newEdge(v, x);
    const ogdf::node lone = place(GA, G.newNode(), 4, 400.0);
    ogdf::EdgeArray<int> columns(G, 0);
    columns[left] = -1;
    FourBendPoints(columns, GA).write();
    // Ports at x - ees and x; the first turns ebs below the box, the second
    // (the own-column edge) ees deeper.
    EXPECT_EQ(firstThree(pointsOf(GA.bends(left))), (Points{{-5, 19}, {-5, 40}, {-175, 40}}));
    EXPECT_EQ(firstThree(pointsOf(GA.bends(right))), (Points{{0, 19}, {0, 45}, {0, 45}}));
    // A single in-edge of its own column enters at the centre, ebs above.
    EXPECT_EQ(lastThree(pointsOf(GA.bends(left))), (Points{{-175, 160}, {-175, 160}, {-175, 181}}));
    // A node without edges keeps its place, and each edge holds its six points only.
    EXPECT_EQ(std::make_pair(GA.x(lone), GA.y(lone)), std::make_pair(700.0, 400.0));
    EXPECT_EQ(GA.bends(left).size(), 6);
    EXPECT_EQ(GA.bends(right).size(), 6);
}

// The diamond s -> a, s -> b, a -> t, b -> t in columns 0, -1, 0, 0 (edges
// -1, 0, -1, 0), placed in the order s, a, b, t with edgeBoxSpacing 30: the
// stubs of s -> a and b -> t fold back over their horizontal segments.
// Every node starts at x 1000, and s -> b holds a bend from before.
TEST_F(FourBendLayout, AssignCoordinatesDrawsADiamondFromItsColumns) {
    edgeBoxSpacing = 30;
    ogdf::Graph G;
    ogdf::GraphAttributes GA(G, ogdf::GraphAttributes::nodeGraphics |
                                    ogdf::GraphAttributes::edgeGraphics);
    const ogdf::node s = place(GA, G.newNode(), 0, 0.0);
    const ogdf::node a = place(GA, G.newNode(), 0, 0.0);
    const ogdf::node b = place(GA, G.newNode(), 0, 0.0);
    const ogdf::node t = place(GA, G.newNode(), 0, 0.0);
    const ogdf::edge sa = G.newEdge(s, a);
    const ogdf::edge sb = G.newEdge(s, b);
    const ogdf::edge at = G.newEdge(a, t);
    const ogdf::edge bt = G.newEdge(b, t);
    ogdf::NodeArray<int> nodeColumns(G, 0);
    nodeColumns[a] = -1;
    ogdf::EdgeArray<int> edgeColumns(G, 0);
    edgeColumns[sa] = edgeColumns[at] = -1;
    for (ogdf::node v : G.nodes) {
        // place() already gave column 0 its right x, 0. Moving all nodes away makes the test fail
        // if the layouter leaves any x unset.
        GA.x(v) = 1000.0;
    }
    GA.bends(sb).pushBack(ogdf::DPoint(500.0, 60.0));
    ListedNodeOrder order({s, a, b, t});

    BetterHeuristicLayouter().assignCoordinates(order, nodeColumns, edgeColumns, GA);

    const struct {
        ogdf::node v;
        double x, y;
    } nodes[] = {{s, 0, 30}, {a, -175, 115}, {b, 0, 205}, {t, 0, 290}};
    for (const auto& n : nodes) {
        EXPECT_EQ(std::make_pair(GA.x(n.v), GA.y(n.v)), std::make_pair(n.x, n.y))
            << "node " << n.v->index() << ": x from its column, y from the order";
    }
    EXPECT_EQ(pointsOf(GA.bends(sb)), (Points{{0, 30}, {0, 205}}))
        << "the bend from before is cleared";
    // The box of s ends at 50, so the edge turns at 50 + 30 = 80. The box of a begins at 95, which
    // puts its upper turn at 65: the raw line runs down to 80, back up to 65 and down again.
    EXPECT_EQ(pointsOf(GA.bends(sa)),
              (Points{{0, 30}, {-5, 49}, {-5, 80}, {-175, 80}, {-175, 115}}))
        << "the fold at a's stub is removed";
    // Here the lower turn of b is at 225 + 30 = 255, below the upper turn for t at 270 - 30 - 5 =
    // 235, so the raw line doubles back within one column.
    EXPECT_EQ(pointsOf(GA.bends(bt)), (Points{{0, 205}, {0, 290}}))
        << "the folds of a straight edge are removed";
    EXPECT_EQ(pointsOf(GA.bends(at)),
              (Points{{-175, 115}, {-175, 240}, {-5, 240}, {-5, 271}, {0, 290}}));
}

// INT_MIN has no positive counterpart in int, so its result is expected to be capped at INT_MAX.
TEST(AbsoluteValue, OfNegativeZeroAndPositive) {
    const std::pair<int, int> cases[] = {
        {-3, 3}, {0, 0}, {4, 4}, {-2147483647, 2147483647}, {INT_MIN, INT_MAX}};
    for (const auto& [a, expected] : cases) {
        EXPECT_EQ(absoluteValue(a), expected) << a;
    }
}

// Comparison has no tolerance: y 10 and 10.0000001 are different points, and the first goes only
// as an inner point of a vertical run. A run that reverses, as from 10 back to 5, keeps its
// turning point. Two equal points shrink to one.
TEST(BendCleanup, NormaliseDropsRepeatsAndInnerPointsOfStraightRunsExactly) {
    const struct {
        Points in, out;
    } cases[] = {
        {{{0, 0}, {0, 10}, {0, 10}, {0, 20}}, {{0, 0}, {0, 20}}},
        {{{0, 0}, {5, 5}, {10, 10}, {10, 20}}, {{0, 0}, {10, 10}, {10, 20}}},
        {{{0, 0}, {0, 10}, {0, 10.0000001}, {5, 10.0000001}},
         {{0, 0}, {0, 10.0000001}, {5, 10.0000001}}},
        {{{0, 0}, {0, 10}, {0, 5}}, {{0, 0}, {0, 10}, {0, 5}}},
        {{{1, 1}, {1, 1}}, {{1, 1}}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        ogdf::DPolyline line;
        for (const auto& [x, y] : c.in) {
            line.pushBack(ogdf::DPoint(x, y));
        }
        BendCleanup::normalise(line);
        EXPECT_EQ(pointsOf(line), c.out);
    }
}

// Every edge runs from its source's centre to its target's; between its two
// ports it is orthogonal, leaving the bottom of its source and entering the
// top of its target.
void expectFourBendRoutes(const ogdf::GraphAttributes& GA) {
    for (ogdf::edge e : GA.constGraph().edges) {
        const Points p = pointsOf(GA.bends(e));
        const ogdf::node s = e->source();
        const ogdf::node t = e->target();
        // A fatal failure leaves just this helper, not the calling test. The check guards the
        // indexing below.
        ASSERT_GE(p.size(), 2u);
        EXPECT_EQ(p.front(), std::make_pair(GA.x(s), GA.y(s)));
        EXPECT_EQ(p.back(), std::make_pair(GA.x(t), GA.y(t)));
        if (p.size() == 2) {
            EXPECT_EQ(p.front().first, p.back().first) << "a straight edge is vertical";
            continue;
        }
        // Ports lie 1 inside the box, as 119 does for a bottom at 120, hence the tolerance of 1
        // here and at the top.
        EXPECT_GE(p[1].second, GA.y(s) + GA.height(s) / 2.0 - 1.0) << "leaves the bottom";
        EXPECT_LE(p[p.size() - 2].second, GA.y(t) - GA.height(t) / 2.0 + 1.0) << "enters the top";
        // Skips the first and last segments, which join a centre to its port and may slant, as
        // from (350, 100) to (345, 119).
        for (std::size_t j = 2; j + 1 < p.size(); ++j) {
            EXPECT_TRUE(p[j].first == p[j - 1].first || p[j].second == p[j - 1].second)
                << "segment " << j << " of edge " << e << " is not orthogonal";
        }
    }
}

TEST_F(FourBendLayout, BothLayoutersDrawGeneratedRepresentations) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // Resetting OGDF's generator in each round keeps the rounds independent, so one seed can
        // be studied alone.
        ogdf::setSeed(1);
        ogdf::Graph G;
        buildRandomGraph(G, {25, 40, true, 2, 0, seed});
        ogdf::UpwardPlanRep upr;
        UPRSupplier(1, 1, 1).supply(G, upr);

        ogdf::GraphAttributes GA(G, ogdf::GraphAttributes::nodeGraphics |
                                        ogdf::GraphAttributes::edgeGraphics);
        PseudoUPRFourBendLayouter().layout(upr, GA);
        expectFourBendRoutes(GA);

        // This layouter draws the representation itself, so its attributes belong to upr, while
        // those above belong to the input graph.
        ogdf::GraphAttributes uga(upr, ogdf::GraphAttributes::nodeGraphics |
                                           ogdf::GraphAttributes::edgeGraphics);
        UPRFourBendLayouter().layout(upr, uga);
        expectFourBendRoutes(uga);
    }
}

// The super source and sink's copies and the nodes that only split an edge
// leave a drawn representation; the input nodes' copies stay.
TEST_F(FourBendLayout, RevertUPRRemovesSourceSinkAndJoinsSplitEdges) {
    ogdf::setSeed(1);
    ogdf::Graph G;
    buildRandomGraph(G, {12, 30, true, 0, 0, 1});
    UPRSupplier supplier(1, 1, 1);
    ogdf::UpwardPlanRep upr;
    supplier.supply(G, upr);
    ogdf::GraphAttributes uga(upr, ogdf::GraphAttributes::nodeGraphics |
                                       ogdf::GraphAttributes::edgeGraphics);
    UPRFourBendLayouter().layout(upr, uga);
    // Read after supply(), when the last two nodes of G are the super source and then the super
    // sink.
    const ogdf::node t = G.lastNode();
    const ogdf::node s = t->pred();

    supplier.revertUPR(upr, uga);

    for (ogdf::node v : upr.nodes) {
        // A dummy with one edge in and one out merely splits an edge. Dummies of other degrees,
        // such as crossings, are allowed to stay.
        EXPECT_FALSE(upr.isDummy(v) && v->indeg() == 1 && v->outdeg() == 1);
        EXPECT_NE(upr.original(v), s);
        EXPECT_NE(upr.original(v), t);
    }
    for (ogdf::node v : G.nodes) {
        if (v != s && v != t) {
            EXPECT_NE(upr.copy(v), nullptr) << "input node " << v->index();
        }
    }
}

using FourBendLayoutDeathTest = FourBendLayout;

// The two layouters want opposite graphs: one takes attributes of the original graph, the other
// those of the representation. Each call passes the wrong kind.
TEST_F(FourBendLayoutDeathTest, AttributesOfAnotherGraphAreRefused) {
    ogdf::Graph G;
    G.newNode();
    ogdf::UpwardPlanRep upr;
    UPRSupplier(1, 1, 1).supply(G, upr);
    ogdf::Graph other;
    ogdf::GraphAttributes otherGA(other, ogdf::GraphAttributes::nodeGraphics |
                                             ogdf::GraphAttributes::edgeGraphics);
    // The pattern is a regular expression, so the parentheses are escaped. It quotes the asserted
    // expression and its position, so changes to the assertion must be repeated here.
    EXPECT_DEATH(PseudoUPRFourBendLayouter().layout(upr, otherGA),
                 "ColumnBasedLayouter/PseudoUPRFourBendLayouter:28: layout: Assertion "
                 "`&upr.original\\(\\) == &ga.constGraph\\(\\)' failed");
    ogdf::GraphAttributes GA(G, ogdf::GraphAttributes::nodeGraphics |
                                    ogdf::GraphAttributes::edgeGraphics);
    EXPECT_DEATH(UPRFourBendLayouter().layout(upr, GA),
                 "ColumnBasedLayouter/UPRFourBendLayouter:17: layout: Assertion "
                 "`&upr == &uga.constGraph\\(\\)' failed");
}

} // namespace
