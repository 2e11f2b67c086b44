/*
 * Tests two ways of keeping node and edge columns against each other: a walk over whole arrays by
 * BetterHeuristicLayouter::shift, and ShiftableColumns, which takes the same shifts and placements
 * and hands its columns back through write. Fixed cases check both against known values, and
 * random step sequences check them against each other. The last test compares computeShape with
 * assignPlainly, a simple reference assignment built on the walking shift. Both sides start from
 * equal Columns, and many inputs lie at the ends of the int range, where results must stop at
 * INT_MIN or INT_MAX.
 */
#include "ShiftableColumns.h"
#include "BetterHeuristicLayouter.h"
#include "ListedOrderSuppliers.h"
#include "RandomGraphs.h"
#include "Utilities.h"

#include <ogdf/basic/Graph.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

namespace {

// One full set of columns for a graph, all 0 at first. Two sets can be compared entry by entry
// only if they belong to the same graph, because its nodes and edges are the keys.
struct Columns {
    explicit Columns(const ogdf::Graph& G) : nodes(G, 0), edges(G, 0) {}
    ogdf::NodeArray<int> nodes;
    ogdf::EdgeArray<int> edges;
};

// Gives the nodes positions, in the order of G.nodes, so that tests can pick one by number.
std::vector<ogdf::node> nodesOf(const ogdf::Graph& G) {
    std::vector<ogdf::node> nodes;
    for (ogdf::node v : G.nodes) {
        nodes.push_back(v);
    }
    return nodes;
}

// The plain column assignment: every shift walks the whole graph.
void assignPlainly(const std::vector<ogdf::node>& order, Columns& columns) {
    AdjacencyEdgeOrder edgeOrder;
    for (ogdf::node v : order) {
        std::vector<int> inColumns;
        for (ogdf::adjEntry a : v->adjEntries) {
            // A self-loop has two adjacency entries at v, so its column enters the median twice.
            if (a->theEdge()->target() == v) {
                inColumns.push_back(columns.edges[a->theEdge()]);
            }
        }
        const int column = inColumns.empty() ? 0 : getMedian(inColumns);
        columns.nodes[v] = column;
        const int d = v->outdeg();
        // Makes room for the d outgoing edges before they get their columns; done afterwards, the
        // shift would move them too. With column 10 and d = 4, entries left of 10 move by 2 and
        // those right of it by 1, which leaves 8 to 11 for the edges. With d = 0, (d - 1) / 2
        // truncates to 0 and nothing moves.
        BetterHeuristicLayouter().shift(column, d / 2, (d - 1) / 2, columns.nodes, columns.edges);
        std::vector<ogdf::edge> outEdges;
        edgeOrder.getOutEdgeOrder(v, outEdges);
        for (std::size_t j = 0; j < outEdges.size(); ++j) {
            // Computed in long long because column may lie at an end of the int range. For column
            // INT_MAX and d = 3 the edges get INT_MAX - 1, INT_MAX and, clamped, INT_MAX again.
            const long long c = static_cast<long long>(column) - d / 2 + static_cast<long long>(j);
            columns.edges[outEdges[j]] =
                static_cast<int>(std::clamp<long long>(c, INT_MIN, INT_MAX));
        }
    }
}

// Stops at the first difference. ASSERT_EQ leaves only this function, so a calling loop goes on
// with its next seed.
void expectSameColumns(const ogdf::Graph& G, const Columns& expected, const Columns& actual,
                       unsigned seed) {
    for (ogdf::node v : G.nodes) {
        ASSERT_EQ(actual.nodes[v], expected.nodes[v]) << "seed " << seed << " node " << v->index();
    }
    for (ogdf::edge e : G.edges) {
        ASSERT_EQ(actual.edges[e], expected.edges[e]) << "seed " << seed << " edge " << e->index();
    }
}

// A column within spread of 0, or for nearEnds within spread of INT_MIN or
// INT_MAX.
int someColumn(std::mt19937& random, int spread, bool nearEnds) {
    const int offset = std::uniform_int_distribution<int>(-spread, spread)(random);
    if (!nearEnds || offset == 0) {
        return offset;
    }
    // Offset -1 gives INT_MIN and 1 gives INT_MAX; -12 gives INT_MIN + 11. The offset is applied
    // before the final 1, since INT_MIN - 1 or INT_MAX + 1 would overflow.
    return offset < 0 ? INT_MIN - offset - 1 : INT_MAX - offset + 1;
}

TEST(ShiftableColumns, ShiftMovesStrictlyLeftAndRightEntriesOnly) {
    // Entries equal to column stay put, and column need not occur among the entries: in the fourth
    // case all three lie left of 5 and move by 1. The last four cases have entries at or near the
    // int limits, so INT_MIN + 2 shifted left by 3 ends at INT_MIN.
    const struct {
        int column, leftShift, rightShift;
        std::vector<int> before, after;
    } cases[] = {
        {2, 1, 0, {1, 2, 3}, {0, 2, 3}},
        {2, 2, 1, {1, 2, 3}, {-1, 2, 4}},
        {2, 2, 1, {1, 1, 3}, {-1, -1, 4}},
        {5, 1, 2, {1, 2, 3}, {0, 1, 2}},
        {-5, 1, 2, {1, 2, 3}, {3, 4, 5}},
        {0, 0, 0, {-5, 0, 5}, {-5, 0, 5}},
        {0, 3, 3, {INT_MIN, 0, INT_MAX}, {INT_MIN, 0, INT_MAX}},
        {0, 3, 3, {INT_MIN + 2, 0, INT_MAX - 1}, {INT_MIN, 0, INT_MAX}},
        {INT_MIN, 3, 3, {INT_MIN, INT_MIN + 1, INT_MAX - 1}, {INT_MIN, INT_MIN + 4, INT_MAX}},
        {INT_MAX, 3, 3, {INT_MIN + 1, INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MAX - 4, INT_MAX}},
    };
    for (const auto& c : cases) {
        ogdf::Graph G;
        // Three nodes and three edges, so one index serves both arrays and each case checks nodes
        // and edges alike.
        const auto e = buildGraph(G, 3, {{0, 1}, {1, 2}, {0, 2}});
        const auto v = nodesOf(G);
        Columns walked(G);
        for (int i = 0; i < 3; ++i) {
            walked.nodes[v[i]] = c.before[i];
            walked.edges[e[i]] = c.before[i];
        }
        // Copied before the walk changes walked, so both ways start from the same columns.
        Columns fast = walked;
        BetterHeuristicLayouter().shift(c.column, c.leftShift, c.rightShift, walked.nodes,
                                        walked.edges);
        ShiftableColumns shiftable(fast.nodes, fast.edges);
        shiftable.shift(c.column, c.leftShift, c.rightShift);
        shiftable.write(fast.nodes, fast.edges);
        for (int i = 0; i < 3; ++i) {
            for (const Columns* columns : {&walked, &fast}) {
                const char* way = columns == &walked ? "walk" : "tree";
                EXPECT_EQ(columns->nodes[v[i]], c.after[i])
                    << way << ", column " << c.column << ", entry " << i;
                EXPECT_EQ(columns->edges[e[i]], c.after[i])
                    << way << ", column " << c.column << ", entry " << i;
            }
        }
    }
}

TEST(ShiftableColumns, PlacedEntriesMoveWithTheirNewColumn) {
    // Four nodes at 0; node 1 is placed at 3, node 2 at 0 again, then the
    // columns right of 0 move by 2 and those left of it by 1.
    ogdf::Graph G;
    buildGraph(G, 4, {});
    const auto v = nodesOf(G);
    Columns columns(G);
    // Set before shiftable is built, so this entry tests a move from a starting column, not from a
    // placed one: -7 goes to -8.
    columns.nodes[v[3]] = -7;
    ShiftableColumns shiftable(columns.nodes, columns.edges);
    shiftable.place(v[1], 3);
    shiftable.place(v[2], 0);
    EXPECT_EQ(shiftable.column(v[1]), 3);
    shiftable.shift(0, 1, 2);
    EXPECT_EQ(shiftable.column(v[0]), 0);
    EXPECT_EQ(shiftable.column(v[1]), 5);
    EXPECT_EQ(shiftable.column(v[2]), 0);
    EXPECT_EQ(shiftable.column(v[3]), -8);
}

// Random placements and shifts, many of them up against the ends of the int
// range, against the same steps on plain arrays.
TEST(ShiftableColumns, RandomStepsMatchTheGraphWalk) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        ogdf::Graph G;
        buildRandomGraph(G, {12, 10, true, 0, 0, seed});
        const auto v = nodesOf(G);
        // Two of three seeds work near the int limits; multiples of 3 stay around 0.
        const bool nearEnds = seed % 3 != 0;
        std::uniform_int_distribution<int> amount(0, 5);
        std::uniform_int_distribution<int> pick(0, 3);
        std::uniform_int_distribution<int> pickNode(0, static_cast<int>(v.size()) - 1);
        Columns walked(G);
        ShiftableColumns shiftable(walked.nodes, walked.edges);
        for (int step = 0; step < 200; ++step) {
            // About one step in four places a node. Edges are never placed here, so they move by
            // shifts alone.
            if (pick(random) == 0) {
                const ogdf::node u = v[pickNode(random)];
                const int column = someColumn(random, 12, nearEnds);
                walked.nodes[u] = column;
                shiftable.place(u, column);
            } else {
                // The three draws are separate statements, which fixes their order and makes a
                // seed repeat the same steps.
                const int column = someColumn(random, 12, nearEnds);
                const int left = amount(random);
                const int right = amount(random);
                BetterHeuristicLayouter().shift(column, left, right, walked.nodes, walked.edges);
                shiftable.shift(column, left, right);
            }
        }
        // Starts at 0 throughout, so an entry that write left out would show wherever the walked
        // column is not 0.
        Columns fast(G);
        shiftable.write(fast.nodes, fast.edges);
        expectSameColumns(G, walked, fast, seed);
    }
}

