#include "FUPSSourceSink.h"
#include "OutputUpwardEdgeInserter.h"
#include "UpwardTestGraphs.h"

#include <ogdf/basic/basic.h>
#include <ogdf/basic/simple_graph_alg.h>
#include <ogdf/upward/SubgraphUpwardPlanarizer.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ogdf;

// The planarizer with the system's two modules, on a graph with a single
// source and a single sink, every edge at crossing cost c.
void planarize(const Graph& G, int runs, int c, UpwardPlanRep& UPR) {
    EdgeArray<int> cost(G, c);
    EdgeArray<bool> forbidden(G, false);
    SubgraphUpwardPlanarizer planarizer;
    auto* subgraph = new FUPSSourceSink();
    subgraph->runs(runs);
    planarizer.setSubgraph(subgraph);
    planarizer.setInserter(new OutputUpwardEdgeInserter());
    planarizer.runs(runs);
    UPR.setOriginalGraph(G);
    planarizer.call(UPR, &cost, &forbidden);
}

// Nodes of the representation inside the chains of two edges of the graph.
int crossingsOfChains(const Graph& G, const UpwardPlanRep& UPR) {
    NodeArray<int> chainsThrough(UPR, 0);
    for (edge e : G.edges) {
        const List<edge>& chain = UPR.chain(e);
        for (edge part : chain) {
            if (part != chain.back()) {
                ++chainsThrough[part->target()];
            }
        }
    }
    int crossings = 0;
    for (node v : UPR.nodes) {
        crossings += chainsThrough[v] == 2 ? 1 : 0;
    }
    return crossings;
}

// The chains as node sequences, the dummies written by their index.
std::string fingerprint(const Graph& G, const UpwardPlanRep& UPR) {
    std::string text = std::to_string(UPR.numberOfCrossings()) + ":";
    for (edge e : G.edges) {
        for (edge part : UPR.chain(e)) {
            const node v = part->source();
            text += UPR.isDummy(v) ? "d" + std::to_string(v->index())
                                   : std::to_string(UPR.original(v)->index());
            text += " ";
        }
        text += "|";
    }
    return text;
}

// The fingerprint of the representation computed in a child process. OGDF's
// upward planarity embedding depends on where its objects lie in memory, so
// one process repeating a computation may embed differently; two runs of the
// program each start from the same state, as two children of one parent do.
std::string fingerprintOfRun(const std::function<void(Graph&)>& build, int runs, int cost) {
    int channel[2];
    if (pipe(channel) != 0) {
        return "no pipe";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        Graph G;
        build(G);
        upwardtest::addSourceAndSink(G);
        setSeed(17);
        UpwardPlanRep UPR;
        planarize(G, runs, cost, UPR);
        const std::string text = fingerprint(G, UPR);
        const bool written =
            write(channel[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        close(channel[1]);
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return text;
}

TEST(UpwardPlanarization, GeneratedGraphsGetAnAcyclicRepresentationWithEveryEdge) {
    const struct {
        std::string name;
        std::function<void(Graph&)> build;
    } cases[] = {
        {"dag 20", [](Graph& G) { upwardtest::randomDag(G, 20, 0.35, 1); }},
        {"dag 30", [](Graph& G) { upwardtest::randomDag(G, 30, 0.2, 2); }},
        {"dag 40", [](Graph& G) { upwardtest::randomDag(G, 40, 0.12, 3); }},
        {"dense dag 14", [](Graph& G) { upwardtest::randomDag(G, 14, 0.8, 4); }},
        {"dag 25 with parallel edges",
         [](Graph& G) {
             upwardtest::randomDag(G, 25, 0.15, 5);
             upwardtest::doubleEveryKthEdge(G, 3);
         }},
        {"K(3,3)", [](Graph& G) { upwardtest::subdividedCompleteBipartite(G, 3, 3); }},
        {"K(4,4)", [](Graph& G) { upwardtest::subdividedCompleteBipartite(G, 4, 4); }},
        {"K(3,6)", [](Graph& G) { upwardtest::subdividedCompleteBipartite(G, 3, 6); }},
    };
    for (const auto& c : cases) {
        for (int runs : {1, 3}) {
            for (int cost : {1, 3}) {
                const std::string name =
                    c.name + " runs " + std::to_string(runs) + " cost " + std::to_string(cost);
                Graph G;
                c.build(G);
                upwardtest::addSourceAndSink(G);
                setSeed(17);
                UpwardPlanRep UPR;
                planarize(G, runs, cost, UPR);
                EXPECT_TRUE(isAcyclic(UPR)) << name;
                for (edge e : G.edges) {
                    EXPECT_FALSE(UPR.chain(e).empty()) << name << ": edge " << e;
                }
                EXPECT_EQ(UPR.numberOfCrossings(), cost * crossingsOfChains(G, UPR)) << name;
            }
        }
    }
}

// Every other edge doubled: the paths of the edge inserter have to pass
// through the faces between parallel edges, or edges are lost (seeds 10 and
// 12 show it), and the search in any direction takes over where it keeps the
// representation upward; the representation stays acyclic and holds every
// edge.
TEST(UpwardPlanarization, GraphsWithManyParallelEdgesKeepEveryEdgeAndStayAcyclic) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        Graph G;
        upwardtest::randomDag(G, 15 + seed, 0.12, seed);
        upwardtest::doubleEveryKthEdge(G, 2);
        upwardtest::addSourceAndSink(G);
        setSeed(17);
        UpwardPlanRep UPR;
        planarize(G, 1, 1, UPR);
        EXPECT_TRUE(isAcyclic(UPR)) << "seed " << seed;
        int missing = 0;
        for (edge e : G.edges) {
            missing += UPR.chain(e).empty() ? 1 : 0;
        }
        EXPECT_EQ(missing, 0) << "seed " << seed;
    }
}

// Negative crossing costs, which would reward every crossing, count as 1 in
// the path searches: every edge finds its path.
TEST(UpwardPlanarization, NegativeCrossingCostsKeepEveryEdge) {
    const struct {
        unsigned seed;
        int cost;
    } cases[] = {{3, -1}, {7, -3}, {10, -1}};
    for (const auto& c : cases) {
        Graph G;
        upwardtest::randomDag(G, 12 + c.seed, 0.2, c.seed);
        upwardtest::doubleEveryKthEdge(G, 2);
        upwardtest::addSourceAndSink(G);
        setSeed(17);
        UpwardPlanRep UPR;
        planarize(G, 1, c.cost, UPR);
        EXPECT_TRUE(isAcyclic(UPR)) << "seed " << c.seed << " cost " << c.cost;
        int missing = 0;
        for (edge e : G.edges) {
            missing += UPR.chain(e).empty() ? 1 : 0;
        }
        EXPECT_EQ(missing, 0) << "seed " << c.seed << " cost " << c.cost;
    }
}

TEST(UpwardPlanarization, TwoRunsOnTheSameInputGiveTheSameRepresentation) {
    const std::function<void(Graph&)> builds[] = {
        [](Graph& G) { upwardtest::randomDag(G, 30, 0.2, 2); },
        [](Graph& G) { upwardtest::subdividedCompleteBipartite(G, 4, 4); },
    };
    for (const auto& build : builds) {
        for (int runs : {1, 3}) {
            const std::string first = fingerprintOfRun(build, runs, 1);
            EXPECT_NE(first, "");
            EXPECT_EQ(fingerprintOfRun(build, runs, 1), first) << "runs " << runs;
        }
    }
}

} // namespace
