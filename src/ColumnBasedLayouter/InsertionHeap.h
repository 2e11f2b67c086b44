#pragma once

#include <ogdf/basic/Graph.h>

#include <vector>

// Min-heap of edges with int priorities for the insertion path search.
// Elements sit in an array with positions from 1; an element moves up while
// its priority is strictly less than its parent's, and down to the left child
// when that one is strictly less, or to the right child when that one is
// strictly less than the current choice. Equal priorities thus leave the heap
// in an order that only depends on the order of the operations.
class InsertionHeap {
public:
    // Identifies an inserted element for the rest of the heap's life.
    using Handle = int;
    static constexpr Handle noHandle = -1;

    explicit InsertionHeap(int capacity);

    Handle insert(ogdf::edge element, int priority);
    // Removes and returns an element of least priority.
    ogdf::edge pop();
    // Lowers the priority of an element still in the heap.
    void decreasePriority(Handle handle, int priority);

    bool empty() const { return size() == 0; }
    int size() const { return static_cast<int>(m_positions.size()) - 1; }

private:
    struct Element {
        ogdf::edge value;
        int priority;
        int position;
    };

    std::vector<Element> m_elements; // indexed by handle
    std::vector<Handle> m_positions; // handle at each position, position 0 unused

    int priorityAt(int position) const { return m_elements[m_positions[position]].priority; }
    void swapPositions(int first, int second);
    void siftUp(int position);
    void siftDown(int position);
};
