#pragma once

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/Queue.h>
#include <ogdf/upward/UpwardPlanRep.h>

#include <algorithm>
#include <vector>

// The sequence in which the column assignment places the nodes.
class NodeOrderSupplier {
public:
    // Appends the nodes in placement order.
    virtual void getNodeOrder(std::vector<ogdf::node>& order) = 0;
};

// A breadth-first topological order of the representation from its super
// source: a node follows once all its in-edges have been counted. Nodes that
// cannot be reached that way (behind a cycle or a self-loop) are left out.
class UPRNodeOrderSupplier : public NodeOrderSupplier {
public:
    explicit UPRNodeOrderSupplier(ogdf::UpwardPlanRep& upr) : upr(upr) {}

    void getNodeOrder(std::vector<ogdf::node>& order) override {
        const ogdf::node start = upr.getSuperSource();
        if (start == nullptr) {
            return;
        }
        ogdf::NodeArray<int> counted(upr, 0);
        ogdf::Queue<ogdf::node> queue;
        queue.append(start);
        while (!queue.empty()) {
            const ogdf::node v = queue.pop();
            order.push_back(v);
            for (ogdf::adjEntry a : v->adjEntries) {
                const ogdf::node w = a->theEdge()->target();
                if (w != v && ++counted[w] == w->indeg()) {
                    queue.append(w);
                }
            }
        }
    }

private:
    ogdf::UpwardPlanRep& upr;
};

// The representation's node order mapped onto its original graph: every
// node replaced by its original, the nodes without one dropped.
class PseudoUPRNodeOrderSupplier : public NodeOrderSupplier {
public:
    explicit PseudoUPRNodeOrderSupplier(ogdf::UpwardPlanRep& upr)
        : uprOrderSupplier(upr), upr(upr) {}

    void getNodeOrder(std::vector<ogdf::node>& order) override {
        const std::size_t first = order.size();
        uprOrderSupplier.getNodeOrder(order);
        for (auto it = order.begin() + first; it != order.end(); ++it) {
            *it = upr.original(*it);
        }
        order.erase(std::remove(order.begin() + first, order.end(), nullptr), order.end());
    }

private:
    UPRNodeOrderSupplier uprOrderSupplier;
    ogdf::UpwardPlanRep& upr;
};
