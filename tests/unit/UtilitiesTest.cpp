/*
 * Checks the stop watch, the coordinate helpers, the median and the attribute transfer against
 * results worked out by hand. The coordinate tests share a fixture that sets the spacing variables
 * the helpers read; a test may override them before its call. Nodes there start with a marker y,
 * so an untouched coordinate can be told from a computed one.
 */
#include "Utilities.h"
#include "LayoutParameters.h"
#include "StopWatch.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace ogdf;

namespace {

TEST(StopWatch, ConvertTruncatesTicksToUnits) {
    // The first two rows lie on either side of one unit, so a conversion that rounds would fail
    // the second. Negative ticks give 0 and huge ones UINT32_MAX, where a plain cast would be
    // undefined.
    const struct {
        double ticks;
        uint32_t units;
    } cases[] = {
        {2796188.336, 1}, {2796188.335, 0}, {0.0, 0},
        {5592376.672, 2}, {-1.0, 0},        {1e30, UINT32_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StopWatch::convert(c.ticks), c.units) << c.ticks;
    }
}

TEST(StopWatch, RunsBetweenStartAndEnd) {
    StopWatch stopWatch;
    EXPECT_FALSE(stopWatch.isRunning());
    stopWatch.start();
    EXPECT_TRUE(stopWatch.isRunning());
    stopWatch.end();
    EXPECT_FALSE(stopWatch.isRunning());
    EXPECT_LT(stopWatch.getDuration(), 1000u);
}

class CoordinateHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        // The spacings outlive a test, so setting them here undoes what an earlier test of the
        // fixture changed.
        boxWidth = 135;
        boxBoxSpacing = 40;
        edgeEdgeSpacing = 5;
    }

    node addNode(double height) {
        const node v = G.newNode();
        GA.height(v) = height;
        GA.y(v) = -1.0;
        return v;
    }

    Graph G;
    // Initialised from G, so it has to stay declared after it.
    GraphAttributes GA{G, GraphAttributes::nodeGraphics};
};

TEST_F(CoordinateHelpers, XFromColumns) {
    const struct {
        int column;
        int boxWidth;
        int boxBoxSpacing;
        // x is column * (boxWidth + boxBoxSpacing), as in -2 * (135 + 40) = -350. In the last two
        // rows that sum no longer fits an int.
        double x;
    } cases[] = {
        {-2, 135, 40, -350.0},
        {0, 135, 40, 0.0},
        {3, 0, 0, 0.0},
        {2, INT_MAX, INT_MAX, 4.0 * INT_MAX},
        {INT_MIN, INT_MAX, 1, -2147483648.0 * 2147483648.0},
    };
    const node v = addNode(10.0);
    NodeArray<int> columns(G);
    for (const auto& c : cases) {
        boxWidth = c.boxWidth;
        boxBoxSpacing = c.boxBoxSpacing;
        columns[v] = c.column;
        assignXCoordinates(columns, GA);
        EXPECT_EQ(GA.x(v), c.x) << c.column;
        EXPECT_EQ(GA.y(v), -1.0);
    }
}

TEST_F(CoordinateHelpers, YStacksOutDegreeAboveAndInDegreeBelow) {
    const node u = addNode(20.0);
    const node w = addNode(30.0);
    const node other = addNode(10.0);
    G.newEdge(u, w);
    G.newEdge(u, other);
    // Each out-edge adds 5 above its node, so u's centre is 2 * 5 + 20 / 2 = 20. Its lower side is
    // at 30, the box gap leads to 70, and half of w's height gives 85.
    assignYCoordinates({u, w}, GA);
    EXPECT_EQ(GA.y(u), 20.0);
    EXPECT_EQ(GA.y(w), 85.0);
    EXPECT_EQ(GA.y(other), -1.0) << "a node outside the order keeps its y";
}

TEST_F(CoordinateHelpers, YOfANodeHeldTwiceIsItsLastPosition) {
    const node u = addNode(20.0);
    const node w = addNode(30.0);
    // u first gets 10, then the stack runs on through w and overwrites that with 60 + 70 + 10 =
    // 140.
    assignYCoordinates({u, w, u}, GA);
    EXPECT_EQ(GA.y(u), (10.0 + 10.0 + 40.0) + (30.0 + 40.0) + 10.0);
}

