/*
 * Appends edges cheaply and builds a shared out-edge index by counting sort only when a query
 * finds it outdated.
 */
#include "RectangleGraph.h"

RectangleGraph::Edge RectangleGraph::newEdge(Node source, Node target) {
    sources.push_back(source);
    targets.push_back(target);
    // The next outEdges call rebuilds the index, which ends the validity of ranges handed out
    // before.
    firstOutEdge.clear();
    return numberOfEdges() - 1;
}

RectangleGraph::OutEdges RectangleGraph::outEdges(Node v) const {
    // Nodes added since the last build also fail this size test.
    if (firstOutEdge.size() != static_cast<std::size_t>(nodeCount) + 1) {
        indexOutEdges();
    }
    const Edge* edges = outEdgeList.data();
    return OutEdges(edges + firstOutEdge[static_cast<std::size_t>(v)],
                    edges + firstOutEdge[static_cast<std::size_t>(v) + 1]);
}

void RectangleGraph::indexOutEdges() const {
    firstOutEdge.assign(static_cast<std::size_t>(nodeCount) + 1, 0);
    for (Node s : sources) {
        // Counting one slot further on turns the sums into start positions: sources 0, 2, 0 on
        // three nodes give 0, 2, 2, 3.
        ++firstOutEdge[static_cast<std::size_t>(s) + 1];
    }
    for (std::size_t v = 0; v < static_cast<std::size_t>(nodeCount); ++v) {
        firstOutEdge[v + 1] += firstOutEdge[v];
    }
    std::vector<int> next(firstOutEdge.begin(), firstOutEdge.end() - 1);
    outEdgeList.assign(sources.size(), 0);
    for (std::size_t e = 0; e < sources.size(); ++e) {
        outEdgeList[static_cast<std::size_t>(next[static_cast<std::size_t>(sources[e])]++)] =
            static_cast<Edge>(e);
    }
}
