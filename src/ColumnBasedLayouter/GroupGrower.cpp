/*
 * Grows a group of nodes from a start node by alternating between successors and their direct
 * predecessors. Successors of members become candidates, and a candidate that is not blocked
 * brings its direct predecessors in as members, whose successors are the next candidates.
 * Membership and blocking marks outlast a call, so groups grown later neither take in the
 * predecessors already used nor reconsider blocked candidates.
 */
#include "GroupGrower.h"

using namespace ogdf;

namespace {

std::vector<node> targetsOf(node v) {
    std::vector<node> targets;
    for (adjEntry adj : v->adjEntries) {
        if (adj->theEdge()->source() == v) {
            targets.push_back(adj->theEdge()->target());
        }
    }
    return targets;
}

} // namespace

GroupGrower::GroupGrower(const Graph& graph, const NodeBitMatrix& transitiveHull,
                         const NodeBitMatrix& directHull)
    : m_transitiveHull(transitiveHull), m_reachingHull(transitiveHull.transposed()),
      m_directHull(directHull), m_inGroup(graph, false),
      m_blocked(graph, false), m_frontiers{CandidateSet(graph), CandidateSet(graph)} {}

std::unique_ptr<NodeGroup> GroupGrower::grow(node start) {
    m_group = std::make_unique<NodeGroup>();
    m_comparable = m_transitiveHull.emptyRow();
    // The start joins unchecked, so it has to be a node that no earlier group holds.
    join(start);
    for (node target : targetsOf(start)) {
        frontier().insert(target);
    }
    while (!frontier().empty()) {
        for (node candidate : frontier().nodes()) {
            if (!m_blocked[candidate] && !blocks(candidate)) {
                bringInPredecessors(candidate);
            }
        }
        // Clearing before the switch hands the next pass an empty set to fill, and leaves both
        // sets empty for the next call when the loop ends.
        frontier().clear();
        m_current = 1 - m_current;
    }
    return std::move(m_group);
}

bool GroupGrower::isDirectInEdge(edge e, node u) const {
    return e->target() == u && m_directHull.get(e->source(), u);
}

// Marks the candidate blocked when one of its direct predecessors is
// comparable with a member of the group.
bool GroupGrower::blocks(node candidate) {
    for (adjEntry adj : candidate->adjEntries) {
        const edge e = adj->theEdge();
        if (isDirectInEdge(e, candidate) &&
            m_transitiveHull.rowContains(m_comparable, e->source())) {
            // If member a reaches c and c is a direct predecessor of the candidate, c is set in
            // the comparable row, so none of the candidate's predecessors join through it.
            m_blocked[candidate] = true;
            return true;
        }
    }
    return false;
}

// The candidate's direct predecessors outside every group join this one and
// bring their successors in as candidates of the next pass.
void GroupGrower::bringInPredecessors(node candidate) {
    for (adjEntry adj : candidate->adjEntries) {
        const edge e = adj->theEdge();
        const node x = e->source();
        if (!isDirectInEdge(e, candidate) || m_inGroup[x]) {
            continue;
        }
        join(x);
        for (node target : targetsOf(x)) {
            // A candidate of the current pass needs no second visit: its visit either blocks it or
            // brings in all its direct predecessors.
            if (!frontier().contains(target)) {
                nextFrontier().insert(target);
            }
        }
    }
}

void GroupGrower::join(node v) {
    m_group->push_back(v);
    m_inGroup[v] = true;
    // The row collects what v reaches and, through the transposed hull, what reaches v, so one
    // lookup tests a node against all members.
    m_transitiveHull.addRowTo(v, m_comparable);
    m_reachingHull.addRowTo(v, m_comparable);
}
