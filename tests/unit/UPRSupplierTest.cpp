#include "UPRSupplier.h"
#include "RandomGraphs.h"

#include <ogdf/basic/GraphAttributes.h>
#include <ogdf/basic/basic.h>
#include <ogdf/basic/simple_graph_alg.h>
#include <ogdf/layered/GreedyCycleRemoval.h>
#include <ogdf/upward/UpwardPlanRep.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

int crossingDummies(const ogdf::UpwardPlanRep& upr) {
    int dummies = 0;
    for (ogdf::node v : upr.nodes) {
        dummies += upr.isDummy(v) && v->indeg() == 2 && v->outdeg() == 2 ? 1 : 0;
    }
    return dummies;
}

// Every input node, its super source and super sink: the graph after supply
// has s as its only source and t as its only sink, and the representation
// holds every node and edge of it.
void expectSupplied(ogdf::Graph& G, const ogdf::UpwardPlanRep& upr) {
    const ogdf::node t = G.lastNode();
    const ogdf::node s = t->pred();
    EXPECT_EQ(getSource(G), s);
    EXPECT_EQ(getSink(G), t);
    EXPECT_EQ(&upr.original(), &G);
    for (ogdf::node v : G.nodes) {
        EXPECT_TRUE((v == s) == (v->indeg() == 0)) << "node " << v->index();
        EXPECT_TRUE((v == t) == (v->outdeg() == 0)) << "node " << v->index();
        EXPECT_NE(upr.copy(v), nullptr);
    }
    for (ogdf::edge e : G.edges) {
        EXPECT_FALSE(upr.chain(e).empty());
    }
    EXPECT_TRUE(ogdf::isAcyclic(upr));
}

TEST(UPRSupplier, EmptyGraphGetsTwoLoneNodesAndAnEmptyRepresentation) {
    ogdf::Graph G;
    ogdf::UpwardPlanRep upr;
    UPRSupplier supplier(1, 1, 1);
    supplier.supply(G, upr);
    EXPECT_EQ(G.numberOfNodes(), 2);
    EXPECT_EQ(G.numberOfEdges(), 0);
    EXPECT_EQ(&upr.original(), &G);
    EXPECT_EQ(upr.numberOfNodes(), 0);
    EXPECT_EQ(upr.getSuperSource(), nullptr);
    supplier.revertGraph(G);
    EXPECT_EQ(G.numberOfNodes(), 0);
}

TEST(UPRSupplier, NodeWithoutEdgesIsJoinedToSourceAndSink) {
    ogdf::Graph G;
    const ogdf::node v = G.newNode();
    ogdf::UpwardPlanRep upr;
    UPRSupplier supplier(1, 1, 1);
    supplier.supply(G, upr);
    ASSERT_EQ(G.numberOfEdges(), 2);
    const ogdf::node s = v->succ();
    const ogdf::node t = s->succ();
    EXPECT_EQ(G.firstEdge()->source(), s);
    EXPECT_EQ(G.firstEdge()->target(), v);
    EXPECT_EQ(G.lastEdge()->source(), v);
    EXPECT_EQ(G.lastEdge()->target(), t);
    expectSupplied(G, upr);
    supplier.revertGraph(G);
    EXPECT_EQ(G.numberOfNodes(), 1);
    EXPECT_EQ(G.firstNode(), v);
    EXPECT_EQ(G.numberOfEdges(), 0);
}

TEST(UPRSupplier, RevertGraphDeletesExactlyTheAddedNodesBesideALoopOnlyNode) {
    // A node whose only edge is a loop gets no edge: s and t stay alone.
    ogdf::Graph G;
    const ogdf::node v = G.newNode();
    const ogdf::edge loop = G.newEdge(v, v);
    G.newNode();
    G.newNode();
    UPRSupplier(1, 1, 1).revertGraph(G);
    EXPECT_EQ(G.numberOfNodes(), 1);
    EXPECT_EQ(G.firstNode(), v);
    EXPECT_EQ(G.firstEdge(), loop);
}

TEST(UPRSupplier, GetSourceAndGetSinkFindTheFirstQualifyingNode) {
    ogdf::Graph G;
    EXPECT_EQ(getSource(G), nullptr);
    EXPECT_EQ(getSink(G), nullptr);
    buildGraph(G, 3, {{1, 0}, {0, 2}, {2, 0}});
    EXPECT_EQ(getSource(G), G.firstNode()->succ());
    EXPECT_EQ(getSink(G), nullptr);
}

// A block that is not upward planar makes the planarizer run its modules;
// with runs of 0 or less it must still run once and fill the representation.
TEST(UPRSupplier, EveryRunCountGivesAWholeRepresentation) {
    for (int runs : {-3, 0, 1, 2}) {
        ogdf::setSeed(1);
        ogdf::Graph G;
        // The complete bipartite graph K3,3, directed from one side to the other.
        buildGraph(G, 6, {{0, 3}, {0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}});
        ogdf::UpwardPlanRep upr;
        UPRSupplier(runs, 1, 1).supply(G, upr);
        SCOPED_TRACE(runs);
        expectSupplied(G, upr);
        EXPECT_GE(crossingDummies(upr), 1);
    }
}

