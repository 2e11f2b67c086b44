#include "UnrepresentedEdges.h"
#include "RandomGraphs.h"

#include <ogdf/upward/UpwardPlanRep.h>

#include <gtest/gtest.h>

namespace {

// A chain a -> b -> c with a second edge a -> c whose copy is taken out of
// the representation, as when the edge inserter finds no path for it.
struct ChainWithLostEdge : testing::Test {
    ogdf::Graph G;
    std::vector<ogdf::edge> edges = buildGraph(G, 3, {{0, 1}, {1, 2}, {0, 2}});
    ogdf::UpwardPlanRep representation;

    void SetUp() override {
        representation.setOriginalGraph(&G);
        for (ogdf::node v : G.nodes) {
            representation.newNode(v);
        }
        for (ogdf::edge e : {edges[0], edges[1]}) {
            representation.newEdge(e);
        }
    }
};

TEST_F(ChainWithLostEdge, LostEdgeIsHiddenWhileTheShapeIsMade) {
    UnrepresentedEdges unrepresented(G, representation);
    EXPECT_EQ(G.numberOfEdges(), 2);
    EXPECT_EQ(G.firstNode()->outdeg(), 1);
}

TEST_F(ChainWithLostEdge, LostEdgeGetsAColumnOfItsOwnRightOfBothEnds) {
    ogdf::NodeArray<int> nodeColumns(G, 0);
    ogdf::EdgeArray<int> edgeColumns(G, 0);
    UnrepresentedEdges unrepresented(G, representation);
    const ogdf::node b = edges[0]->target();
    nodeColumns[b] = 1; // a and c in column 0, b in column 1 with its edges
    edgeColumns[edges[0]] = 1;
    edgeColumns[edges[1]] = 1;

    unrepresented.placeInColumnsOfTheirOwn(nodeColumns, edgeColumns);

    ASSERT_EQ(G.numberOfEdges(), 3);
    EXPECT_EQ(edgeColumns[edges[2]], 1) << "the column right of a and c";
    EXPECT_EQ(nodeColumns[b], 2) << "what stood there moved one column right";
    EXPECT_EQ(edgeColumns[edges[0]], 2);
    EXPECT_EQ(edgeColumns[edges[1]], 2);
    EXPECT_EQ(nodeColumns[edges[0]->source()], 0);
    EXPECT_EQ(nodeColumns[edges[1]->target()], 0);
}

TEST(UnrepresentedEdges, NoRepresentationHidesNothing) {
    ogdf::Graph G;
    buildGraph(G, 2, {{0, 1}});
    ogdf::UpwardPlanRep representation;
    UnrepresentedEdges unrepresented(G, representation);
    EXPECT_EQ(G.numberOfEdges(), 1);
}

} // namespace
