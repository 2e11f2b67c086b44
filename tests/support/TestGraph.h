#pragma once

#include "LayoutParameters.h"

#include <ogdf/basic/Graph.h>

#include <utility>
#include <vector>

// A graph built from node and edge counts the way the metrics stage sees it:
// the input nodes 0 .. n - 1 and edges in the order given, then (on request)
// the super source with an edge to every node without in-edges and the super
// sink with an edge from every node without out-edges.
struct TestGraph {
    TestGraph(int nodeCount, const std::vector<std::pair<int, int>>& edgePairs,
              bool withEndpoints = true) {
        for (int i = 0; i < nodeCount; ++i) {
            nodes.push_back(graph.newNode());
        }
        for (const auto& [source, target] : edgePairs) {
            edges.push_back(graph.newEdge(nodes[source], nodes[target]));
        }
        if (withEndpoints) {
            addEndpoints();
        }
    }

    void addEndpoints() {
        superSource = graph.newNode();
        superSink = graph.newNode();
        for (ogdf::node v : nodes) {
            if (v->indeg() == 0) {
                sourceEdges.push_back(graph.newEdge(superSource, v));
            }
        }
        for (ogdf::node v : nodes) {
            if (v->outdeg() == 0) {
                sinkEdges.push_back(graph.newEdge(v, superSink));
            }
        }
    }

    ogdf::Graph graph;
    std::vector<ogdf::node> nodes;
    std::vector<ogdf::edge> edges;
    ogdf::node superSource = nullptr;
    ogdf::node superSink = nullptr;
    std::vector<ogdf::edge> sourceEdges;
    std::vector<ogdf::edge> sinkEdges;
};

// Sets the four vertical spacings for one test and restores them afterwards.
class SpacingScope {
public:
    SpacingScope(int boxBox, int edgeBox, int edgeEdge, int largeEdgeEdge)
        : m_saved{boxBoxSpacing, edgeBoxSpacing, edgeEdgeSpacing, largeEdgeEdgeSpacing} {
        boxBoxSpacing = boxBox;
        edgeBoxSpacing = edgeBox;
        edgeEdgeSpacing = edgeEdge;
        largeEdgeEdgeSpacing = largeEdgeEdge;
    }
    ~SpacingScope() {
        boxBoxSpacing = m_saved[0];
        edgeBoxSpacing = m_saved[1];
        edgeEdgeSpacing = m_saved[2];
        largeEdgeEdgeSpacing = m_saved[3];
    }
    SpacingScope(const SpacingScope&) = delete;
    SpacingScope& operator=(const SpacingScope&) = delete;

private:
    int m_saved[4];
};