TEST(UPRSupplier, CrossingCostsAreBoundedKeepingTheirRatio) {
    const struct {
        int normalCost, sourceSinkCost;
        long long bound;
        CrossingCosts expected;
    } cases[] = {
        {1, 5, 100, {1, 5}},
        {0, 0, 1LL << 40, {0, 0}},
        {INT_MAX, INT_MAX, 1, {INT_MAX, INT_MAX}},
        {INT_MAX, INT_MAX, 100, {21262214, 21262214}},
        {INT_MAX, 1, 100, {21262214, 1}},
        {-INT_MAX, 2, 100, {-21262214, 1}},
        {INT_MIN, INT_MAX, 2, {-715827882, 715827882}},
        {1000, 10, 1LL << 40, {1, 1}},
        {30000, 3000, 1000000, {2142, 214}},
    };
    for (const auto& c : cases) {
        const CrossingCosts got = boundCrossingCosts(c.normalCost, c.sourceSinkCost, c.bound);
        EXPECT_EQ(got.normalCost, c.expected.normalCost) << c.normalCost << " bound " << c.bound;
        EXPECT_EQ(got.sourceSinkCost, c.expected.sourceSinkCost)
            << c.sourceSinkCost << " bound " << c.bound;
        const long long largest =
            std::max(std::llabs(got.normalCost), std::llabs(got.sourceSinkCost));
        EXPECT_TRUE(largest <= 1 || largest * c.bound <= INT_MAX) << "bound " << c.bound;
    }
}

TEST(UPRSupplier, LargestCostsCannotWrapTheCrossingCounter) {
    const auto planarize = [](int normalCost, int sourceSinkCost, ogdf::UpwardPlanRep& upr,
                              ogdf::Graph& G) {
        ogdf::setSeed(1);
        buildGraph(G, 6, {{0, 3}, {0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}});
        UPRSupplier(2, normalCost, sourceSinkCost).supply(G, upr);
    };
    ogdf::Graph unitGraph;
    ogdf::UpwardPlanRep unit;
    planarize(1, 1, unit, unitGraph);
    ogdf::Graph largestGraph;
    ogdf::UpwardPlanRep largest;
    planarize(INT_MAX, INT_MAX, largest, largestGraph);
    expectSupplied(largestGraph, largest);
    // Every crossing is counted at the one scaled cost of both kinds of edge.
    const long long m = largestGraph.numberOfEdges();
    const int scaled = boundCrossingCosts(INT_MAX, INT_MAX, m * m).normalCost;
    EXPECT_EQ(largest.numberOfCrossings(), crossingDummies(largest) * scaled);
    EXPECT_EQ(crossingDummies(largest), crossingDummies(unit));
}

// Negative crossing costs once lured the inserter's path search into coming
// back into a face it had left, a path along which the insertion corrupts the
// representation; the searches now take them as 1.
TEST(UPRSupplier, NegativeCostsGiveOnlyInsertablePaths) {
    ogdf::setSeed(1);
    ogdf::Graph G;
    buildGraph(G, 16,
               {{6, 7},   {7, 3},  {8, 10}, {8, 3},  {10, 0}, {15, 1}, {11, 12}, {12, 8}, {13, 8},
                {15, 4},  {0, 6},  {1, 13}, {2, 13}, {4, 9},  {15, 0}, {7, 8},   {8, 10}, {0, 12},
                {10, 13}, {8, 15}, {4, 0},  {6, 1},  {13, 2}, {13, 4}, {9, 15}});
    ogdf::List<ogdf::edge> reversed;
    ogdf::GreedyCycleRemoval().call(G, reversed);
    for (ogdf::edge e : reversed) {
        G.reverseEdge(e);
    }
    ogdf::UpwardPlanRep upr;
    UPRSupplier(3, 46, INT_MIN).supply(G, upr);
    expectSupplied(G, upr);
}

std::vector<std::pair<double, double>> pointsOf(const ogdf::DPolyline& bends) {
    std::vector<std::pair<double, double>> points;
    for (const ogdf::DPoint& p : bends) {
        points.push_back({p.m_x, p.m_y});
    }
    return points;
}

// An edge split once in a drawn representation is joined again: the entering
// part loses its last point, and the leaving part's points follow, its first
// two moved to the x of the point that is then last.
TEST(UPRSupplier, RevertUPRJoinsTheBendsOfASplitEdge) {
    ogdf::Graph G;
    buildGraph(G, 2, {{0, 1}});
    UPRSupplier supplier(1, 1, 1);
    ogdf::UpwardPlanRep upr;
    supplier.supply(G, upr);
    ASSERT_EQ(upr.chain(G.firstEdge()).size(), 1);
    const ogdf::edge entering = upr.chain(G.firstEdge()).front();
    const ogdf::edge leaving = upr.split(entering);
    ogdf::GraphAttributes uga(upr, ogdf::GraphAttributes::nodeGraphics |
                                       ogdf::GraphAttributes::edgeGraphics);
    for (const auto& [x, y] : {std::make_pair(1.0, 1.0), {2.0, 2.0}, {3.0, 3.0}}) {
        uga.bends(entering).pushBack(ogdf::DPoint(x, y));
    }
    for (const auto& [x, y] : {std::make_pair(10.0, 4.0), {11.0, 5.0}, {12.0, 6.0}, {13.0, 7.0}}) {
        uga.bends(leaving).pushBack(ogdf::DPoint(x, y));
    }

    supplier.revertUPR(upr, uga);

    ASSERT_EQ(upr.chain(G.firstEdge()).size(), 1);
    const std::vector<std::pair<double, double>> joined = {{1, 1}, {2, 2},  {2, 4},
                                                           {2, 5}, {12, 6}, {13, 7}};
    EXPECT_EQ(pointsOf(uga.bends(upr.chain(G.firstEdge()).front())), joined)
        << "the bends of the joined edge";
}

} // namespace
