#pragma once

#include <ogdf/basic/Graph.h>

#include <cstdint>
#include <vector>

// A dense node-by-node relation of a graph, one bit per ordered pair, kept as
// rows of 64-bit words so that whole rows combine a word at a time.
class NodeBitMatrix {
public:
    // A set of nodes of the matrix's graph, in the matrix's row layout.
    using Row = std::vector<std::uint64_t>;

    // Attaches the matrix to the graph's current nodes, every pair false.
    void init(const ogdf::Graph& graph);

    const ogdf::Graph* graphOf() const { return m_graph; }

    bool get(ogdf::node a, ogdf::node b) const;
    void set(ogdf::node a, ogdf::node b);

    // Adds every pair (a, c) for which (a, b) and (b, c) lead there through
    // other pairs: Warshall's closure, a row at a time.
    void closeTransitively();

    // The relation with every pair turned around.
    NodeBitMatrix transposed() const;

    // Whether some node w has (a, w) in this matrix and (b, w) in other, a
    // matrix of the same graph.
    bool rowsMeet(ogdf::node a, const NodeBitMatrix& other, ogdf::node b) const;

    // An empty node set, and the union of a set with row a.
    Row emptyRow() const { return Row(m_words, 0); }
    void addRowTo(ogdf::node a, Row& row) const;
    bool rowContains(const Row& row, ogdf::node b) const;

private:
    const std::uint64_t* rowBegin(int index) const { return m_bits.data() + rowOffset(index); }
    std::uint64_t* rowBegin(int index) { return m_bits.data() + rowOffset(index); }
    std::size_t rowOffset(int index) const {
        return static_cast<std::size_t>(index) * static_cast<std::size_t>(m_words);
    }
    static bool hasBit(const std::uint64_t* row, int index);

    const ogdf::Graph* m_graph = nullptr;
    ogdf::NodeArray<int> m_index; // position of each node in node order
    std::vector<ogdf::node> m_nodes;
    int m_words = 0;
    std::vector<std::uint64_t> m_bits;
};
