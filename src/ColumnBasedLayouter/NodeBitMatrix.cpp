/*
 * Stores a relation between nodes in one flat array of words, a row per node. init numbers the
 * nodes and sizes the array, so it must run before pairs are set or read. Operations on whole rows
 * match bits by index alone, so the matrices and rows they combine must share one node numbering.
 */
#include "NodeBitMatrix.h"

using namespace ogdf;

namespace {

constexpr int bitsPerWord = 64;

// Node 70 sits in word 1 at bit 6.
std::uint64_t bitOf(int index) {
    return std::uint64_t{1} << (index % bitsPerWord);
}

} // namespace

void NodeBitMatrix::init(const Graph& graph) {
    m_graph = &graph;
    m_index.init(graph, -1);
    m_nodes.clear();
    for (node v : graph.nodes) {
        m_index[v] = static_cast<int>(m_nodes.size());
        m_nodes.push_back(v);
    }
    const int n = static_cast<int>(m_nodes.size());
    // Rounds up: 65 nodes need 2 words per row.
    m_words = (n + bitsPerWord - 1) / bitsPerWord;
    m_bits.assign(rowOffset(n), 0);
}

bool NodeBitMatrix::hasBit(const std::uint64_t* row, int index) {
    return (row[index / bitsPerWord] & bitOf(index)) != 0;
}

bool NodeBitMatrix::get(node a, node b) const {
    return hasBit(rowBegin(m_index[a]), m_index[b]);
}

void NodeBitMatrix::set(node a, node b) {
    const int column = m_index[b];
    rowBegin(m_index[a])[column / bitsPerWord] |= bitOf(column);
}

void NodeBitMatrix::closeTransitively() {
    const int n = static_cast<int>(m_nodes.size());
    // k must be the outermost loop: after its round, row i covers paths whose inner nodes are
    // among the first k + 1. With pairs (0, 1) and (1, 2), round 1 adds bit 2 to row 0.
    for (int k = 0; k < n; ++k) {
        const std::uint64_t* rowK = rowBegin(k);
        for (int i = 0; i < n; ++i) {
            std::uint64_t* rowI = rowBegin(i);
            // Row k joins itself only when (k, k) holds, which changes nothing.
            if (i == k || !hasBit(rowI, k)) {
                continue;
            }
            for (int w = 0; w < m_words; ++w) {
                rowI[w] |= rowK[w];
            }
        }
    }
}

NodeBitMatrix NodeBitMatrix::transposed() const {
    NodeBitMatrix result;
    // Numbers the nodes afresh, so the indices agree only while the graph's nodes are unchanged
    // since this matrix's init.
    result.init(*m_graph);
    const int n = static_cast<int>(m_nodes.size());
    for (int i = 0; i < n; ++i) {
        const std::uint64_t* row = rowBegin(i);
        for (int w = 0; w < m_words; ++w) {
            // Each turn clears the lowest set bit. The loop ends at 0, for which __builtin_ctzll
            // is undefined.
            for (std::uint64_t bits = row[w]; bits != 0; bits &= bits - 1) {
                const int j = w * bitsPerWord + __builtin_ctzll(bits);
                result.rowBegin(j)[i / bitsPerWord] |= bitOf(i);
            }
        }
    }
    return result;
}

bool NodeBitMatrix::rowsMeet(node a, const NodeBitMatrix& other, node b) const {
    const std::uint64_t* rowA = rowBegin(m_index[a]);
    const std::uint64_t* rowB = other.rowBegin(other.m_index[b]);
    for (int w = 0; w < m_words; ++w) {
        if ((rowA[w] & rowB[w]) != 0) {
            return true;
        }
    }
    return false;
}

void NodeBitMatrix::addRowTo(node a, Row& row) const {
    const std::uint64_t* rowA = rowBegin(m_index[a]);
    // row needs m_words words, as emptyRow provides.
    for (int w = 0; w < m_words; ++w) {
        row[w] |= rowA[w];
    }
}

bool NodeBitMatrix::rowContains(const Row& row, node b) const {
    return hasBit(row.data(), m_index[b]);
}
