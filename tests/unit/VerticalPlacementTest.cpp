/*
 * Checks how VerticalEdgeLengthCompacter turns given node and edge columns into y coordinates,
 * from the limit of a single edge up to a whole drawing. Y grows downward and groups stack upward
 * from 0, so a higher position is a smaller number and a limit is the largest y still allowed. A
 * test fills columns and heights into a Placement, then runs compact on the whole graph or places
 * groups one at a time, lowest first. Placed groups leave their nodes and edge segments in the
 * column records, which push later groups up, so the order of the calls decides the result. The
 * expected numbers follow from the spacings in force during the call.
 */
#include "../support/TestGraph.h"
#include "VerticalEdgeLengthCompacter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>

using namespace ogdf;
using ColumnState = VerticalEdgeLengthCompacter::ColumnState;
using ColumnStates = VerticalEdgeLengthCompacter::ColumnStates;

namespace {

// A graph with its columns and coordinate arrays, placed group by group.
struct Placement {
    // Every column starts at 0, so a test sets only those that differ. The arrays are built on
    // t.graph and t is kept by reference, so the TestGraph has to outlive the Placement.
    explicit Placement(TestGraph& t)
        : t(t), nodeColumns(t.graph, 0), edgeColumns(t.graph, 0),
          nodeCoordinates(t.graph, NodeCoordinates()), edgeCoordinates(t.graph, EdgeCoordinates()) {
    }

    // The records in columns carry over from call to call: a later group lands above an earlier
    // one where their columns meet. Lower groups therefore have to be placed first, and a new
    // Placement starts from an empty drawing.
    void place(const NodeGroup& group) {
        compacter.position(&group, columns, nodeColumns, edgeColumns, nodeCoordinates,
                           edgeCoordinates);
    }

    // A column without a record and a column whose record has no edge set both give an empty
    // vector. A test that must tell them apart asks the record itself.
    std::vector<edge> edgesIn(int column) const {
        const auto it = columns.find(column);
        return it == columns.end() || !it->second.edges ? std::vector<edge>{} : *it->second.edges;
    }

