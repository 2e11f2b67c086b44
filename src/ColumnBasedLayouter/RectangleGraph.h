#pragma once

#include <vector>

// The graph of the gaps of one width-compaction pass. Nodes and edges are
// numbered from 0 in the order they are made, and the out-edges of a node
// come in the order they were made. A pass makes millions of them on wide
// drawings, so each costs a few bytes and no allocation of its own.
class RectangleGraph {
public:
    using Node = int;
    using Edge = int;

    // The out-edges of one node, in the order they were made.
    class OutEdges {
    public:
        OutEdges(const Edge* first, const Edge* last) : first(first), last(last) {}
        const Edge* begin() const { return first; }
        const Edge* end() const { return last; }
        int size() const { return static_cast<int>(last - first); }

    private:
        const Edge* first;
        const Edge* last;
    };

    Node newNode() { return nodeCount++; }
    Edge newEdge(Node source, Node target);

    int numberOfNodes() const { return nodeCount; }
    int numberOfEdges() const { return static_cast<int>(targets.size()); }
    Node source(Edge e) const { return sources[static_cast<std::size_t>(e)]; }
    Node target(Edge e) const { return targets[static_cast<std::size_t>(e)]; }

    OutEdges outEdges(Node v) const;
    int outdeg(Node v) const { return outEdges(v).size(); }

private:
    // Sorts the edges by source, keeping their order, once all are made.
    void indexOutEdges() const;

    int nodeCount = 0;
    std::vector<Node> sources;
    std::vector<Node> targets;
    mutable std::vector<int> firstOutEdge;
    mutable std::vector<Edge> outEdgeList;
};
