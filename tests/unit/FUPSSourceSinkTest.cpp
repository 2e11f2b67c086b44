#include "FUPSSourceSink.h"
#include "UpwardTestGraphs.h"

#include <ogdf/basic/basic.h>
#include <ogdf/basic/simple_graph_alg.h>
#include <ogdf/upward/UpwardPlanarity.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ogdf;

// A block graph as the planarizer hands it over: a block source node with a
// single edge to the block's own source.
struct BlockGraph {
    Graph G;
    node blockSource = nullptr;

    // build must leave exactly one source. It is looked up before the new node is added, because
    // afterwards the new node is the only source and s has an incoming edge.
    explicit BlockGraph(const std::function<void(Graph&)>& build) {
        build(G);
        node s = nullptr;
        hasSingleSource(G, s);
        blockSource = G.newNode();
        G.newEdge(blockSource, s);
    }
};

// A result of the module: the representation and the deleted edges.
struct Subgraph {
    // R refers to the graph it was made from, so that graph must outlive this object; the tests
    // declare it first. The deleted edges belong to that graph, not to R.
    UpwardPlanRep R;
    List<edge> deleted;
};

void computeSubgraph(const Graph& G, int runs, Subgraph& result) {
    result.R.setOriginalGraph(G);
    FUPSSourceSink module;
    module.runs(runs);
    module.call(result.R, result.deleted);
}

// K(3,3) below one source, every b_j into the sink: not upward planar.
void bipartiteBlock(Graph& G) {
    // This gives 3 + 3 + 9 = 15 edges, and BlockGraph adds one. Of these 16, checkSubgraph allows
    // only the nine from a to b to be deleted: w is the block source's successor, so its edges
    // must stay.
    const node w = G.newNode();
    const node t = G.newNode();
    std::vector<node> a;
    std::vector<node> b;
    for (int i = 0; i < 3; ++i) {
        a.push_back(G.newNode());
        b.push_back(G.newNode());
        G.newEdge(w, a.back());
        G.newEdge(b.back(), t);
    }
    for (node u : a) {
        for (node x : b) {
            G.newEdge(u, x);
        }
    }
}

// A source with three successors that are joined to each other and to a
// grid of nodes below them, all ending in one sink.
void successorBlock(Graph& G) {
    // The twelve edges from level to below contain K(3,3), so not all can stay. Under BlockGraph
    // the source's only successor is w, so edges among the level nodes and from them to below may
    // go, while level[0] to t must stay.
    const node w = G.newNode();
    const node t = G.newNode();
    std::vector<node> level;
    for (int i = 0; i < 3; ++i) {
        level.push_back(G.newNode());
        G.newEdge(w, level.back());
    }
    G.newEdge(level[0], level[1]);
    G.newEdge(level[1], level[2]);
    std::vector<node> below;
    for (int i = 0; i < 4; ++i) {
        below.push_back(G.newNode());
        G.newEdge(below.back(), t);
    }
    for (node u : level) {
        for (node x : below) {
            G.newEdge(u, x);
        }
    }
    G.newEdge(level[0], t);
}

void randomBlock(Graph& G) {
    upwardtest::randomDag(G, 14, 0.5, 7);
    upwardtest::addSourceAndSink(G);
}

void checkSubgraph(const Graph& G, const Subgraph& result, const std::string& name) {
    const UpwardPlanRep& R = result.R;
    node s = nullptr;
    node t = nullptr;
    // s and t are used below, so a failure has to leave this function. It does not stop the
    // caller, which goes on to its next case.
    ASSERT_TRUE(hasSingleSource(G, s)) << name;
    ASSERT_TRUE(hasSingleSink(G, t)) << name;

    for (node v : G.nodes) {
        EXPECT_NE(R.copy(v), nullptr) << name;
    }
    std::set<edge> blockEdges;
    for (edge e : G.edges) {
        blockEdges.insert(e);
    }
    std::set<edge> deleted;
    for (edge e : result.deleted) {
        EXPECT_EQ(blockEdges.count(e), 1u)
            << name << ": deleted edges are edges of the block graph";
        EXPECT_EQ(R.copy(e), nullptr) << name;
        EXPECT_TRUE(deleted.insert(e).second) << name << ": listed twice";
    }
    std::set<node> successors;
    // s has no incoming edges, so the other end of each of its entries is a successor.
    for (adjEntry adj : s->adjEntries) {
        successors.insert(adj->twinNode());
    }
    for (edge e : G.edges) {
        // Works in both directions: a listed edge has no copy, and an edge without a copy must be
        // listed.
        EXPECT_EQ(R.copy(e) == nullptr, deleted.count(e) == 1) << name;
        const bool mustStay = e->target() == t || e->source() == s ||
                              successors.count(e->source()) == 1 ||
                              successors.count(e->target()) == 1;
        if (mustStay) {
            EXPECT_NE(R.copy(e), nullptr) << name << ": edge " << e << " left out";
        }
    }
    // Kept edges are neither split nor joined by added ones: 16 edges with two deleted must leave
    // 14.
    EXPECT_EQ(R.numberOfEdges(), G.numberOfEdges() - result.deleted.size()) << name;

    // An upward embedding with the source on the external face: the
    // representation augments to a single source and sink graph.
    SList<face> externalFaces;
    EXPECT_TRUE(
        UpwardPlanarity::isUpwardPlanar_singleSource_embedded(R.getEmbedding(), externalFaces))
        << name;
    // augment() changes the representation and result is const, so a copy is augmented.
    UpwardPlanRep augmented(R);
    augmented.augment();
    EXPECT_TRUE(isAcyclic(augmented)) << name;
    EXPECT_TRUE(hasSingleSource(augmented)) << name;
    EXPECT_TRUE(hasSingleSink(augmented)) << name;
}

