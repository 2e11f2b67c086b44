/*
 * Keeps edges in a binary heap whose elements can be found again after they have moved. A handle
 * indexes m_elements, m_positions maps heap positions to handles, and each element stores its
 * position in return. Inserting and lowering a priority sift up, while popping puts the last
 * element at the root and sifts it down. Later reordering goes through swapPositions, which keeps
 * both arrays in step.
 */
#include "InsertionHeap.h"

#include "Assertion.h"

#include <utility>

using namespace ogdf;

InsertionHeap::InsertionHeap(int capacity) {
    m_elements.reserve(capacity > 0 ? capacity : 0);
    m_positions.reserve(capacity > 0 ? capacity + 1 : 1);
    // Fills slot 0, so that the children of position p are 2p and 2p + 1.
    m_positions.push_back(noHandle);
}

InsertionHeap::Handle InsertionHeap::insert(edge element, int priority) {
    const Handle handle = static_cast<Handle>(m_elements.size());
    m_positions.push_back(handle);
    // m_positions has already grown, so size() is the new element's position.
    m_elements.push_back({element, priority, size()});
    siftUp(size());
    return handle;
}

edge InsertionHeap::pop() {
    GRIDWEAVER_ASSERT(!empty(), "pop", "./ColumnBasedLayouter/InsertionHeap", 24);
    const edge least = m_elements[m_positions[1]].value;
    swapPositions(1, size());
    // Position 0 marks the element as gone, which decreasePriority checks. Its entry stays, so
    // other handles keep their index.
    m_elements[m_positions.back()].position = 0;
    m_positions.pop_back();
    if (!empty()) {
        siftDown(1);
    }
    return least;
}

void InsertionHeap::decreasePriority(Handle handle, int priority) {
    Element& element = m_elements[handle];
    GRIDWEAVER_ASSERT(element.position > 0 && priority <= element.priority, "decreasePriority",
                      "./ColumnBasedLayouter/InsertionHeap", 37);
    element.priority = priority;
    // A lowered priority can only violate the order towards the parent.
    siftUp(element.position);
}

void InsertionHeap::swapPositions(int first, int second) {
    std::swap(m_positions[first], m_positions[second]);
    m_elements[m_positions[first]].position = first;
    m_elements[m_positions[second]].position = second;
}

void InsertionHeap::siftUp(int position) {
    while (position > 1 && priorityAt(position) < priorityAt(position / 2)) {
        swapPositions(position, position / 2);
        position /= 2;
    }
}

void InsertionHeap::siftDown(int position) {
    for (;;) {
        int chosen = position;
        const int left = 2 * position;
        const int right = left + 1;
        if (left <= size() && priorityAt(left) < priorityAt(chosen)) {
            chosen = left;
        }
        if (right <= size() && priorityAt(right) < priorityAt(chosen)) {
            chosen = right;
        }
        if (chosen == position) {
            return;
        }
        swapPositions(position, chosen);
        position = chosen;
    }
}
