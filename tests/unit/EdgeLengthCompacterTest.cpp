/*
 * Checks how columns and y values become a drawing. The write-out tests hand finished coordinates
 * to assignCoordinates and compare node centres and bend points; the others let compact work out
 * the y values itself. Pitch and spacings are global variables, so each test that depends on them
 * sets them through scope objects that put the old values back. Coordinates are compared exactly,
 * without a tolerance.
 */
#include "EdgeLengthCompacter.h"
#include "../support/TestGraph.h"

#include <ogdf/basic/GraphAttributes.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ogdf;

namespace {

// Node graphics hold the positions and sizes, edge graphics the bends; the tests use both.
const long attributeSet = GraphAttributes::nodeGraphics | GraphAttributes::edgeGraphics;

// Sets boxWidth and boxBoxSpacing (the column pitch 175) for one test.
class PitchScope {
public:
    // The old values are saved in the initializers, before the body overwrites the globals. The
    // pitch is 135 + 40 = 175.
    PitchScope() : m_boxWidth(boxWidth), m_boxBoxSpacing(boxBoxSpacing) {
        boxWidth = 135;
        boxBoxSpacing = 40;
    }
    // Also runs when a test is left early, so later tests find the globals unchanged.
    ~PitchScope() {
        boxWidth = m_boxWidth;
        boxBoxSpacing = m_boxBoxSpacing;
    }

private:
    int m_boxWidth;
    int m_boxBoxSpacing;
};

// Bend points compared exactly (DPoint's own comparison allows for rounding).
using Points = std::vector<std::pair<double, double>>;

Points bendsOf(const GraphAttributes& attributes, edge e) {
    Points points;
    for (const DPoint& p : attributes.bends(e)) {
        points.emplace_back(p.m_x, p.m_y);
    }
    return points;
}

// Edge e from s (top -85, bottom -45) to t (top 0, bottom 20); its source
// segment at y -25, its target segment at y -10.
TEST(EdgeLengthCompacterWriteOut, SixBendPointsPerEdge) {
    PitchScope pitch;
    // y grows downwards, so the source port lies 0.001 below the lower border of s and the target
    // port 0.001 above the upper border of t.
    const double sourcePortY = -45.0 + 0.001;
    const double targetPortY = 0.0 - 0.001;
    // A port's x is 175 * column + offset: 175 - 5 = 170 at the source, 350 + 5 = 355 at the
    // target in column 2. The middle part takes the source port's x if the edge shares the
    // source's column, else the target port's x if it shares that one, else its plain column x,
    // 525 for column 3. With all three in one column the source therefore wins. Points that
    // coincide are kept, so that there are six in every case.
    const struct {
        const char* name;
        int sourceColumn, targetColumn, edgeColumn;
        double sourceOffset, targetOffset;
        Points bends;
    } cases[] = {
        {"middle in the source column",
         1,
         2,
         1,
         -5.0,
         5.0,
         {{170, sourcePortY}, {170, -25}, {170, -25}, {170, -10}, {355, -10}, {355, targetPortY}}},
        {"middle in the target column",
         1,
         2,
         2,
         -5.0,
         5.0,
         {{170, sourcePortY}, {170, -25}, {355, -25}, {355, -10}, {355, -10}, {355, targetPortY}}},
        {"one column for all three",
         1,
         1,
         1,
         -5.0,
         5.0,
         {{170, sourcePortY}, {170, -25}, {170, -25}, {170, -10}, {180, -10}, {180, targetPortY}}},
        {"middle in a column of its own",
         1,
         2,
         3,
         -5.0,
         5.0,
         {{170, sourcePortY}, {170, -25}, {525, -25}, {525, -10}, {355, -10}, {355, targetPortY}}},
        {"negative columns",
         -1,
         -2,
         -3,
         0.0,
         0.0,
         {{-175, sourcePortY},
          {-175, -25},
          {-525, -25},
          {-525, -10},
          {-350, -10},
          {-350, targetPortY}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without super source and super sink, so the graph holds just this edge and its two
        // nodes.
        TestGraph t(2, {{0, 1}}, false);
        const node s = t.nodes[0];
        const node tt = t.nodes[1];
        const edge e = t.edges[0];
        GraphAttributes attributes(t.graph, attributeSet);
        attributes.bends(e).pushBack(DPoint(1, 2)); // read from the input: replaced
        NodeArray<int> nodeColumns(t.graph, 0);
        EdgeArray<int> edgeColumns(t.graph, 0);
        nodeColumns[s] = c.sourceColumn;
        nodeColumns[tt] = c.targetColumn;
        edgeColumns[e] = c.edgeColumn;
        NodeArray<NodeCoordinates> nodeCoordinates(t.graph, NodeCoordinates());
        nodeCoordinates[s] = NodeCoordinates(-85.0, -45.0, 40.0);
        nodeCoordinates[tt] = NodeCoordinates(0.0, 20.0, 20.0);
        EdgeArray<EdgeCoordinates> edgeCoordinates(t.graph, EdgeCoordinates());
        edgeCoordinates[e] = EdgeCoordinates(-25.0, -10.0, c.sourceOffset, c.targetOffset);

        EdgeLengthCompacter().assignCoordinates(t.graph, nodeColumns, edgeColumns, nodeCoordinates,
                                                edgeCoordinates, attributes);
        EXPECT_EQ(bendsOf(attributes, e), c.bends);
        EXPECT_EQ(attributes.x(s), 175.0 * c.sourceColumn);
        // y is the centre of the box: (-85 - 45) / 2 = -65 for s and (0 + 20) / 2 = 10 for t.
        EXPECT_EQ(attributes.y(s), -65.0);
        EXPECT_EQ(attributes.y(tt), 10.0);
    }
}

TEST(EdgeLengthCompacterWriteOut, GraphWithoutEdgesGetsPositionsOnly) {
    PitchScope pitch;
    TestGraph t(2, {}, false);
    GraphAttributes attributes(t.graph, attributeSet);
    NodeArray<int> nodeColumns(t.graph, 0);
    nodeColumns[t.nodes[1]] = -2;
    EdgeArray<int> edgeColumns(t.graph, 0);
    // Both nodes get the same box, which is no conflict as they stand in different columns.
    NodeArray<NodeCoordinates> nodeCoordinates(t.graph, NodeCoordinates(-85.0, -45.0, 40.0));
    EdgeArray<EdgeCoordinates> edgeCoordinates(t.graph, EdgeCoordinates());
    EdgeLengthCompacter().assignCoordinates(t.graph, nodeColumns, edgeColumns, nodeCoordinates,
                                            edgeCoordinates, attributes);
    EXPECT_EQ(attributes.x(t.nodes[0]), 0.0);
    EXPECT_EQ(attributes.x(t.nodes[1]), -350.0);
    EXPECT_EQ(attributes.y(t.nodes[1]), -65.0);
}

// The single input node of height 30 between the super source and the super
// sink (height 0), all in column 0, with the built-in spacings.
TEST(EdgeLengthCompacterCompact, SingleNodeDrawing) {
    // Both scopes save and set boxBoxSpacing. They are destroyed in reverse order, so the pitch
    // scope puts back 40 and the spacing scope then the value from before the test.
    SpacingScope spacings(40, 20, 5, 20);
    PitchScope pitch;
    // The second width is far beyond the pitch of 175, yet the expected values are the same: the
    // width of a box has no influence here.
    for (double width : {10.0, 500.0}) {
        TestGraph t(1, {});
        GraphAttributes attributes(t.graph, attributeSet);
        attributes.height(t.nodes[0]) = 30.0;
        attributes.width(t.nodes[0]) = width;
        // With height 0 the upper border, centre and lower border of an endpoint coincide, so its
        // y is also where its edges attach.
        for (node endpoint : {t.superSource, t.superSink}) {
            attributes.height(endpoint) = 0.0;
            attributes.width(endpoint) = 0.0;
        }
        NodeArray<int> nodeColumns(t.graph, 0);
        EdgeArray<int> edgeColumns(t.graph, 0);
        EdgeLengthCompacter().compact(nodeColumns, edgeColumns, attributes);

        // The super sink lies at 0 and everything else above it. The box of height 30 around -55
        // spans [-70,-40], which leaves 40 to the endpoint on either side, room for an edge
        // segment 20 away from both.
        EXPECT_EQ(attributes.y(t.nodes[0]), -55.0) << width;
        EXPECT_EQ(attributes.y(t.superSink), 0.0);
        EXPECT_EQ(attributes.y(t.superSource), -110.0);
        for (node v : t.graph.nodes) {
            EXPECT_EQ(attributes.x(v), 0.0);
        }
        // Source and target segment share y -90, halfway between -110 and -70, and all columns are
        // 0, so the four inner points coincide. Only the ports differ, each 0.001 outside its box.
        const Points fromSource = {{0, -110 + 0.001}, {0, -90}, {0, -90},
                                   {0, -90},          {0, -90}, {0, -70 - 0.001}};
        EXPECT_EQ(bendsOf(attributes, t.sourceEdges[0]), fromSource);
        const Points intoSink = {{0, -40 + 0.001}, {0, -20}, {0, -20},
                                 {0, -20},         {0, -20}, {0, 0 - 0.001}};
        EXPECT_EQ(bendsOf(attributes, t.sinkEdges[0]), intoSink);
    }
}

// A one-column chain a -> b -> c whose nodes have the given sizes, each as
// width and height (super source and super sink of size 0).
struct ChainDrawing {
    // The endpoints' edges go to a and from c, the only nodes without an in-edge or an out-edge,
    // so the graph has four edges.
    explicit ChainDrawing(const std::vector<double>& sizes)
        : t(3, {{0, 1}, {1, 2}}), attributes(t.graph, attributeSet) {
        // Takes at most three sizes; a fourth would index past the nodes of the chain.
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            attributes.width(t.nodes[i]) = sizes[i];
            attributes.height(t.nodes[i]) = sizes[i];
        }
        NodeArray<int> nodeColumns(t.graph, 0);
        EdgeArray<int> edgeColumns(t.graph, 0);
        EdgeLengthCompacter().compact(nodeColumns, edgeColumns, attributes);
    }

    // The absolute value keeps top above bottom for a negative height: with -30, the plain half
    // would put top 15 below the centre.
    double top(node v) const { return attributes.y(v) - std::fabs(attributes.height(v)) / 2.0; }
    double bottom(node v) const { return attributes.y(v) + std::fabs(attributes.height(v)) / 2.0; }

    // Declared before attributes, which are built on its graph and must be destroyed before it.
    TestGraph t;
    GraphAttributes attributes;
};

// A negative size places the box as its absolute size would: the boxes of
// the chain lie one above the other, apart, and every edge leaves its source
// through the lower border and enters its target through the upper one.
TEST(EdgeLengthCompacterCompact, NegativeSizesPlaceBoxesByTheirAbsoluteSize) {
    SpacingScope spacings(40, 20, 5, 20);
    PitchScope pitch;
    const ChainDrawing signedChain({-20.0, -30.0, -20.0});
    const ChainDrawing absoluteChain({20.0, 30.0, 20.0});
    const std::vector<node>& nodes = signedChain.t.nodes;
    // The same chain with positive sizes is the reference, so no y value has to be written down
    // here.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(signedChain.attributes.y(nodes[i]),
                  absoluteChain.attributes.y(absoluteChain.t.nodes[i]))
            << "node " << i;
    }
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        // Strictly less, so boxes that merely touch fail as well.
        EXPECT_LT(signedChain.bottom(nodes[i]), signedChain.top(nodes[i + 1])) << "node " << i;
    }
    // Covers the edges of the super source and super sink too, not only the two of the chain.
    for (edge e : signedChain.t.graph.edges) {
        const DPolyline& bends = signedChain.attributes.bends(e);
        EXPECT_EQ(bends.front().m_y, signedChain.bottom(e->source()) + 0.001) << e;
        EXPECT_EQ(bends.back().m_y, signedChain.top(e->target()) - 0.001) << e;
    }
}

