#include "ShiftableColumns.h"

#include <climits>

using namespace ogdf;

ShiftableColumns::ShiftableColumns(const NodeArray<int>& nodeColumns,
                                   const EdgeArray<int>& edgeColumns)
    : m_edgeKeys(nodeColumns.graphOf()->maxNodeIndex() + 1) {
    m_keys.resize(m_edgeKeys + edgeColumns.graphOf()->maxEdgeIndex() + 1);
    for (node v : nodeColumns.graphOf()->nodes) {
        insert(nodeKey(v), nodeColumns[v]);
    }
    for (edge e : edgeColumns.graphOf()->edges) {
        insert(edgeKey(e), edgeColumns[e]);
    }
}

void ShiftableColumns::shift(int column, int leftShift, int rightShift) {
    if (leftShift == 0 && rightShift == 0) {
        return;
    }
    const int atOrRight = firstAbove(static_cast<long long>(column) - 1);
    const int right = firstAbove(column);
    m_origin -= leftShift;
    if (atOrRight != none) {
        addToGap(atOrRight, leftShift);
    }
    if (right != none) {
        addToGap(right, rightShift);
    }
    if (leftShift > 0) {
        stopAtLowerEnd();
    }
    if (rightShift > 0) {
        stopAtUpperEnd();
    }
}

void ShiftableColumns::write(NodeArray<int>& nodeColumns, EdgeArray<int>& edgeColumns) const {
    for (node v : nodeColumns.graphOf()->nodes) {
        nodeColumns[v] = column(v);
    }
    for (edge e : edgeColumns.graphOf()->edges) {
        edgeColumns[e] = column(e);
    }
}

long long ShiftableColumns::valueOf(int key) const {
    long long value = m_origin + subtreeSum(m_keys[key].left) + m_keys[key].gap;
    for (int child = key, up = m_keys[key].parent; up != none; child = up, up = m_keys[up].parent) {
        if (m_keys[up].right == child) {
            value += subtreeSum(m_keys[up].left) + m_keys[up].gap;
        }
    }
    return value;
}

int ShiftableColumns::firstAbove(long long x) const {
    int found = none;
    long long before = m_origin; // value of the last key passed on the left
    for (int key = m_root; key != none;) {
        const long long value = before + subtreeSum(m_keys[key].left) + m_keys[key].gap;
        if (value > x) {
            found = key;
            key = m_keys[key].left;
        } else {
            before = value;
            key = m_keys[key].right;
        }
    }
    return found;
}

int ShiftableColumns::leftmost() const {
    int key = m_root;
    while (key != none && m_keys[key].left != none) {
        key = m_keys[key].left;
    }
    return key;
}

int ShiftableColumns::successor(int key) const {
    if (m_keys[key].right != none) {
        key = m_keys[key].right;
        while (m_keys[key].left != none) {
            key = m_keys[key].left;
        }
        return key;
    }
    int up = m_keys[key].parent;
    while (up != none && m_keys[up].right == key) {
        key = up;
        up = m_keys[up].parent;
    }
    return up;
}

void ShiftableColumns::moveTo(int key, int column) {
    if (m_keys[key].inTree) {
        remove(key);
    }
    insert(key, column);
}

// Adds the key as a leaf behind all keys of the same value, then rotates it
// up to where its priority belongs.
void ShiftableColumns::insert(int key, long long value) {
    int parent = none;
    bool asLeftChild = false;
    int next = none;
    long long before = m_origin;
    for (int at = m_root; at != none;) {
        parent = at;
        const long long atValue = before + subtreeSum(m_keys[at].left) + m_keys[at].gap;
        asLeftChild = atValue > value;
        if (asLeftChild) {
            next = at;
            at = m_keys[at].left;
        } else {
            before = atValue;
            at = m_keys[at].right;
        }
    }
    const long long gap = value - before;
    if (next != none) {
        addToGap(next, -gap);
    }
    Key& added = m_keys[key];
    added = Key{parent, none, none, drawPriority(), gap, gap, true};
    if (parent == none) {
        m_root = key;
    } else if (asLeftChild) {
        m_keys[parent].left = key;
    } else {
        m_keys[parent].right = key;
    }
    for (int up = parent; up != none; up = m_keys[up].parent) {
        m_keys[up].sum += gap;
    }
    while (m_keys[key].parent != none &&
           m_keys[m_keys[key].parent].priority < m_keys[key].priority) {
        rotateUp(key);
    }
}

