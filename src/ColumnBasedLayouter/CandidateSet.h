#pragma once

#include <ogdf/basic/Graph.h>

#include <vector>

// A set of nodes in insertion order with a membership test; emptying it takes
// time proportional to its size.
class CandidateSet {
public:
    explicit CandidateSet(const ogdf::Graph& graph) : m_isMember(graph, false) {}

    bool contains(ogdf::node v) const { return m_isMember[v]; }
    bool empty() const { return m_nodes.empty(); }
    const std::vector<ogdf::node>& nodes() const { return m_nodes; }

    void insert(ogdf::node v) {
        if (!m_isMember[v]) {
            m_isMember[v] = true;
            m_nodes.push_back(v);
        }
    }

    void clear() {
        for (ogdf::node v : m_nodes) {
            m_isMember[v] = false;
        }
        m_nodes.clear();
    }

private:
    ogdf::NodeArray<bool> m_isMember;
    std::vector<ogdf::node> m_nodes;
};
