#include "TrelvannoGridweaver.h"
#include "GmlTexts.h"
#include "RandomGraphs.h"

#include <ogdf/basic/GraphAttributes.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Box {
    double top;
    double bottom;
};

Box boxOf(const ogdf::GraphAttributes& GA, ogdf::node v) {
    return {GA.y(v) - GA.height(v) / 2.0, GA.y(v) + GA.height(v) / 2.0};
}

// A two-cycle a <-> b below a source s, with a self-loop on b: the pipeline
// reverses one edge of the cycle (and the loop) for the stages and turns them
// back afterwards, bend lists included.
TEST(TrelvannoGridweaver, ReversedEdgesComeBackWithTheirBendLists) {
    ogdf::Graph G;
    const std::vector<ogdf::edge> edges = buildGraph(G, 3, {{0, 1}, {1, 2}, {2, 1}, {2, 2}});
    ogdf::GraphAttributes GA(G, gridweaverAttributeFlags());
    for (ogdf::node v : G.nodes) {
        GA.width(v) = 30.0;
        GA.height(v) = 30.0;
    }
    std::vector<std::pair<ogdf::node, ogdf::node>> ends;
    for (ogdf::edge e : edges) {
        ends.push_back({e->source(), e->target()});
    }

    TrelvannoGridweaver(1, 1, 1).layout(G, GA);

    ASSERT_EQ(G.numberOfNodes(), 3);
    ASSERT_EQ(G.numberOfEdges(), 4);
    int drawnUpward = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const ogdf::edge e = edges[i];
        ASSERT_EQ(e->source(), ends[i].first) << "edge " << i << " keeps its input direction";
        ASSERT_EQ(e->target(), ends[i].second);
        if (e->isSelfLoop()) {
            continue;
        }
        const ogdf::DPolyline& bends = GA.bends(e);
        ASSERT_EQ(bends.size(), 6);
        const Box source = boxOf(GA, e->source());
        const Box target = boxOf(GA, e->target());
        const double firstY = bends.front().m_y;
        const double lastY = bends.back().m_y;
        if (firstY == source.bottom + 0.001) {
            EXPECT_EQ(lastY, target.top - 0.001) << "edge " << i << " runs down";
        } else {
            // Drawn reversed: it starts at its input source's top border and
            // ends at its input target's bottom border.
            EXPECT_EQ(firstY, source.top - 0.001) << "edge " << i;
            EXPECT_EQ(lastY, target.bottom + 0.001) << "edge " << i;
            ++drawnUpward;
        }
    }
    EXPECT_EQ(drawnUpward, 1) << "exactly one edge of the two-cycle was reversed";
}

} // namespace

namespace {

// Self-loops take no part in cycle removal: on an acyclic graph with loops no
// other edge is reversed, so every other edge is drawn downward.
TEST(TrelvannoGridweaver, LoopsOnAnAcyclicGraphReverseNoOtherEdge) {
    for (unsigned seed : {108u, 113u, 161u, 177u, 250u, 1u, 2u, 3u}) {
        ogdf::Graph G;
        RandomGraphRecipe graph;
        graph.nodes = 10;
        graph.edges = 14;
        graph.selfLoops = 3;
        graph.seed = seed;
        buildRandomGraph(G, graph);
        ogdf::GraphAttributes GA(G, gridweaverAttributeFlags());
        for (ogdf::node v : G.nodes) {
            GA.width(v) = 30.0;
            GA.height(v) = 30.0;
        }

        TrelvannoGridweaver(1, 1, 1).layout(G, GA);

        for (ogdf::edge e : G.edges) {
            if (!e->isSelfLoop()) {
                EXPECT_LT(GA.bends(e).front().m_y, GA.bends(e).back().m_y)
                    << "seed " << seed << ": edge " << e << " is drawn upward";
            }
        }
    }
}

} // namespace

namespace {

// The edge list and every adjacency list of G.
struct ListOrders {
    explicit ListOrders(const ogdf::Graph& G) {
        for (ogdf::edge e : G.edges) {
            edges.push_back(e);
        }
        for (ogdf::node v : G.nodes) {
            std::vector<ogdf::adjEntry> entries;
            for (ogdf::adjEntry adj : v->adjEntries) {
                entries.push_back(adj);
            }
            adjacency.push_back(entries);
        }
    }

    std::vector<ogdf::edge> edges;
    std::vector<std::vector<ogdf::adjEntry>> adjacency;
};

// Self-loops, which the stages do without, come back where they were read,
// in the edge list and at their node.
TEST(TrelvannoGridweaver, LayoutGivesTheListsBackInTheOrderRead) {
    const std::vector<std::pair<int, int>> cases[] = {
        {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}},
        {{0, 1}, {1, 1}, {1, 2}, {1, 1}, {2, 0}, {0, 2}},
        {{2, 2}, {1, 0}, {0, 0}, {0, 2}, {2, 1}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ogdf::Graph G;
        buildGraph(G, 3, cases[i]);
        ogdf::GraphAttributes GA(G, gridweaverAttributeFlags());
        const ListOrders read(G);

        TrelvannoGridweaver(1, 1, 1).layout(G, GA);

        const ListOrders given(G);
        EXPECT_EQ(given.edges, read.edges) << "case " << i;
        EXPECT_EQ(given.adjacency, read.adjacency) << "case " << i;
    }
}

} // namespace