TEST(EdgeLengthCompacterCompact, ArraysOfAnotherGraphAbort) {
    TestGraph t(1, {});
    Graph other;
    GraphAttributes attributes(t.graph, attributeSet);
    GraphAttributes otherAttributes(other, attributeSet);
    NodeArray<int> nodeColumns(t.graph, 0);
    EdgeArray<int> edgeColumns(t.graph, 0);
    EdgeArray<int> otherEdgeColumns(other, 0);
    // The attributes belong to the same graph as the edge columns, so only the node columns are
    // out of step and the first check has to stop the run. The expected text is a regular
    // expression, hence the escaped parentheses, and contains the number from the message, so it
    // must change together with it.
    EXPECT_DEATH(EdgeLengthCompacter().compact(nodeColumns, otherEdgeColumns, otherAttributes),
                 "EdgeLengthCompacter:87: compact: Assertion "
                 "`nodeColumns.graphOf\\(\\) == edgeColumns.graphOf\\(\\)' failed");
    // Here both column arrays agree, which passes the first check and leaves the mismatch to the
    // second.
    EXPECT_DEATH(EdgeLengthCompacter().compact(nodeColumns, edgeColumns, otherAttributes),
                 "EdgeLengthCompacter:88: compact: Assertion "
                 "`&retVal.constGraph\\(\\) == edgeColumns.graphOf\\(\\)' failed");
}

} // namespace
