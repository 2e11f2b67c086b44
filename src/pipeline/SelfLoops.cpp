/*
 * Hides the self-loops on construction and later routes them from the node positions and bends
 * then in GA, so restore must follow compaction.
 */
#include "SelfLoops.h"

#include "LoopRouter.h"

using namespace ogdf;

SelfLoops::SelfLoops(Graph& G)
    : hidden(G), nodeIndexBound(G.maxNodeIndex() + 1), edgeIndexBound(G.maxEdgeIndex() + 1) {
    for (edge e : G.edges) {
        if (e->isSelfLoop()) {
            loops.push_back(e);
        }
    }
    // Hiding removes an edge from G.edges, so it waits until the walk over that list is done.
    for (edge e : loops) {
        hidden.hide(e);
    }
}

// The loops of a node nest in the order of the edge list, the first innermost.
void SelfLoops::restore(GraphAttributes& GA) {
    hidden.restore();
    const Graph& G = GA.constGraph();
    NodeArray<std::vector<edge>> loopsAt(G);
    for (edge e : loops) {
        loopsAt[e->source()].push_back(e);
    }
    // One router serves all nodes: it ignores self-loops, so bends assigned below never change a
    // later node's routes.
    const LoopRouter router(GA, nodeIndexBound, edgeIndexBound);
    for (node v : G.nodes) {
        const std::vector<edge>& at = loopsAt[v];
        if (at.empty()) {
            continue;
        }
        std::vector<DPolyline> routes = router.routes(v, static_cast<int>(at.size()));
        for (std::size_t i = 0; i < at.size(); ++i) {
            GA.bends(at[i]) = routes[i];
        }
    }
}
