#pragma once

// Checks of the guarantees the column assignment gives the metrics stage:
// own-column out- and in-edges, distinct columns per side, one directed path
// per column, and a spread of at most the number of edges.

#include <ogdf/basic/Graph.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

inline void expectDistinctColumnsWithOneOwn(ogdf::node v, const std::vector<ogdf::edge>& side,
                                            const ogdf::NodeArray<int>& nodeColumns,
                                            const ogdf::EdgeArray<int>& edgeColumns,
                                            const char* what) {
    if (side.empty()) {
        return;
    }
    std::set<int> seen;
    int own = 0;
    for (ogdf::edge e : side) {
        EXPECT_TRUE(seen.insert(edgeColumns[e]).second)
            << what << " of node " << v->index() << " share column " << edgeColumns[e];
        own += edgeColumns[e] == nodeColumns[v] ? 1 : 0;
    }
    EXPECT_EQ(own, 1) << "own-column " << what << " of node " << v->index();
}

inline void expectColumnPaths(const ogdf::Graph& G, const ogdf::NodeArray<int>& nodeColumns,
                              const ogdf::EdgeArray<int>& edgeColumns) {
    std::map<int, int> elements;
    std::map<int, int> heads;
    for (ogdf::node v : G.nodes) {
        ++elements[nodeColumns[v]];
        bool entered = false;
        for (ogdf::adjEntry a : v->adjEntries) {
            const ogdf::edge e = a->theEdge();
            entered |= e->target() == v && edgeColumns[e] == nodeColumns[v];
        }
        heads[nodeColumns[v]] += entered ? 0 : 1;
    }
    for (ogdf::edge e : G.edges) {
        ++elements[edgeColumns[e]];
        heads[edgeColumns[e]] += nodeColumns[e->source()] == edgeColumns[e] ? 0 : 1;
    }
    // With distinct columns per side, every element has at most one
    // successor and one predecessor in its column; a single start per column
    // and no cycles (the graph is acyclic) make each column one path.
    for (const auto& [column, count] : elements) {
        EXPECT_EQ(heads[column], 1) << "column " << column << " with " << count << " elements";
    }
}

// Expects all guarantees for a graph whose nodes and edges all have a column.
inline void expectColumnGuarantees(const ogdf::Graph& G, const ogdf::NodeArray<int>& nodeColumns,
                                   const ogdf::EdgeArray<int>& edgeColumns) {
    int lowest = 0;
    int highest = 0;
    for (ogdf::node v : G.nodes) {
        std::vector<ogdf::edge> ins;
        std::vector<ogdf::edge> outs;
        for (ogdf::adjEntry a : v->adjEntries) {
            (a->isSource() ? outs : ins).push_back(a->theEdge());
        }
        expectDistinctColumnsWithOneOwn(v, outs, nodeColumns, edgeColumns, "out-edges");
        expectDistinctColumnsWithOneOwn(v, ins, nodeColumns, edgeColumns, "in-edges");
        lowest = std::min(lowest, nodeColumns[v]);
        highest = std::max(highest, nodeColumns[v]);
    }
    for (ogdf::edge e : G.edges) {
        lowest = std::min(lowest, edgeColumns[e]);
        highest = std::max(highest, edgeColumns[e]);
    }
    EXPECT_LE(static_cast<long long>(highest) - lowest, G.numberOfEdges());
    expectColumnPaths(G, nodeColumns, edgeColumns);
}
