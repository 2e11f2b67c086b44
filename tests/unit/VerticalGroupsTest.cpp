/*
 * Tests the stages that lead from a graph to the order in which its node groups are placed:
 * transitive hull, direct hull, groups and group order, each fed with the results of the stages
 * before it. Small graphs are compared with tables, random ones with a plain closure and with
 * properties the result must have. Expected results name nodes by index, which relies on indices
 * that run from 0 without gaps. The order starts at the bottom of the drawing, so the target of an
 * edge comes before its source.
 */
#include "../support/TestGraph.h"
#include "VerticalEdgeLengthCompacter.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

using namespace ogdf;

namespace {

// The groups of a graph in placement order, each as its members' indices.
struct GroupResult {
    std::vector<std::vector<int>> order;
    // Kept together with the store, so that the group pointers here and in groupOrder can still be
    // followed after computeOrder returns.
    NodeArray<NodeGroup*> nodeGroups;
    GroupStore groups;
    List<NodeGroup*> groupOrder;
};

void computeOrder(const Graph& graph, GroupResult& result) {
    VerticalEdgeLengthCompacter compacter;
    NodeBitMatrix transitiveHull;
    NodeBitMatrix directHull;
    compacter.computeTransitiveHull(graph, transitiveHull);
    compacter.computeDirectHull(graph, transitiveHull, directHull);
    compacter.computeGroups(graph, transitiveHull, directHull, result.nodeGroups, result.groups);
    compacter.computeGroupOrder(graph, result.nodeGroups, result.groups, result.groupOrder);
    for (const NodeGroup* group : result.groupOrder) {
        std::vector<int> members;
        for (node v : *group) {
            members.push_back(v->index());
        }
        result.order.push_back(members);
    }
}

// The closure of the edge relation, one plain bool per pair.
std::vector<std::vector<bool>> naiveClosure(const Graph& graph) {
    const int n = graph.numberOfNodes();
    std::vector<std::vector<bool>> reach(n, std::vector<bool>(n, false));
    for (edge e : graph.edges) {
        reach[e->source()->index()][e->target()->index()] = true;
    }
    // k has to be the outermost loop: after its round, reach covers all paths whose inner nodes
    // have indices up to k. The diagonal starts out false, so a node reaches itself only through a
    // cycle or a self-loop.
    for (int k = 0; k < n; ++k) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                if (reach[i][k] && reach[k][j]) {
                    reach[i][j] = true;
                }
            }
        }
    }
    return reach;
}

