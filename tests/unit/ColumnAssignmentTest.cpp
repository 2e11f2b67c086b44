/*
 * Checks the columns that computeShape gives to nodes and edges, and the comparator that sorts
 * edges by column. The column arrays are input as well as output: a test can preset the columns of
 * in-edges and of nodes outside the order, as if they had been placed earlier, then run assign on
 * a few nodes and read the arrays again. This allows a single step of the assignment to be tested
 * without laying out a whole graph.
 */
#include "BetterHeuristicLayouter.h"
#include "EdgeColumnsComparator.h"
#include "ListedOrderSuppliers.h"
#include "RandomGraphs.h"

#include <ogdf/basic/Graph.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The nodes come in the order of the graph's list, so in these tests v[i] is the node that an edge
// pair calls i.
std::vector<ogdf::node> nodesOf(const ogdf::Graph& G) {
    std::vector<ogdf::node> nodes;
    for (ogdf::node v : G.nodes) {
        nodes.push_back(v);
    }
    return nodes;
}

// The columns of one graph's nodes and edges, 0 until a test presets them or assign writes them.
struct Columns {
    explicit Columns(const ogdf::Graph& G) : nodes(G, 0), edges(G, 0) {}
    ogdf::NodeArray<int> nodes;
    ogdf::EdgeArray<int> edges;
};

// Places just the nodes of the order, one after the other. Other nodes get no column of their own
// here but can be pushed aside to make room for out-edges.
void assign(const std::vector<ogdf::node>& order, Columns& columns) {
    ListedNodeOrder nodeOrder(order);
    AdjacencyEdgeOrder edgeOrder;
    BetterHeuristicLayouter().computeShape(nodeOrder, edgeOrder, columns.nodes, columns.edges);
}

TEST(ColumnAssignment, DiamondGetsTheColumnsOfTheWorkedExample) {
    ogdf::Graph G;
    const auto e = buildGraph(G, 4, {{0, 1}, {0, 2}, {1, 3}, {2, 3}});
    Columns columns(G);
    assign(nodesOf(G), columns);
    const auto v = nodesOf(G);
    EXPECT_EQ(columns.nodes[v[0]], 0);
    EXPECT_EQ(columns.nodes[v[1]], -1);
    EXPECT_EQ(columns.nodes[v[2]], 0);
    // The in-edges of v3 lie at -1 and 0; of two values the one at index 2 / 2 = 1 counts, which
    // is 0.
    EXPECT_EQ(columns.nodes[v[3]], 0);
    EXPECT_EQ(columns.edges[e[0]], -1);
    EXPECT_EQ(columns.edges[e[1]], 0);
    EXPECT_EQ(columns.edges[e[2]], -1);
    EXPECT_EQ(columns.edges[e[3]], 0);
}

TEST(ColumnAssignment, EmptyOrderWritesNothing) {
    ogdf::Graph G;
    buildGraph(G, 2, {});
    Columns columns(G);
    columns.nodes[G.firstNode()] = 7;
    assign({}, columns);
    // The preset 7 would be lost if the arrays were reset at the start of a run.
    EXPECT_EQ(columns.nodes[G.firstNode()], 7);
    EXPECT_EQ(columns.nodes[G.lastNode()], 0);
}

TEST(ColumnAssignment, SingleOutEdgeContinuesTheNodesColumnWithoutMovingAnything) {
    ogdf::Graph G;
    const auto e = buildGraph(G, 4, {{0, 1}, {2, 3}});
    Columns columns(G);
    const auto v = nodesOf(G);
    columns.edges[e[0]] = 3; // v1 enters at column 3
    columns.nodes[v[2]] = 2; // bystanders left and right of it
    columns.nodes[v[3]] = 4;
    // The order holds v1 alone. Its one in-edge gives it column 3, and as it has no out-edges to
    // make room for, the neighbours at 2 and 4 stay.
    assign({v[1]}, columns);
    EXPECT_EQ(columns.nodes[v[1]], 3);
    EXPECT_EQ(columns.nodes[v[2]], 2);
    EXPECT_EQ(columns.nodes[v[3]], 4);
}

