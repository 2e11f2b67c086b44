#pragma once

#include <ogdf/basic/Graph.h>
#include <ogdf/upward/UpwardPlanRep.h>

#include <algorithm>
#include <vector>

// The left-to-right order of the edges entering or leaving one node.
class EdgeOrderSupplier {
public:
    // Appends the edges entering v, left to right.
    virtual void getInEdgeOrder(ogdf::node v, std::vector<ogdf::edge>& edges) = 0;
    // Appends the edges leaving v, left to right.
    virtual void getOutEdgeOrder(ogdf::node v, std::vector<ogdf::edge>& edges) = 0;
};

// Reads the orders off the representation's upward embedding: around a node
// the in-edges and the out-edges form one run each, and the left in-edge is
// the last in-edge before the out-edges start.
class UPREdgeOrderSupplier : public EdgeOrderSupplier {
public:
    explicit UPREdgeOrderSupplier(ogdf::UpwardPlanRep& upr) : upr(upr) {}

    void getInEdgeOrder(ogdf::node v, std::vector<ogdf::edge>& edges) override {
        ogdf::adjEntry a = upr.leftInEdge(v);
        if (a != nullptr) {
            for (int i = 0; i < v->indeg(); ++i) {
                edges.push_back(a->theEdge());
                a = a->cyclicPred();
            }
        } else if (v->indeg() > 0 && v->outdeg() == 0) {
            // A sink: its in-edges in adjacency-list order.
            for (ogdf::adjEntry b : v->adjEntries) {
                edges.push_back(b->theEdge());
            }
        }
    }

    void getOutEdgeOrder(ogdf::node v, std::vector<ogdf::edge>& edges) override {
        ogdf::adjEntry a = upr.leftInEdge(v);
        if (a != nullptr) {
            for (int i = 0; i < v->outdeg(); ++i) {
                a = a->cyclicSucc();
                edges.push_back(a->theEdge());
            }
        } else if (v->outdeg() > 0) {
            // A source: its out-edges in adjacency-list order.
            for (ogdf::adjEntry b : v->adjEntries) {
                edges.push_back(b->theEdge());
            }
        }
    }

private:
    ogdf::UpwardPlanRep& upr;
};

// The representation's edge orders mapped onto its original graph: asked for
// an input node, it lists the orders at the node's copy with every edge
// replaced by its original and the edges without one dropped.
class PseudoUPREdgeOrderSupplier : public EdgeOrderSupplier {
public:
    explicit PseudoUPREdgeOrderSupplier(ogdf::UpwardPlanRep& upr)
        : uprOrderSupplier(upr), upr(upr) {}

    void getInEdgeOrder(ogdf::node v, std::vector<ogdf::edge>& edges) override {
        const std::size_t first = edges.size();
        uprOrderSupplier.getInEdgeOrder(upr.copy(v), edges);
        mapToOriginals(edges, first);
    }

    void getOutEdgeOrder(ogdf::node v, std::vector<ogdf::edge>& edges) override {
        const std::size_t first = edges.size();
        uprOrderSupplier.getOutEdgeOrder(upr.copy(v), edges);
        mapToOriginals(edges, first);
    }

private:
    void mapToOriginals(std::vector<ogdf::edge>& edges, std::size_t first) const {
        for (auto it = edges.begin() + first; it != edges.end(); ++it) {
            *it = upr.original(*it);
        }
        edges.erase(std::remove(edges.begin() + first, edges.end(), nullptr), edges.end());
    }

    UPREdgeOrderSupplier uprOrderSupplier;
    ogdf::UpwardPlanRep& upr;
};