TEST_F(CoordinateHelpers, EmptyOrderLeavesYUnchanged) {
    const node u = addNode(20.0);
    assignYCoordinates({}, GA);
    EXPECT_EQ(GA.y(u), -1.0);
}

TEST_F(CoordinateHelpers, LargeSpacingsDoNotOverflow) {
    edgeEdgeSpacing = INT_MAX;
    boxBoxSpacing = INT_MAX;
    const node u = addNode(0.0);
    const node w = addNode(0.0);
    G.newEdge(u, w);
    G.newEdge(u, w);
    assignYCoordinates({u, w}, GA);
    // The two out-edges alone already exceed the range of an int.
    EXPECT_EQ(GA.y(u), 2.0 * INT_MAX);
    EXPECT_EQ(GA.y(w), 2.0 * INT_MAX + INT_MAX);
}

TEST(GetMedian, UpperMiddleOfSortedValues) {
    const struct {
        std::vector<int> values;
        // After sorting, the element at index size / 2 is taken: {1, 2, 3, 4} gives 3, not an
        // average.
        int median;
    } cases[] = {
        {{3, 1, 2}, 2}, {{4, 1, 3, 2}, 3}, {{7}, 7}, {{5, 5, -1, INT_MIN, INT_MAX}, 5}, {{2, 1}, 2},
    };
    for (const auto& c : cases) {
        // The call sorts its argument, so the const row is copied first.
        std::vector<int> values = c.values;
        EXPECT_EQ(getMedian(values), c.median);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    }
}

TEST(CarryOverGraphAttributes, CopiesFromOriginalsAndSizesTheRest) {
    const long flags = GraphAttributes::nodeGraphics | GraphAttributes::nodeLabel |
                       GraphAttributes::nodeStyle | GraphAttributes::nodeId |
                       GraphAttributes::edgeGraphics | GraphAttributes::edgeStyle;
    Graph G;
    GraphAttributes GA(G, flags);
    const node u = G.newNode();
    const node v = G.newNode();
    const edge e = G.newEdge(u, v);
    GA.width(u) = 30.0;
    GA.height(u) = 40.0;
    GA.label(u) = "u";
    GA.fillColor(u) = Color(Color::Name::Red);
    GA.strokeColor(u) = Color(Color::Name::Blue);
    GA.idNode(u) = 17;
    GA.strokeType(u) = StrokeType::Dash;
    GA.shape(u) = Shape::Ellipse;
    GA.strokeColor(e) = Color(Color::Name::Green);
    GA.strokeType(e) = StrokeType::Dot;

    GraphCopy GC(G);
    GraphAttributes GCA(GC, flags);
    // This node has no original to read a size from, so it is expected to get 10 by 10.
    const node extra = GC.newNode();
    carryOverGraphAttributes(GA, GC, GCA);

    const node cu = GC.copy(u);
    EXPECT_EQ(GCA.width(cu), 30.0);
    EXPECT_EQ(GCA.height(cu), 40.0);
    EXPECT_EQ(GCA.label(cu), "u");
    EXPECT_EQ(GCA.fillColor(cu), Color(Color::Name::Red));
    EXPECT_EQ(GCA.strokeColor(cu), Color(Color::Name::Blue));
    EXPECT_EQ(GCA.idNode(cu), 17);
    EXPECT_EQ(GCA.strokeType(cu), StrokeType::Dash);
    EXPECT_EQ(GCA.shape(cu), Shape::Ellipse);
    EXPECT_EQ(GCA.width(extra), 10.0);
    EXPECT_EQ(GCA.height(extra), 10.0);
    const edge ce = GC.copy(e);
    EXPECT_EQ(GCA.strokeColor(ce), Color(Color::Name::Green));
    EXPECT_EQ(GCA.strokeType(ce), StrokeType::Dot);
}

} // namespace
