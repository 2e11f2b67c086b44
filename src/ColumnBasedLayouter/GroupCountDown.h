#pragma once

#include "NodeGroup.h"

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/List.h>

#include <deque>
#include <unordered_map>
#include <unordered_set>

// Orders groups for placement by counting down the out-edges of their
// members as the groups those edges lead into are ordered: a group whose
// count reaches 0 is ordered next.
class GroupCountDown {
public:
    GroupCountDown(const ogdf::Graph& graph, ogdf::NodeArray<NodeGroup*>& nodeGroups,
                   ogdf::List<NodeGroup*>& groupOrder);

    // Every out-edge of every member counts, a self-loop once; only the group
    // of the first node in node order whose count is 0 starts the order.
    void startFromFirstFreeGroup();

    // Counts only the out-edges that lead into other groups not yet ordered,
    // and starts from every group whose count is 0, in node order.
    void continueFromFreeGroups();

    // Replaces every group not yet ordered by one group per member. In a
    // graph without cycles (self-loops aside) single nodes can always be
    // ordered.
    void splitRemainingGroups(GroupStore& groups);

    // Appends what a graph with cycles leaves over, in node order.
    void appendRemainingGroups();

    bool complete() const;

private:
    bool isOrdered(const NodeGroup* group) const { return m_ordered.count(group) != 0; }
    int openOutEdges(ogdf::node v) const;
    void enqueue(NodeGroup* group);
    void order(NodeGroup* group);
    void drain();
    void countDownInEdges(ogdf::node u, const NodeGroup* group);

    const ogdf::Graph& m_graph;
    ogdf::NodeArray<NodeGroup*>& m_nodeGroups;
    ogdf::List<NodeGroup*>& m_groupOrder;
    std::unordered_map<const NodeGroup*, int> m_remainingOutEdges;
    std::unordered_set<const NodeGroup*> m_ordered;
    std::unordered_set<const NodeGroup*> m_queued;
    std::deque<NodeGroup*> m_queue;
};