// Hands the key's gap on to its successor, so that no other value changes,
// rotates the key down until it has at most one child and splices it out.
void ShiftableColumns::remove(int key) {
    const long long gap = m_keys[key].gap;
    const int next = successor(key);
    if (next != none) {
        addToGap(next, gap);
    }
    addToGap(key, -gap);
    while (m_keys[key].left != none && m_keys[key].right != none) {
        const int left = m_keys[key].left;
        const int right = m_keys[key].right;
        rotateUp(m_keys[left].priority > m_keys[right].priority ? left : right);
    }
    const int child = m_keys[key].left != none ? m_keys[key].left : m_keys[key].right;
    const int parent = m_keys[key].parent;
    replaceChild(parent, key, child);
    if (child != none) {
        m_keys[child].parent = parent;
    }
    m_keys[key] = Key{};
}

void ShiftableColumns::addToGap(int key, long long delta) {
    m_keys[key].gap += delta;
    for (; key != none; key = m_keys[key].parent) {
        m_keys[key].sum += delta;
    }
}

void ShiftableColumns::rotateUp(int key) {
    Key& k = m_keys[key];
    const int parent = k.parent;
    Key& p = m_keys[parent];
    const int grandparent = p.parent;
    if (p.left == key) {
        p.left = k.right;
        if (k.right != none) {
            m_keys[k.right].parent = parent;
        }
        k.right = parent;
    } else {
        p.right = k.left;
        if (k.left != none) {
            m_keys[k.left].parent = parent;
        }
        k.left = parent;
    }
    p.parent = key;
    k.parent = grandparent;
    replaceChild(grandparent, parent, key);
    updateSum(parent);
    updateSum(key);
}

void ShiftableColumns::replaceChild(int parent, int oldChild, int newChild) {
    if (parent == none) {
        m_root = newChild;
    } else if (m_keys[parent].left == oldChild) {
        m_keys[parent].left = newChild;
    } else {
        m_keys[parent].right = newChild;
    }
}

void ShiftableColumns::updateSum(int key) {
    Key& k = m_keys[key];
    k.sum = k.gap + subtreeSum(k.left) + subtreeSum(k.right);
}

// A xorshift sequence: priorities that balance the treap, the same on every run.
std::uint32_t ShiftableColumns::drawPriority() {
    m_nextPriority ^= m_nextPriority << 13;
    m_nextPriority ^= m_nextPriority >> 17;
    m_nextPriority ^= m_nextPriority << 5;
    return m_nextPriority;
}

// Keys a left shift carried below INT_MIN: closes the gaps between them
// (moving their total onto the first key at or above INT_MIN, so that it
// stays), then lifts them together to INT_MIN. A gap closed this way stays
// closed, so every gap is closed at most once after it opened.
void ShiftableColumns::stopAtLowerEnd() {
    const int first = leftmost();
    const long long lowest = first == none ? INT_MIN : valueOf(first);
    if (lowest >= INT_MIN) {
        return;
    }
    const int end = firstAbove(static_cast<long long>(INT_MIN) - 1);
    for (int key = firstAbove(lowest); key != end; key = firstAbove(lowest)) {
        const long long gap = m_keys[key].gap;
        addToGap(key, -gap);
        if (end != none) {
            addToGap(end, gap);
        }
    }
    const long long lift = INT_MIN - lowest;
    addToGap(first, lift);
    if (end != none) {
        addToGap(end, -lift);
    }
}

// Keys a right shift carried above INT_MAX: closes the gaps behind the first
// of them and lowers them together to INT_MAX.
void ShiftableColumns::stopAtUpperEnd() {
    const int first = firstAbove(INT_MAX);
    if (first == none) {
        return;
    }
    const long long lowest = valueOf(first);
    for (int key = firstAbove(lowest); key != none; key = firstAbove(lowest)) {
        addToGap(key, -m_keys[key].gap);
    }
    addToGap(first, INT_MAX - lowest);
}