    TestGraph& t;
    NodeArray<int> nodeColumns;
    EdgeArray<int> edgeColumns;
    NodeArray<NodeCoordinates> nodeCoordinates;
    EdgeArray<EdgeCoordinates> edgeCoordinates;
    ColumnStates columns;
    VerticalEdgeLengthCompacter compacter;
};

// A missing column gives a default record, which sets no limit beyond y 0. It is static so that
// the returned reference stays valid; a found record is a reference into columns and lasts only as
// long as that map.
const ColumnState& stateOf(const ColumnStates& columns, int column) {
    static const ColumnState unrecorded;
    const auto it = columns.find(column);
    return it == columns.end() ? unrecorded : it->second;
}

class VerticalPlacement : public ::testing::Test {
protected:
    // The first three values are the box to box, edge to box and edge to edge distances. As a
    // fixture member the scope covers the whole test body, so the numbers expected below all build
    // on 40, 20 and 5.
    SpacingScope spacings{40, 20, 5, 20};
};

TEST_F(VerticalPlacement, SingleNodeBetweenSuperSourceAndSink) {
    TestGraph t(1, {});
    Placement p(t);
    p.nodeCoordinates[t.nodes[0]].height = 30.0;
    p.compacter.compact(t.graph, p.nodeColumns, p.edgeColumns, p.nodeCoordinates,
                        p.edgeCoordinates);

    // From the bottom up: the sink sits on 0, the node's bottom is 0 - 40 and its top -40 - 30 =
    // -70, and the source follows at -70 - 40 = -110.
    const struct {
        node v;
        double topY, bottomY;
    } nodes[] = {
        {t.superSink, 0.0, 0.0}, {t.nodes[0], -70.0, -40.0}, {t.superSource, -110.0, -110.0}};
    for (const auto& n : nodes) {
        EXPECT_EQ(p.nodeCoordinates[n.v].topY, n.topY) << n.v;
        EXPECT_EQ(p.nodeCoordinates[n.v].bottomY, n.bottomY) << n.v;
    }
    // Each segment lies 20 from the box at either end of its edge, for example -40 + 20 = 0 - 20 =
    // -20. Both ends get the same y, so the edge has no step.
    const struct {
        edge e;
        double segmentY;
    } edges[] = {{t.sinkEdges[0], -20.0}, {t.sourceEdges[0], -90.0}};
    for (const auto& e : edges) {
        const EdgeCoordinates& c = p.edgeCoordinates[e.e];
        EXPECT_EQ(c.sourceSegmentY, e.segmentY) << e.e;
        EXPECT_EQ(c.targetSegmentY, e.segmentY) << e.e;
        EXPECT_EQ(c.sourcePortOffset, 0.0);
        EXPECT_EQ(c.targetPortOffset, 0.0);
    }
}

TEST_F(VerticalPlacement, FirstGroupSitsOnZero) {
    TestGraph t(2, {}, false);
    Placement p(t);
    // Members of a group share one bottom line, so they need different columns to stand side by
    // side. Node 1 keeps height 0, which is why its top is expected at 0 as well.
    p.nodeColumns[t.nodes[1]] = 1;
    p.nodeCoordinates[t.nodes[0]].height = 25.0;
    p.place({t.nodes[0], t.nodes[1]});
    EXPECT_EQ(p.nodeCoordinates[t.nodes[0]].bottomY, 0.0);
    EXPECT_EQ(p.nodeCoordinates[t.nodes[0]].topY, -25.0);
    EXPECT_EQ(p.nodeCoordinates[t.nodes[1]].topY, 0.0);
    EXPECT_EQ(p.columns[1].node, t.nodes[1]);
}

// A node v in column 0 with out-edges into the given columns, placed alone
// on an empty drawing; its targets are not placed.
struct OutEdgeCase {
    const char* name;
    std::vector<int> columns;
    // The node rises until its deepest side segment lies on 0: 20 for the first level plus 5 for
    // each further one on the fuller side. Three edges on the left give -(20 + 2 * 5) = -30. An
    // edge in the node's own column does not lift it.
    double bottom;
    std::vector<double> segmentY; // per edge, in the order of columns
    std::vector<double> portOffset;
    std::map<int, int> recorded; // column -> the edge (index) it records
};

TEST_F(VerticalPlacement, OutEdgeLevelsAndPorts) {
    // Levels count from the outermost edge inwards. In "four" the edge to column -2 runs at -25 +
    // 20 = -5 and the one to -1 a step deeper at 0, while its port lies 5 further right, so the
    // two do not cross.
    const OutEdgeCase cases[] = {
        {"own column only", {0}, 0.0, {20.0}, {0.0}, {}},
        {"three", {-1, 0, 1}, -20.0, {0.0, 0.0, 0.0}, {-5.0, 0.0, 5.0}, {{-1, 0}, {0, 2}, {1, 2}}},
        {"four",
         {-2, -1, 0, 1},
         -25.0,
         {-5.0, 0.0, -5.0, -5.0},
         {-10.0, -5.0, 0.0, 5.0},
         {{-2, 0}, {-1, 0}, {0, 3}, {1, 3}}},
        {"six",
         {-3, -2, -1, 0, 1, 2},
         -30.0,
         {-10.0, -5.0, 0.0, -10.0, -5.0, -10.0},
         {-15.0, -10.0, -5.0, 0.0, 5.0, 10.0},
         {{-3, 0}, {-2, 0}, {-1, 0}, {0, 5}, {1, 5}, {2, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.columns.size());
        std::vector<std::pair<int, int>> edges;
        for (int i = 0; i < n; ++i) {
            // Edge i runs from node 0 to node i + 1, so one index serves the edge, its target and
            // the expected values.
            edges.emplace_back(0, i + 1);
        }
        TestGraph t(n + 1, edges, false);
        Placement p(t);
        for (int i = 0; i < n; ++i) {
            p.edgeColumns[t.edges[i]] = c.columns[i];
            p.nodeColumns[t.nodes[i + 1]] = c.columns[i];
        }
        p.place({t.nodes[0]});
        EXPECT_EQ(p.nodeCoordinates[t.nodes[0]].bottomY, c.bottom);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(p.edgeCoordinates[t.edges[i]].sourceSegmentY, c.segmentY[i]) << i;
            EXPECT_EQ(p.edgeCoordinates[t.edges[i]].sourcePortOffset, c.portOffset[i]) << i;
        }
        for (const auto& [column, index] : c.recorded) {
            // Exactly one edge is recorded per column: the outermost one of its side, which passes
            // over the inner columns and is the highest segment there. The node's own column is
            // expected to hold the outermost edge of the right side.
            EXPECT_EQ(p.edgesIn(column), std::vector<edge>{t.edges[index]}) << column;
            EXPECT_EQ(p.columns[column].edgesY, c.segmentY[index]) << column;
        }
        // Without side edges the own column records the node alone. The edge set must be absent
        // here, not merely empty, which edgesIn could not show.
        if (c.recorded.empty()) {
            EXPECT_TRUE(p.columns.at(0).node == t.nodes[0]);
            EXPECT_FALSE(p.columns.at(0).edges.has_value());
        }
    }
}

// With a node recorded in column 0 the node limit dominates and shows the
// extra room that deeper out-edge levels take (boxBoxSpacing 100).
TEST(VerticalGroupLimit, ExtraRoomForDeeperLevels) {
    // A box distance of 100 makes the node limit -100 - 100 = -200, far above the limit that the
    // edge columns, all without a record, could set. Only the extra room can then change the
    // result.
    SpacingScope spacings(100, 20, 5, 20);
    const struct {
        const char* sides;
        std::vector<int> columns;
        double limit;
    } cases[] = {
        {"own column only", {0}, -200.0},
        {"one left", {-1, 0}, -200.0},
        {"two left, one right", {-2, -1, 0, 1}, -205.0},
        {"three left, two right", {-3, -2, -1, 0, 1, 2}, -210.0},
        {"three right", {0, 1, 2, 3}, -210.0},
        {"one left, three right", {-1, 0, 1, 2, 3}, -210.0},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.columns.size());
        std::vector<std::pair<int, int>> edges;
        for (int i = 0; i < n; ++i) {
            edges.emplace_back(0, i + 1);
        }
        TestGraph t(n + 2, edges, false);
        Placement p(t);
        for (int i = 0; i < n; ++i) {
            p.edgeColumns[t.edges[i]] = c.columns[i];
        }
        // The last node has no edges and serves only as the box recorded below the group. Nothing
        // is placed, as the limit is computed from the records alone.
        p.columns[0].node = t.nodes[n + 1];
        p.columns[0].nodeY = -100.0;
        const NodeGroup group{t.nodes[0]};
        // The extra room is 5 for each level after the first on the side with more edges. With
        // three on the left and two on the right this is 2 * 5, so -200 becomes -210; edges in the
        // own column do not count.
        EXPECT_EQ(p.compacter.computeMaxY(&group, p.columns, p.nodeColumns, p.edgeColumns), c.limit)
            << c.sides << ": the deeper levels of the fuller side";
    }
}

// Edge e from node 0 to node 1; the other edges of a recorded set are built
// around it.
TEST(VerticalLimits, EdgeAndNodeLimits) {
    SpacingScope spacings(40, 20, 5, 20);
    TestGraph t(6, {{0, 1}, {0, 2}, {3, 1}, {4, 5}, {0, 1}}, false);
    const edge e = t.edges[0];
    const edge sameSource = t.edges[1];
    const edge sameTarget = t.edges[2];
    const edge unrelated = t.edges[3];
    const edge parallel = t.edges[4];
    const node other = t.nodes[5];
    const struct {
        const char* name;
        // The fields are given in the order edge set, node, y of the edges, y of the node.
        ColumnState state;
        // The smallest of all limits wins, and 0 is the upper bound even when the recorded y is
        // 30. From edges at -30, e may share the segment if the others have its source, needs 5
        // more if one has only its target, and 20 more if one shares neither end. A node stays 20
        // above the edges and 40 above a recorded node.
        double edgeLimit, nodeLimit;
    } cases[] = {
        {"nothing recorded", {}, 0.0, 0.0},
        {"empty set", {std::vector<edge>{}, nullptr, -30.0, 0.0}, -30.0, -50.0},
        {"empty set above zero", {std::vector<edge>{}, nullptr, 30.0, 0.0}, 0.0, 0.0},
        {"e itself", {std::vector<edge>{e, unrelated}, nullptr, -30.0, 0.0}, -30.0, -50.0},
        {"same source",
         {std::vector<edge>{sameSource, parallel}, nullptr, -30.0, 0.0},
         -30.0,
         -50.0},
        {"same target", {std::vector<edge>{sameTarget}, nullptr, -30.0, 0.0}, -35.0, -50.0},
        {"source and target",
         {std::vector<edge>{sameSource, sameTarget}, nullptr, -30.0, 0.0},
         -35.0,
         -50.0},
        {"unrelated",
         {std::vector<edge>{sameSource, unrelated}, nullptr, -30.0, 0.0},
         -50.0,
         -50.0},
        {"node only", {std::nullopt, other, 0.0, -100.0}, -120.0, -140.0},
        {"emptied set and node", {std::vector<edge>{}, other, -10.0, -100.0}, -120.0, -140.0},
        {"emptied set above node", {std::vector<edge>{}, other, -200.0, -100.0}, -200.0, -220.0},
    };
    VerticalEdgeLengthCompacter compacter;
    for (const auto& c : cases) {
        EXPECT_EQ(compacter.computeMaxY(e, c.state), c.edgeLimit) << c.name;
        EXPECT_EQ(compacter.computeMaxY(t.nodes[0], c.state), c.nodeLimit) << c.name;
    }
}

// Below a node in the same column the box gap is at least twice
// edgeBoxSpacing, so that the straight edge between the two never doubles
// back, whatever boxBoxSpacing says.
TEST(VerticalLimits, NodeBelowKeepsTwiceTheEdgeBoxSpacing) {
    TestGraph t(1, {}, false);
    const ColumnState nodeBelow{std::nullopt, t.nodes[0], 0.0, -100.0};
    const struct {
        int boxBox, edgeBox;
        // The gap is the larger of boxBox and twice edgeBox: with 30 and 20 it is 40, giving -140.
        // With 0 and -5 the doubled value is -10, so the gap stays 0.
        double nodeLimit;
    } cases[] = {{40, 20, -140.0}, {30, 20, -140.0}, {100, 20, -200.0}, {0, -5, -100.0}};
    // One compacter serves all cases although the spacings change in the loop, so they have to be
    // read at each call and not stored when it is built.
    VerticalEdgeLengthCompacter compacter;
    for (const auto& c : cases) {
        SpacingScope spacings(c.boxBox, c.edgeBox, 5, 20);
        EXPECT_EQ(compacter.computeMaxY(t.nodes[0], nodeBelow), c.nodeLimit)
            << c.boxBox << " " << c.edgeBox;
    }
}

// Node v in column 0 of height 10 with a left in-edge e from column -2 and a
// right in-edge f from column 2; their sources are not placed. What columns
// -1 held before decides where e goes and what the columns record.
TEST_F(VerticalPlacement, InPassUpdates) {
    enum Recorded { none, unrelatedAt50, sameSourceAt50 };
    // Edge e normally lies 20 above v's top at -10, so at -30. An unrelated segment at -50 in
    // column -1 pushes it to -50 - 20 = -70, while one from its own source lets it join at -50.
    // Edge f never crosses column -1 and stays at -30.
    const struct {
        const char* name;
        Recorded columnMinusOne;
        double eY, fY;
        std::vector<int> columnMinusOneEdges; // indices into t.edges
        std::vector<int> columnZeroEdges;
    } cases[] = {
        {"nothing recorded", none, -30.0, -30.0, {0}, {0, 1}},
        {"higher unrelated segment", unrelatedAt50, -70.0, -30.0, {0}, {0}},
        {"higher segment from e's source", sameSourceAt50, -50.0, -30.0, {3, 0}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // v, u1 (source of e), u2 (source of f), x, y; edges e, f, g = x -> y,
        // h = u1 -> y.
        TestGraph t(5, {{1, 0}, {2, 0}, {3, 4}, {1, 4}}, false);
        Placement p(t);
        const node v = t.nodes[0];
        p.nodeCoordinates[v].height = 10.0;
        p.nodeColumns[t.nodes[1]] = p.edgeColumns[t.edges[0]] = -2;
        p.nodeColumns[t.nodes[2]] = p.edgeColumns[t.edges[1]] = 2;
        if (c.columnMinusOne != none) {
            const edge recorded = c.columnMinusOne == unrelatedAt50 ? t.edges[2] : t.edges[3];
            // The record is written by hand as if an earlier group had left it, so no other node
            // has to be placed.
            p.columns[-1] = ColumnState{std::vector<edge>{recorded}, nullptr, -50.0, 0.0};
        }
        p.place({v});
        EXPECT_EQ(p.nodeCoordinates[v].topY, -10.0);
        EXPECT_EQ(p.edgeCoordinates[t.edges[0]].targetSegmentY, c.eY);
        EXPECT_EQ(p.edgeCoordinates[t.edges[1]].targetSegmentY, c.fY);
        // With two in-edges and none in v's own column the ports are -5 and 0, so they are not
        // centred on the node.
        EXPECT_EQ(p.edgeCoordinates[t.edges[0]].targetPortOffset, -5.0);
        EXPECT_EQ(p.edgeCoordinates[t.edges[1]].targetPortOffset, 0.0);
        std::vector<edge> minusOne;
        for (int i : c.columnMinusOneEdges) {
            minusOne.push_back(t.edges[i]);
        }
        std::vector<edge> zero;
        for (int i : c.columnZeroEdges) {
            zero.push_back(t.edges[i]);
        }
        // The order inside the set counts too: where e joins h, the edge recorded earlier comes
        // first.
        EXPECT_EQ(p.edgesIn(-1), minusOne);
        EXPECT_EQ(p.columns[-1].edgesY, c.eY);
        EXPECT_EQ(p.edgesIn(-2), std::vector<edge>{t.edges[0]});
        // Both edges end at column 0. At equal height it records both, otherwise e alone, as e is
        // then the higher one; so the y of this column is e's in every case.
        EXPECT_EQ(p.edgesIn(0), zero);
        EXPECT_EQ(p.columns[0].edgesY, c.eY);
        EXPECT_EQ(p.edgesIn(2), std::vector<edge>{t.edges[1]});
        EXPECT_EQ(p.columns[2].edgesY, c.fY);
        EXPECT_EQ(p.columns[0].node, v);
    }
}

// Group {A, B}: A in column 0 gets its in-edge from the right (column 2)
// recorded at y -50; B in column 2 then sends its outermost out-edge left
// (column 1) at y 0. The columns keep the higher in-edge segment, so a node
// placed in column 1 afterwards stays above it.
TEST_F(VerticalPlacement, OutermostOutEdgeKeepsAHigherSegmentOfTheGroup) {
    // A, B, source of A's in-edge, target of B's out-edge, X.
    TestGraph t(5, {{2, 0}, {1, 3}}, false);
    Placement p(t);
    const node a = t.nodes[0];
    const node b = t.nodes[1];
    const node x = t.nodes[4];
    const edge inEdge = t.edges[0];
    const edge outEdge = t.edges[1];
    p.nodeColumns[b] = 2;
    p.nodeColumns[x] = 1;
    p.edgeColumns[inEdge] = 2;
    p.edgeColumns[outEdge] = 1;
    p.nodeCoordinates[a].height = p.nodeCoordinates[b].height = 10.0;
    p.nodeCoordinates[x].height = 40.0;

    p.place({a, b});
    // A has no out-edge, yet it is lifted to -20 with B, whose out-edge needs 20 of room above 0.
    // A's top is then -30 and its in-edge runs at -30 - 20 = -50.
    EXPECT_EQ(p.nodeCoordinates[a].bottomY, -20.0);
    EXPECT_EQ(p.edgeCoordinates[inEdge].targetSegmentY, -50.0);
    EXPECT_EQ(p.edgeCoordinates[outEdge].sourceSegmentY, 0.0);
    for (int column : {0, 1, 2}) {
        EXPECT_EQ(p.edgesIn(column), std::vector<edge>{inEdge}) << column;
        EXPECT_EQ(p.columns[column].edgesY, -50.0) << column;
    }
    p.place({x});
    // X has to clear the in-edge, not the out-edge: -50 - 20 = -70. Had column 1 kept the out-edge
    // at 0, X would end at -20 and cover the in-edge.
    EXPECT_EQ(p.nodeCoordinates[x].bottomY, -70.0);
}

// In-edges of different sources would have to lie 5 apart. These two leave the same node, so they
// may overlap, and column -1, which both reach, lists the outer one first.
TEST_F(VerticalPlacement, ParallelEdgesFromOneSourceShareASegment) {
    TestGraph t(2, {{1, 0}, {1, 0}}, false);
    Placement p(t);
    p.edgeColumns[t.edges[0]] = -2;
    p.edgeColumns[t.edges[1]] = -1;
    p.place({t.nodes[0]});
    EXPECT_EQ(p.edgeCoordinates[t.edges[0]].targetSegmentY, -20.0);
    EXPECT_EQ(p.edgeCoordinates[t.edges[1]].targetSegmentY, -20.0);
    EXPECT_EQ(p.edgesIn(-1), (std::vector<edge>{t.edges[0], t.edges[1]}));
}

TEST_F(VerticalPlacement, OwnColumnInEdgeJoinsTheSetAtTheOldY) {
    TestGraph t(1, {});
    Placement p(t);
    p.place({t.superSink});
    const edge e = t.sinkEdges[0];
    EXPECT_EQ(p.edgesIn(0), std::vector<edge>{e});
    // The edge joins the record without raising its y: the segment lies at -20 but the column
    // keeps 0. In-edges from the side, by contrast, move the recorded y to their own.
    EXPECT_EQ(p.columns[0].edgesY, 0.0);
    EXPECT_EQ(p.edgeCoordinates[e].targetSegmentY, -20.0);
}

// Spacings of every sign and size go through the same formulas; the wide
// products stay exact where an int product would overflow.
TEST(VerticalPlacementSpacings, ExtremeSpacingsStayFinite) {
    // The same value goes into all four spacings, so zero, a negative one and both ends of the int
    // range each pass through every formula together.
    const int values[] = {0, -5, INT_MAX, INT_MIN};
    for (int value : values) {
        SpacingScope spacings(value, value, value, value);
        TestGraph t(4, {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}});
        Placement p(t);
        const int columns[] = {0, -1, 1, 0};
        for (int i = 0; i < 4; ++i) {
            p.nodeColumns[t.nodes[i]] = columns[i];
        }
        for (edge e : t.graph.edges) {
            const int sourceColumn = p.nodeColumns[e->source()];
            // An edge takes the column of its source, or that of its target if the source stands
            // in column 0. The edges 0 -> 1, 0 -> 2 and 0 -> 3 thus get the columns -1, 1 and 0.
            p.edgeColumns[e] = sourceColumn != 0 ? sourceColumn : p.nodeColumns[e->target()];
        }
        p.compacter.compact(t.graph, p.nodeColumns, p.edgeColumns, p.nodeCoordinates,
                            p.edgeCoordinates);
        for (edge e : t.graph.edges) {
            const EdgeCoordinates& c = p.edgeCoordinates[e];
            EXPECT_TRUE(std::isfinite(c.sourceSegmentY) && std::isfinite(c.targetSegmentY))
                << value;
        }
        for (node v : t.graph.nodes) {
            EXPECT_TRUE(std::isfinite(p.nodeCoordinates[v].bottomY)) << value;
        }
        // Node 0 has out-edges into columns -1, 0 and 1: ports at -1, 0 and +1
        // times the spacing, formed without wrapping.
        EXPECT_EQ(p.edgeCoordinates[t.edges[0]].sourcePortOffset, -static_cast<double>(value));
        // Both expected offsets are converted to double before use: negating INT_MIN as an int
        // would overflow, while as a double it gives 2147483648.
        EXPECT_EQ(p.edgeCoordinates[t.edges[1]].sourcePortOffset, static_cast<double>(value));
    }
}

} // namespace

