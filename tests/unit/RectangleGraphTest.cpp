/*
 * Checks that a rectangle graph lists the out-edges of a node in the order they were made, and
 * that nodes and edges added after a look-up are seen by the next one.
 */
#include "RectangleGraph.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the range into a vector, so that a whole list can be compared at once.
std::vector<RectangleGraph::Edge> outEdgesOf(const RectangleGraph& graph, RectangleGraph::Node v) {
    const RectangleGraph::OutEdges edges = graph.outEdges(v);
    return std::vector<RectangleGraph::Edge>(edges.begin(), edges.end());
}

TEST(RectangleGraph, OutEdgesComeInTheOrderTheyWereMade) {
    RectangleGraph graph;
    const RectangleGraph::Node a = graph.newNode();
    const RectangleGraph::Node b = graph.newNode();
    const RectangleGraph::Node c = graph.newNode();
    EXPECT_EQ(graph.numberOfNodes(), 3);
    const RectangleGraph::Edge ab = graph.newEdge(a, b);
    // An edge of b comes between those of a, so grouping by source must keep ab, ac, aa in order.
    // The loop counts once among the out-edges of a.
    const RectangleGraph::Edge ba = graph.newEdge(b, a);
    const RectangleGraph::Edge ac = graph.newEdge(a, c);
    const RectangleGraph::Edge aa = graph.newEdge(a, a);
    EXPECT_EQ(graph.numberOfEdges(), 4);
    EXPECT_EQ(outEdgesOf(graph, a), (std::vector<RectangleGraph::Edge>{ab, ac, aa}));
    EXPECT_EQ(outEdgesOf(graph, b), std::vector<RectangleGraph::Edge>{ba});
    EXPECT_EQ(graph.outdeg(c), 0);
    EXPECT_EQ(graph.source(ba), b);
    EXPECT_EQ(graph.target(ac), c);

    // An edge made after a look-up is seen by the next one.
    const RectangleGraph::Edge cb = graph.newEdge(c, b);
    // c had no out-edge before and b had ba: the new edges must show up last in their lists, and
    // the list of a must not change.
    const RectangleGraph::Edge bc = graph.newEdge(b, c);
    EXPECT_EQ(outEdgesOf(graph, c), std::vector<RectangleGraph::Edge>{cb});
    EXPECT_EQ(outEdgesOf(graph, b), (std::vector<RectangleGraph::Edge>{ba, bc}));
    EXPECT_EQ(outEdgesOf(graph, a), (std::vector<RectangleGraph::Edge>{ab, ac, aa}));
}

TEST(RectangleGraph, NodesWithoutEdges) {
    RectangleGraph graph;
    EXPECT_EQ(graph.numberOfNodes(), 0);
    const RectangleGraph::Node v = graph.newNode();
    EXPECT_EQ(graph.outdeg(v), 0);
    // Made after the out-edges of v were counted, so nothing worked out for that count can have
    // covered w.
    const RectangleGraph::Node w = graph.newNode();
    EXPECT_EQ(graph.outdeg(w), 0) << "a node made after a look-up";
}

} // namespace