TEST(ColumnAssignment, NodeTakesTheUpperMedianOfItsInEdgeColumns) {
    const struct {
        std::vector<int> inColumns;
        int column;
    } cases[] = {
        {{3, -1}, 3}, {{5, 1, 2}, 2}, {{4, 0, 2, 8}, 4}, {{-6}, -6}, {{}, 0},
    };
    for (const auto& c : cases) {
        ogdf::Graph G;
        const int k = static_cast<int>(c.inColumns.size());
        std::vector<std::pair<int, int>> pairs;
        for (int i = 0; i < k; ++i) {
            pairs.push_back({i, k});
        }
        // Nodes 0 to k - 1 each send one edge to node k. Because node k alone is in the order, the
        // columns preset on these edges reach it unchanged.
        const auto e = buildGraph(G, k + 1, pairs);
        Columns columns(G);
        for (int i = 0; i < k; ++i) {
            columns.edges[e[i]] = c.inColumns[i];
        }
        assign({G.lastNode()}, columns);
        EXPECT_EQ(columns.nodes[G.lastNode()], c.column) << "in-edges: " << k;
    }
}

TEST(ColumnAssignment, FourOutEdgesPushTheNeighboursApart) {
    // v0 at column 0 with four out-edges; v5 and v6 stand at -1 and 1.
    ogdf::Graph G;
    const auto e = buildGraph(G, 7, {{0, 1}, {0, 2}, {0, 3}, {0, 4}});
    Columns columns(G);
    const auto v = nodesOf(G);
    columns.nodes[v[5]] = -1;
    columns.nodes[v[6]] = 1;
    assign({v[0]}, columns);
    // The four out-edges take the columns from 0 - 4/2 = -2 to 1. That needs two new columns on
    // the left and one on the right, so -1 moves to -3 and 1 moves to 2.
    EXPECT_EQ(columns.nodes[v[5]], -3);
    EXPECT_EQ(columns.nodes[v[6]], 2);
    const std::vector<int> outColumns = {columns.edges[e[0]], columns.edges[e[1]],
                                         columns.edges[e[2]], columns.edges[e[3]]};
    EXPECT_EQ(outColumns, (std::vector<int>{-2, -1, 0, 1}));
}

TEST(ColumnAssignment, SelfLoopCountsTwiceAsInEdgeAndOnceAsOutEdge) {
    // v1 has the in-edge from v0 and a loop; its out-edges are the loop and
    // the edge to v2.
    ogdf::Graph G;
    const auto e = buildGraph(G, 3, {{0, 1}, {1, 1}, {1, 2}});
    Columns columns(G);
    const auto v = nodesOf(G);
    columns.edges[e[0]] = 4;
    columns.edges[e[1]] = 1;
    assign({v[1]}, columns);
    // in-edge columns (4, 1, 1): median 1; out-degree 2 frees column 0.
    EXPECT_EQ(columns.nodes[v[1]], 1);
    // The loop's preset column 1 is read as an in-edge column before the loop, as the first
    // out-edge, is given column 0.
    EXPECT_EQ(columns.edges[e[1]], 0);
    EXPECT_EQ(columns.edges[e[2]], 1);
    EXPECT_EQ(columns.edges[e[0]], 4);
}

TEST(EdgeColumnsComparator, SortsEdgesAscendingByColumn) {
    ogdf::Graph G;
    const auto e = buildGraph(G, 2, {{0, 1}, {0, 1}, {0, 1}});
    ogdf::EdgeArray<int> columns(G);
    columns[e[0]] = 5;
    columns[e[1]] = -2;
    columns[e[2]] = 0;
    // Sorts a copy, so that e still names the edges in their order of creation when the expected
    // list is built.
    std::vector<ogdf::edge> edges = e;
    std::sort(edges.begin(), edges.end(), EdgeColumnsComparator(&columns));
    EXPECT_EQ(edges, (std::vector<ogdf::edge>{e[1], e[2], e[0]}));
}

} // namespace
