#pragma once

// Order suppliers for tests of the column assignment on a plain graph: the
// node order and the out-edge orders are given, not read off an embedding.

#include "EdgeOrderSupplier.h"
#include "NodeOrderSupplier.h"

#include <ogdf/basic/Graph.h>

#include <vector>

class ListedNodeOrder : public NodeOrderSupplier {
public:
    explicit ListedNodeOrder(std::vector<ogdf::node> order) : order(std::move(order)) {}

    void getNodeOrder(std::vector<ogdf::node>& result) override {
        result.insert(result.end(), order.begin(), order.end());
    }

private:
    std::vector<ogdf::node> order;
};

// Out-edges in adjacency-list order; in-edges likewise.
class AdjacencyEdgeOrder : public EdgeOrderSupplier {
public:
    void getInEdgeOrder(ogdf::node v, std::vector<ogdf::edge>& edges) override {
        for (ogdf::adjEntry a : v->adjEntries) {
            if (a->theEdge()->target() == v) {
                edges.push_back(a->theEdge());
            }
        }
    }

    void getOutEdgeOrder(ogdf::node v, std::vector<ogdf::edge>& edges) override {
        for (ogdf::adjEntry a : v->adjEntries) {
            if (a->isSource()) {
                edges.push_back(a->theEdge());
            }
        }
    }
};