// The column assignment on generated graphs, with node orders that leave out
// or repeat nodes and with starting columns (near the ends of the int range
// for some seeds), against the plain assignment.
TEST(ShiftableColumns, ColumnAssignmentMatchesThePlainOne) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 random(seed);
        ogdf::Graph G;
        const int n = 5 + static_cast<int>(seed % 40);
        buildRandomGraph(G, {n, 2 * n, seed % 4 != 1, static_cast<int>(seed % 3),
                             static_cast<int>(seed % 2), seed});
        std::vector<ogdf::node> order = nodesOf(G);
        if (seed % 5 == 0) {
            // The cut to half drops the back of the list; shuffling first varies which nodes are
            // dropped.
            std::shuffle(order.begin(), order.end(), random);
            order.resize(order.size() / 2);
            order.insert(order.end(), order.begin(), order.end());
        }
        Columns plain(G);
        // Odd seeds start with every column at 0, multiples of 4 near the int limits, and the
        // other even seeds within n of 0.
        if (seed % 2 == 0) {
            const bool nearEnds = seed % 4 == 0;
            for (ogdf::node v : G.nodes) {
                plain.nodes[v] = someColumn(random, n, nearEnds);
            }
            for (ogdf::edge e : G.edges) {
                plain.edges[e] = someColumn(random, n, nearEnds);
            }
        }
        // Taken before assignPlainly overwrites plain, so that computeShape sees the same starting
        // columns.
        Columns fast = plain;
        assignPlainly(order, plain);
        ListedNodeOrder nodeOrder(order);
        AdjacencyEdgeOrder edgeOrder;
        BetterHeuristicLayouter().computeShape(nodeOrder, edgeOrder, fast.nodes, fast.edges);
        expectSameColumns(G, plain, fast, seed);
    }
}

} // namespace
