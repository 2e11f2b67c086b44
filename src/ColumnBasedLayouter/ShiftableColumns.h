#pragma once

#include <ogdf/basic/Graph.h>

#include <cstdint>
#include <vector>

// The columns of a graph's nodes and edges while the column assignment runs,
// kept so that moving everything left and right of a column costs O(log n)
// instead of a walk over the whole graph.
//
// Every node and edge is a key of a treap ordered by column (equal columns
// side by side). A key stores the gap from its predecessor's column (the
// first key from a common origin), every subtree the sum of its gaps, so a
// key's column is the origin plus the gaps up to it, found by walking up to
// the root. A shift changes the origin and two gaps. Columns stay within the
// int range: entries that a shift would carry past its ends stop there.
class ShiftableColumns {
public:
    // Takes the columns every node and edge of the arrays' graph has now.
    ShiftableColumns(const ogdf::NodeArray<int>& nodeColumns,
                     const ogdf::EdgeArray<int>& edgeColumns);

    int column(ogdf::node v) const { return columnOf(nodeKey(v)); }
    int column(ogdf::edge e) const { return columnOf(edgeKey(e)); }
    void place(ogdf::node v, int column) { moveTo(nodeKey(v), column); }
    void place(ogdf::edge e, int column) { moveTo(edgeKey(e), column); }

    // Moves every entry left of column by leftShift further left and every
    // entry right of it by rightShift further right (both at least 0);
    // entries in column stay.
    void shift(int column, int leftShift, int rightShift);

    // Writes the current columns of all nodes and edges of the graph.
    void write(ogdf::NodeArray<int>& nodeColumns, ogdf::EdgeArray<int>& edgeColumns) const;

private:
    static constexpr int none = -1;

    struct Key {
        int parent = none;
        int left = none;
        int right = none;
        std::uint32_t priority = 0;
        long long gap = 0; // column minus the predecessor's column
        long long sum = 0; // gaps of the subtree
        bool inTree = false;
    };

    std::vector<Key> m_keys; // the nodes by index, then the edges by index
    int m_edgeKeys;          // index of the first edge's key
    int m_root = none;
    long long m_origin = 0;
    std::uint32_t m_nextPriority = 1;

    int nodeKey(ogdf::node v) const { return v->index(); }
    int edgeKey(ogdf::edge e) const { return m_edgeKeys + e->index(); }

    int columnOf(int key) const { return static_cast<int>(valueOf(key)); }
    long long valueOf(int key) const;
    long long subtreeSum(int key) const { return key == none ? 0 : m_keys[key].sum; }
    // The leftmost key of value greater than x, or none.
    int firstAbove(long long x) const;
    int leftmost() const;
    int successor(int key) const;

    void moveTo(int key, int column);
    void insert(int key, long long value);
    void remove(int key);
    void addToGap(int key, long long delta);
    void rotateUp(int key);
    void replaceChild(int parent, int oldChild, int newChild);
    void updateSum(int key);
    std::uint32_t drawPriority();

    void stopAtLowerEnd();
    void stopAtUpperEnd();
};
