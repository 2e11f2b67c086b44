#include "InsertionHeap.h"

#include <ogdf/basic/Graph.h>

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace {

TEST(InsertionHeap, EqualPrioritiesLeaveInTheOrderOfTheSiftRules) {
    const struct {
        const char* name;
        std::vector<int> priorities;                // inserted in this order
        std::vector<std::pair<int, int>> decreases; // element, new priority
        std::vector<int> popOrder;
    } cases[] = {
        // After the root leaves, the last element moves to the root and stays
        // there on ties: a binary heap, not a first-in first-out order.
        {"all equal", {5, 5, 5, 5}, {}, {0, 3, 2, 1}},
        // A new element passes its parent only when strictly less.
        {"equal to parent", {5, 3, 3}, {}, {1, 2, 0}},
        // Moving down, the left child wins a tie with the right one.
        {"tie of children", {1, 2, 2, 5}, {}, {0, 1, 2, 3}},
        {"right child less", {1, 3, 2, 5}, {}, {0, 2, 1, 3}},
        // Lowering to the same priority moves nothing; lowering below the
        // parents moves the element up to the root.
        {"decrease to equal", {5, 5, 5, 5}, {{3, 5}}, {0, 3, 2, 1}},
        {"decrease below", {5, 5, 5, 5}, {{3, 4}}, {3, 1, 2, 0}},
        {"extreme priorities", {INT_MAX, INT_MIN, 0}, {{0, INT_MIN}}, {1, 0, 2}},
    };
    ogdf::Graph G;
    const ogdf::node v = G.newNode();
    std::vector<ogdf::edge> elements;
    for (int i = 0; i < 4; ++i) {
        elements.push_back(G.newEdge(v, v));
    }
    for (const auto& c : cases) {
        InsertionHeap heap(static_cast<int>(c.priorities.size()));
        std::vector<InsertionHeap::Handle> handles;
        for (std::size_t i = 0; i < c.priorities.size(); ++i) {
            handles.push_back(heap.insert(elements[i], c.priorities[i]));
        }
        for (const auto& [element, priority] : c.decreases) {
            heap.decreasePriority(handles[element], priority);
        }
        std::vector<int> popped;
        while (!heap.empty()) {
            popped.push_back(heap.pop()->index());
        }
        EXPECT_EQ(popped, c.popOrder) << c.name;
    }
}

TEST(InsertionHeap, HandlesFollowTheirElementsThroughPops) {
    ogdf::Graph G;
    const ogdf::node v = G.newNode();
    std::vector<ogdf::edge> elements;
    for (int i = 0; i < 6; ++i) {
        elements.push_back(G.newEdge(v, v));
    }
    InsertionHeap heap(6);
    std::vector<InsertionHeap::Handle> handles;
    for (int i = 0; i < 6; ++i) {
        handles.push_back(heap.insert(elements[i], 10 + i));
    }
    EXPECT_EQ(heap.pop(), elements[0]);
    EXPECT_EQ(heap.pop(), elements[1]);
    heap.decreasePriority(handles[5], 0);
    heap.decreasePriority(handles[4], 1);
    EXPECT_EQ(heap.size(), 4);
    const std::vector<ogdf::edge> expected = {elements[5], elements[4], elements[2], elements[3]};
    for (ogdf::edge e : expected) {
        EXPECT_EQ(heap.pop(), e);
    }
    EXPECT_TRUE(heap.empty());
}

} // namespace