// A random graph without cycles: edges only from lower to higher index.
TestGraph randomDag(std::mt19937& random, int nodeCount, int edgeCount) {
    std::vector<std::pair<int, int>> edges;
    std::uniform_int_distribution<int> pick(0, nodeCount - 1);
    for (int i = 0; i < edgeCount; ++i) {
        int a = pick(random);
        int b = pick(random);
        // Equal picks are dropped, so there can be fewer edges than edgeCount; repeated pairs stay
        // as parallel edges.
        if (a != b) {
            edges.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
    return TestGraph(nodeCount, edges);
}

TEST(VerticalHulls, TransitiveAndDirectHullOfSmallGraphs) {
    const struct {
        const char* name;
        int nodeCount;
        std::vector<std::pair<int, int>> edges;
        std::vector<std::pair<int, int>> reached; // every pair of the transitive hull
        // An edge is direct when there is no node w such that its source reaches w and w reaches
        // its target. An end of the edge can be that w: in the self-loop row 0 reaches 0, so 0 ->
        // 1 is not direct. Parallel edges do not rule each other out.
        std::vector<bool> direct;                 // per edge, in edge order
    } cases[] = {
        {"chain", 3, {{0, 1}, {1, 2}}, {{0, 1}, {0, 2}, {1, 2}}, {true, true}},
        {"shortcut", 3, {{0, 2}, {0, 1}, {1, 2}}, {{0, 1}, {0, 2}, {1, 2}}, {false, true, true}},
        {"parallel", 2, {{0, 1}, {0, 1}}, {{0, 1}}, {true, true}},
        {"self-loop", 2, {{0, 0}, {0, 1}}, {{0, 0}, {0, 1}}, {false, false}},
        {"two-cycle", 2, {{0, 1}, {1, 0}}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGraph t(c.nodeCount, c.edges, false);
        VerticalEdgeLengthCompacter compacter;
        NodeBitMatrix transitiveHull;
        NodeBitMatrix directHull;
        compacter.computeTransitiveHull(t.graph, transitiveHull);
        compacter.computeDirectHull(t.graph, transitiveHull, directHull);
        std::set<std::pair<int, int>> expected(c.reached.begin(), c.reached.end());
        for (node a : t.graph.nodes) {
            for (node b : t.graph.nodes) {
                EXPECT_EQ(transitiveHull.get(a, b), expected.count({a->index(), b->index()}) == 1)
                    << a->index() << " -> " << b->index();
            }
        }
        for (std::size_t i = 0; i < t.edges.size(); ++i) {
            EXPECT_EQ(directHull.get(t.edges[i]->source(), t.edges[i]->target()), c.direct[i])
                << "edge " << i;
        }
    }
}

TEST(VerticalHulls, BitRowsGiveTheSameClosureAsPlainWarshall) {
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        // n runs from 1 to 146 in steps of 5, so the rows also grow past 64 and 128 bits.
        const int n = 1 + round * 5;
        Graph graph;
        std::vector<node> nodes;
        for (int i = 0; i < n; ++i) {
            nodes.push_back(graph.newNode());
        }
        std::uniform_int_distribution<int> pick(0, n - 1);
        for (int i = 0; i < 2 * n; ++i) {
            graph.newEdge(nodes[pick(random)], nodes[pick(random)]); // cycles and loops too
        }
        VerticalEdgeLengthCompacter compacter;
        NodeBitMatrix transitiveHull;
        compacter.computeTransitiveHull(graph, transitiveHull);
        const auto reach = naiveClosure(graph);
        for (node a : graph.nodes) {
            for (node b : graph.nodes) {
                ASSERT_EQ(transitiveHull.get(a, b), reach[a->index()][b->index()])
                    << "n = " << n << ", " << a->index() << " -> " << b->index();
            }
        }
    }
}

TEST(VerticalHulls, DirectHullOfAnotherGraphAborts) {
    Graph g;
    Graph other;
    other.newNode();
    VerticalEdgeLengthCompacter compacter;
    NodeBitMatrix transitiveHull;
    NodeBitMatrix directHull;
    compacter.computeTransitiveHull(other, transitiveHull);
    // The pattern holds the number after the class name and the text of the asserted condition, so
    // a change to either in the compacter has to be repeated here.
    EXPECT_DEATH(compacter.computeDirectHull(g, transitiveHull, directHull),
                 "VerticalEdgeLengthCompacter:63: computeDirectHull: Assertion "
                 "`&g == transitiveHull.graphOf\\(\\)' failed");
}

// Nodes are named by their index; with n input nodes the super source is n
// and the super sink n + 1.
TEST(VerticalGroups, GroupsAndOrderOfTheExamples) {
    const struct {
        const char* name;
        int nodeCount;
        std::vector<std::pair<int, int>> edges;
        // The sink's group comes first and the source's last, except for the empty input, where
        // source 0 precedes sink 1. Not reaching each other is not enough to share a group: in the
        // blocking row neither of 1 and 2 reaches the other, and still they are placed apart.
        std::vector<std::vector<int>> order;
    } cases[] = {
        {"chain a b c", 3, {{0, 1}, {1, 2}}, {{4}, {2}, {1}, {0}, {3}}},
        {"two predecessors a b of u", 3, {{0, 2}, {1, 2}}, {{4}, {2}, {0, 1}, {3}}},
        {"non-direct edge a u", 3, {{0, 2}, {0, 1}, {1, 2}}, {{4}, {2}, {1}, {0}, {3}}},
        {"persistent blocking",
         4,
         {{0, 2}, {0, 3}, {0, 1}, {2, 3}, {1, 3}},
         {{5}, {3}, {2}, {1}, {0}, {4}}},
        // {a, b} lies above {c, d} and {c, d} above {a, b}: the two groups
        // are split into single nodes, which order without a cycle.
        {"groups above each other",
         6,
         {{0, 2}, {0, 4}, {1, 4}, {2, 5}, {3, 5}, {3, 1}},
         {{7}, {4, 5}, {1}, {2}, {3}, {0}, {6}}},
        {"self-loop on an inner node", 3, {{0, 1}, {1, 1}, {1, 2}}, {{4}, {2}, {1}, {0}, {3}}},
        {"empty input", 0, {}, {{0}, {1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGraph t(c.nodeCount, c.edges);
        GroupResult result;
        computeOrder(t.graph, result);
        EXPECT_EQ(result.order, c.order);
    }
}

TEST(VerticalGroups, GroupsOfTheSixNodeExampleBeforeOrdering) {
    TestGraph t(6, {{0, 2}, {0, 4}, {1, 4}, {2, 5}, {3, 5}, {3, 1}});
    VerticalEdgeLengthCompacter compacter;
    NodeBitMatrix transitiveHull;
    NodeBitMatrix directHull;
    NodeArray<NodeGroup*> nodeGroups;
    GroupStore groups;
    compacter.computeTransitiveHull(t.graph, transitiveHull);
    compacter.computeDirectHull(t.graph, transitiveHull, directHull);
    compacter.computeGroups(t.graph, transitiveHull, directHull, nodeGroups, groups);
    std::vector<std::vector<int>> members;
    for (const auto& group : groups) {
        members.emplace_back();
        for (node v : *group) {
            members.back().push_back(v->index());
        }
    }
    // {0, 1} and {2, 3} are still whole here, although 0 -> 2 and 3 -> 1 put each above the other;
    // splitting them is left to computeGroupOrder.
    const std::vector<std::vector<int>> expected = {{0, 1}, {2, 3}, {4, 5}, {6}, {7}};
    EXPECT_EQ(members, expected);
}

TEST(VerticalGroups, EmptyGraphHasNoGroups) {
    // A plain Graph has no super source and super sink, so even their two groups are absent.
    Graph graph;
    GroupResult result;
    computeOrder(graph, result);
    EXPECT_TRUE(result.order.empty());
    EXPECT_TRUE(result.groups.empty());
}

// On random graphs without cycles: every node lies in one group, no member
// reaches another, and the order holds every group once, each after every
// group it lies above.
TEST(VerticalGroups, GuaranteesHoldOnRandomGraphs) {
    std::mt19937 random(11);
    for (int round = 0; round < 60; ++round) {
        const int n = 1 + round % 40;
        // The number of picks varies between n and 3 * n: round 6 has n = 7 and makes 7 + 6 * 7 /
        // 3 = 21.
        TestGraph t = randomDag(random, n, n + round % 7 * n / 3);
        GroupResult result;
        computeOrder(t.graph, result);
        const auto reach = naiveClosure(t.graph);

        std::map<const NodeGroup*, int> position;
        for (const NodeGroup* group : result.groupOrder) {
            // emplace reports false for a group it already holds, so a group listed twice fails
            // here. The size before the insertion numbers the groups 0, 1, 2 and so on.
            ASSERT_TRUE(position.emplace(group, static_cast<int>(position.size())).second);
        }
        for (node v : t.graph.nodes) {
            const NodeGroup* group = result.nodeGroups[v];
            // This has to end the test on failure: the lookups with [] further down would
            // otherwise insert a missing group at position 0.
            ASSERT_EQ(position.count(group), 1u) << "node " << v->index() << " is not placed";
            EXPECT_EQ(std::count(group->begin(), group->end(), v), 1);
            for (node w : *group) {
                // Both loops run over the whole group in the end, so each pair is tested in both
                // directions.
                EXPECT_TRUE(w == v || !reach[v->index()][w->index()]);
            }
        }
        for (edge e : t.graph.edges) {
            EXPECT_LT(position[result.nodeGroups[e->target()]],
                      position[result.nodeGroups[e->source()]])
                << "round " << round << ", edge " << e;
        }
    }
}

} // namespace
