#include "GmlTexts.h"
#include "RandomGraphs.h"
#include "TrelvannoGridweaver.h"

#include <ogdf/basic/GraphAttributes.h>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Draws G with every node a 40 × 20 box and checks every loop's route: from
// the centre down out of the bottom border, orthogonal all the way, beside
// the box, and up into the top border back to the centre.
void drawAndCheckLoops(ogdf::Graph& G, const std::vector<ogdf::edge>& edges) {
    ogdf::GraphAttributes GA(G, gridweaverAttributeFlags());
    double x = 0.0;
    for (ogdf::node v : G.nodes) {
        GA.width(v) = 40.0;
        GA.height(v) = 20.0;
        GA.x(v) = x += 100.0;
    }
    std::vector<std::pair<ogdf::node, ogdf::node>> ends;
    for (ogdf::edge e : edges) {
        ends.push_back({e->source(), e->target()});
    }
    const int nodes = G.numberOfNodes();

    TrelvannoGridweaver(1, 1, 1).layout(G, GA);

    ASSERT_EQ(G.numberOfNodes(), nodes);
    ASSERT_EQ(G.numberOfEdges(), static_cast<int>(edges.size()));
    std::set<std::pair<ogdf::node, double>> levels;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const ogdf::edge e = edges[i];
        ASSERT_EQ(e->source(), ends[i].first);
        ASSERT_EQ(e->target(), ends[i].second);
        if (!e->isSelfLoop()) {
            continue;
        }
        const ogdf::node v = e->source();
        const std::vector<ogdf::DPoint> p(GA.bends(e).begin(), GA.bends(e).end());
        ASSERT_GE(p.size(), 4u);
        const ogdf::DPoint centre(GA.x(v), GA.y(v));
        EXPECT_EQ(p.front(), centre);
        EXPECT_EQ(p.back(), centre);
        EXPECT_EQ(p[1].m_x, centre.m_x);
        EXPECT_GT(p[1].m_y, GA.y(v) + GA.height(v) / 2.0) << "leaves the bottom border";
        EXPECT_EQ(p[p.size() - 2].m_x, centre.m_x);
        EXPECT_LT(p[p.size() - 2].m_y, GA.y(v) - GA.height(v) / 2.0) << "enters the top border";
        for (std::size_t j = 1; j < p.size(); ++j) {
            EXPECT_TRUE(p[j].m_x == p[j - 1].m_x || p[j].m_y == p[j - 1].m_y)
                << "segment " << j << " is not orthogonal";
        }
        for (std::size_t j = 2; j + 2 < p.size(); ++j) {
            EXPECT_GT(p[j].m_x, GA.x(v) + GA.width(v) / 2.0) << "runs beside the box";
        }
        EXPECT_TRUE(levels.insert({v, p[1].m_y}).second) << "loops of one node nest";
    }
}

TEST(SelfLoops, OnlyEdgeIsALoop) {
    ogdf::Graph G;
    const auto edges = buildGraph(G, 1, {{0, 0}});
    drawAndCheckLoops(G, edges);
}

TEST(SelfLoops, LoopsOnASourceASinkAndAnInnerNode) {
    // v0 -> v1 -> v2, a loop on v0 and v2, two on v1 and a parallel edge.
    ogdf::Graph G;
    const auto edges = buildGraph(G, 3, {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 1}, {2, 2}, {0, 1}});
    drawAndCheckLoops(G, edges);
}

TEST(SelfLoops, LoopsInACycle) {
    ogdf::Graph G;
    const auto edges = buildGraph(G, 3, {{0, 1}, {1, 2}, {2, 0}, {2, 2}, {0, 0}});
    drawAndCheckLoops(G, edges);
}

} // namespace