TEST(FUPSSourceSink, KeepsEdgesAtSourceSuccessorsAndSinkInEveryBlock) {
    const struct {
        const char* name;
        std::function<void(Graph&)> build;
        bool planarToo;
    } cases[] = {
        {"bipartite", bipartiteBlock, false},
        {"successors", successorBlock, false},
        {"random dag", randomBlock, false},
        {"single path", [](Graph& G) { upwardtest::randomDag(G, 2, 1.0, 1); }, true},
    };
    for (const auto& c : cases) {
        for (int runs : {0, 1, 3}) {
            BlockGraph block(c.build);
            Subgraph result;
            computeSubgraph(block.G, runs, result);
            checkSubgraph(block.G, result, std::string(c.name) + " runs " + std::to_string(runs));
            if (c.planarToo) {
                EXPECT_TRUE(result.deleted.empty()) << c.name;
            } else {
                EXPECT_FALSE(result.deleted.empty()) << c.name;
            }
        }
    }
}

// Three successors of the source joined to the three predecessors of the sink
// as K(3,3): keeping every edge at a successor gives a spanning subgraph that
// is not upward planar itself, and no candidate can be accepted.
TEST(FUPSSourceSink, SpanningSubgraphThatIsNotUpwardPlanarStillGivesARepresentation) {
    // All 15 edges touch s, a successor of s or t, so checkSubgraph would demand that every one
    // stays, which is impossible here. The test therefore asks for less: copies of all nodes and
    // of the edges into the sink, and an upward planar embedding.
    Graph G;
    const node s = G.newNode();
    const node t = G.newNode();
    std::vector<node> a;
    std::vector<node> b;
    for (int i = 0; i < 3; ++i) {
        a.push_back(G.newNode());
        G.newEdge(s, a.back());
    }
    for (int i = 0; i < 3; ++i) {
        b.push_back(G.newNode());
        G.newEdge(b.back(), t);
    }
    for (node u : a) {
        for (node x : b) {
            G.newEdge(u, x);
        }
    }
    Subgraph result;
    computeSubgraph(G, 0, result);
    EXPECT_FALSE(result.deleted.empty());
    SList<face> externalFaces;
    EXPECT_TRUE(UpwardPlanarity::isUpwardPlanar_singleSource_embedded(result.R.getEmbedding(),
                                                                      externalFaces));
    for (node v : G.nodes) {
        EXPECT_NE(result.R.copy(v), nullptr);
    }
    for (edge e : G.edges) {
        if (e->target() == t) {
            EXPECT_NE(result.R.copy(e), nullptr);
        }
    }
}

TEST(FUPSSourceSink, DrawsRandomNumbersExactlyWhenRunsIsNotZero) {
    const struct {
        int runs;
        bool draws;
    } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
    setSeed(12345);
    // This is the first number after seeding. If a run draws nothing, the next draw after it gives
    // the same value again.
    const auto firstValue = randomSeed();
    for (const auto& c : cases) {
        BlockGraph block(bipartiteBlock);
        // Seeding comes after the block is built, so that only draws made by the module count.
        setSeed(12345);
        Subgraph result;
        computeSubgraph(block.G, c.runs, result);
        EXPECT_EQ(randomSeed() != firstValue, c.draws) << "runs " << c.runs;
    }
}

TEST(FUPSSourceSink, WithoutRunsTheResultDependsOnlyOnTheGraphOrders) {
    std::vector<int> first;
    for (unsigned seed : {1u, 99u}) {
        BlockGraph block(randomBlock);
        setSeed(seed);
        Subgraph result;
        computeSubgraph(block.G, 0, result);
        std::vector<int> deleted;
        for (edge e : result.deleted) {
            deleted.push_back(e->index());
        }
        ASSERT_FALSE(deleted.empty()) << "the random block is not upward planar";
        if (first.empty()) {
            first = deleted;
        } else {
            EXPECT_EQ(deleted, first);
        }
    }
}

std::vector<int> indices(const List<edge>& edges) {
    std::vector<int> result;
    for (edge e : edges) {
        result.push_back(e->index());
    }
    return result;
}

// Every computation on K(3,3) below a source leaves out four edges; which four
// depends on the random orders. Of five equally good computations the first
// one stays, the one that a single computation from the same seed gives.
TEST(FUPSSourceSink, OfEquallyGoodComputationsTheFirstOneStays) {
    for (int seed : {1, 2, 3}) {
        BlockGraph block(bipartiteBlock);
        setSeed(seed);
        Subgraph one;
        computeSubgraph(block.G, 1, one);
        setSeed(seed);
        Subgraph five;
        computeSubgraph(block.G, 5, five);
        ASSERT_EQ(five.deleted.size(), one.deleted.size()) << "seed " << seed;
        EXPECT_EQ(indices(five.deleted), indices(one.deleted))
            << "seed " << seed << ": a later computation that is no better replaced the first";
    }
}

} // namespace
