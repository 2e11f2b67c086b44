/*
 * Orders groups from the sinks upwards: a group is queued once none of its counted out-edges is
 * left, and draining the queue counts down the edges leading into it and appends it to the order.
 * The counts are rebuilt at each start, while the ordered and queued sets last as long as the
 * object, so a later call goes on from the order reached so far.
 */
#include "GroupCountDown.h"

using namespace ogdf;

GroupCountDown::GroupCountDown(const Graph& graph, NodeArray<NodeGroup*>& nodeGroups,
                               List<NodeGroup*>& groupOrder)
    : m_graph(graph), m_nodeGroups(nodeGroups), m_groupOrder(groupOrder) {}

void GroupCountDown::startFromFirstFreeGroup() {
    m_remainingOutEdges.clear();
    for (node v : m_graph.nodes) {
        // Edges between members are counted here, but countDownInEdges skips them, so a group with
        // such an edge cannot reach 0 in this run and stays unordered.
        m_remainingOutEdges[m_nodeGroups[v]] += v->outdeg();
    }
    for (node v : m_graph.nodes) {
        if (m_remainingOutEdges[m_nodeGroups[v]] == 0) {
            enqueue(m_nodeGroups[v]);
            break;
        }
    }
    drain();
}

void GroupCountDown::continueFromFreeGroups() {
    m_remainingOutEdges.clear();
    for (node v : m_graph.nodes) {
        NodeGroup* group = m_nodeGroups[v];
        if (!isOrdered(group)) {
            m_remainingOutEdges[group] += openOutEdges(v);
        }
    }
    for (node v : m_graph.nodes) {
        NodeGroup* group = m_nodeGroups[v];
        if (!isOrdered(group) && m_remainingOutEdges[group] == 0) {
            enqueue(group);
        }
    }
    drain();
}

void GroupCountDown::splitRemainingGroups(GroupStore& groups) {
    for (node v : m_graph.nodes) {
        NodeGroup* group = m_nodeGroups[v];
        if (!isOrdered(group) && group->size() > 1) {
            // The old group keeps its members, so its size still exceeds 1 when the next of them
            // is visited. The new groups have no counts until continueFromFreeGroups rebuilds
            // them.
            groups.push_back(std::make_unique<NodeGroup>(NodeGroup{v}));
            m_nodeGroups[v] = groups.back().get();
        }
    }
}

void GroupCountDown::appendRemainingGroups() {
    for (node v : m_graph.nodes) {
        if (!isOrdered(m_nodeGroups[v])) {
            order(m_nodeGroups[v]);
        }
    }
}

bool GroupCountDown::complete() const {
    for (node v : m_graph.nodes) {
        if (!isOrdered(m_nodeGroups[v])) {
            return false;
        }
    }
    return true;
}

int GroupCountDown::openOutEdges(node v) const {
    int count = 0;
    for (adjEntry adj : v->adjEntries) {
        const edge e = adj->theEdge();
        const NodeGroup* targetGroup = m_nodeGroups[e->target()];
        // Edges into ordered groups are left out because those groups are not drained again;
        // counting them would keep the sum above 0 for good.
        if (e->source() == v && targetGroup != m_nodeGroups[v] && !isOrdered(targetGroup)) {
            ++count;
        }
    }
    return count;
}

void GroupCountDown::enqueue(NodeGroup* group) {
    if (m_queued.insert(group).second) {
        m_queue.push_back(group);
    }
}

void GroupCountDown::order(NodeGroup* group) {
    m_ordered.insert(group);
    m_groupOrder.pushBack(group);
}

void GroupCountDown::drain() {
    while (!m_queue.empty()) {
        NodeGroup* group = m_queue.front();
        m_queue.pop_front();
        for (node u : *group) {
            countDownInEdges(u, group);
        }
        order(group);
    }
}

// Edges inside the group (self-loops) lead into no other group.
void GroupCountDown::countDownInEdges(node u, const NodeGroup* group) {
    for (adjEntry adj : u->adjEntries) {
        const edge e = adj->theEdge();
        NodeGroup* sourceGroup = m_nodeGroups[e->source()];
        // Parallel edges are counted singly on both sides: two edges into this group take a count
        // of 2 to 1 and then 0, and only the second queues the source group.
        if (e->target() == u && sourceGroup != group && --m_remainingOutEdges[sourceGroup] == 0) {
            enqueue(sourceGroup);
        }
    }
}