namespace {

// Out-edges (or in-edges) of one side of v from the outermost inwards.
std::vector<edge> sideEdges(node v, bool outgoing, bool left, const NodeArray<int>& nodeColumns,
                            const EdgeArray<int>& edgeColumns) {
    std::vector<edge> edges;
    for (adjEntry adj : v->adjEntries) {
        const edge e = adj->theEdge();
        const int column = edgeColumns[e];
        // Both comparisons are strict, so an edge in v's own column belongs to neither side.
        if ((outgoing ? e->source() : e->target()) == v &&
            (left ? column < nodeColumns[v] : column > nodeColumns[v])) {
            edges.push_back(e);
        }
    }
    // The sort does not keep the order of equal columns, so the result is fixed only if the edges
    // of a side have different columns.
    std::sort(edges.begin(), edges.end(), [&](edge a, edge b) {
        return left ? edgeColumns[a] < edgeColumns[b] : edgeColumns[a] > edgeColumns[b];
    });
    return edges;
}

// What every placement keeps, checked group by group on random graphs with
// random columns that keep each node's out-edges and in-edges apart.
TEST_F(VerticalPlacement, PlacementKeepsItsPromises) {
    // The seed is fixed, but the standard leaves the results of distributions and shuffle to the
    // library, so the graphs may differ between platforms. The checks below therefore state rules
    // and no fixed coordinates.
    std::mt19937 random(5);
    for (int round = 0; round < 40; ++round) {
        const int n = 2 + round % 11;
        std::vector<std::pair<int, int>> pairs;
        std::uniform_int_distribution<int> pick(0, n - 1);
        for (int i = 0; i < 2 * n; ++i) {
            const int a = pick(random);
            const int b = pick(random);
            if (a != b) {
                // Every edge runs from the lower to the higher index, which keeps the graph
                // acyclic; equal picks are dropped, as they would be self-loops. Parallel edges
                // can occur and are wanted for the case of a shared source.
                pairs.emplace_back(std::min(a, b), std::max(a, b));
            }
        }
        TestGraph t(n, pairs);
        Placement p(t);
        VerticalEdgeLengthCompacter& c = p.compacter;
        NodeBitMatrix transitiveHull;
        NodeBitMatrix directHull;
        NodeArray<NodeGroup*> nodeGroups;
        GroupStore groups;
        List<NodeGroup*> groupOrder;
        // Each of these steps needs the result of the one before. They are called one by one
        // instead of compact, so that the columns can be set per group and each placement checked
        // on its own.
        c.computeTransitiveHull(t.graph, transitiveHull);
        c.computeDirectHull(t.graph, transitiveHull, directHull);
        c.computeGroups(t.graph, transitiveHull, directHull, nodeGroups, groups);
        c.computeGroupOrder(t.graph, nodeGroups, groups, groupOrder);

        // The members of a group in distinct columns, as the shape stage
        // puts them.
        std::uniform_int_distribution<int> shift(-4, 4);
        std::uniform_int_distribution<int> height(0, 30);
        for (const NodeGroup* group : groupOrder) {
            const int first = shift(random);
            for (std::size_t i = 0; i < group->size(); ++i) {
                // Consecutive columns from a random start keep the members apart, while the small
                // range of starts makes different groups meet in the same columns often.
                p.nodeColumns[(*group)[i]] = first + static_cast<int>(i);
                p.nodeCoordinates[(*group)[i]].height = height(random);
            }
        }
        // Edge columns distinct throughout, so no two edges of a node share one.
        std::vector<int> edgeColumnValues;
        for (int value = -30; value <= 30; ++value) {
            edgeColumnValues.push_back(value);
        }
        std::shuffle(edgeColumnValues.begin(), edgeColumnValues.end(), random);
        std::size_t next = 0;
        for (edge e : t.graph.edges) {
            // The index is not checked, so the 61 values have to suffice for all edges: at most 24
            // drawn pairs and those that TestGraph adds at the super source and sink. More nodes
            // would need a wider range.
            p.edgeColumns[e] = edgeColumnValues[next++];
        }

        for (const NodeGroup* group : groupOrder) {
            // A copy is needed because placing the group writes its own nodes and edges into the
            // records, and the limits have to be checked against what lay below it.
            const ColumnStates before = p.columns;
            p.place(*group);
            for (node v : *group) {
                SCOPED_TRACE(testing::Message() << "round " << round << ", node " << v);
                const int cv = p.nodeColumns[v];
                const double bottom = p.nodeCoordinates[v].bottomY;
                const ColumnState& own = stateOf(before, cv);
                if (own.node != nullptr) {
                    EXPECT_LE(bottom, own.nodeY - boxBoxSpacing);
                }
                if (own.edges) {
                    EXPECT_LE(bottom, own.edgesY - edgeBoxSpacing);
                }
                for (bool left : {true, false}) {
                    const auto outEdges = sideEdges(v, true, left, p.nodeColumns, p.edgeColumns);
                    for (std::size_t k = 0; k < outEdges.size(); ++k) {
                        const EdgeCoordinates& e = p.edgeCoordinates[outEdges[k]];
                        // An exact value, with k counted from the outermost edge: for a bottom of
                        // -30 the levels are -10, -5 and 0. EXPECT_EQ on doubles works here
                        // because all coordinates are small whole numbers.
                        EXPECT_EQ(e.sourceSegmentY, bottom + edgeBoxSpacing + 5.0 * k);
                        if (k > 0) {
                            const double step = e.sourcePortOffset -
                                                p.edgeCoordinates[outEdges[k - 1]].sourcePortOffset;
                            // Going inwards, the ports move towards the middle: to the right on
                            // the left side and to the left on the right side.
                            EXPECT_EQ(step, left ? 5.0 : -5.0);
                        }
                        const int ce = p.edgeColumns[outEdges[k]];
                        // The segment runs from the node's column to that of the edge, so it has
                        // to respect the record of every column on the way, both ends included.
                        for (int col = std::min(ce, cv); col <= std::max(ce, cv); ++col) {
                            EXPECT_LE(e.sourceSegmentY,
                                      c.computeMaxY(outEdges[k], stateOf(before, col)));
                        }
                    }
                    const auto inEdges = sideEdges(v, false, left, p.nodeColumns, p.edgeColumns);
                    for (std::size_t k = 0; k < inEdges.size(); ++k) {
                        const double y = p.edgeCoordinates[inEdges[k]].targetSegmentY;
                        // Only a bound, unlike for out-edges: segments recorded earlier may push
                        // an in-edge further up than the 20 above the box.
                        EXPECT_LE(y, p.nodeCoordinates[v].topY - edgeBoxSpacing);
                        if (k > 0) {
                            const bool sameSource =
                                inEdges[k]->source() == inEdges[k - 1]->source();
                            const double previous =
                                p.edgeCoordinates[inEdges[k - 1]].targetSegmentY;
                            // Inner in-edges lie above outer ones by at least the edge distance;
                            // only neighbours from the same source may share a y.
                            EXPECT_LE(y, previous - (sameSource ? 0.0 : edgeEdgeSpacing));
                        }
                    }
                }
            }
        }
    }
}

} // namespace
