#pragma once

#include "CandidateSet.h"
#include "NodeBitMatrix.h"
#include "NodeGroup.h"

#include <ogdf/basic/Graph.h>

#include <memory>
#include <vector>

// Grows the groups of one graph one after another, each from a start node
// through the direct predecessors of its members' successors. A candidate
// found blocked stays blocked for every later group.
class GroupGrower {
public:
    GroupGrower(const ogdf::Graph& graph, const NodeBitMatrix& transitiveHull,
                const NodeBitMatrix& directHull);

    // The group grown from start, which belongs to no group yet.
    std::unique_ptr<NodeGroup> grow(ogdf::node start);

private:
    CandidateSet& frontier() { return m_frontiers[m_current]; }
    CandidateSet& nextFrontier() { return m_frontiers[1 - m_current]; }

    bool isDirectInEdge(ogdf::edge e, ogdf::node u) const;
    bool blocks(ogdf::node candidate);
    void bringInPredecessors(ogdf::node candidate);
    void join(ogdf::node v);

    const NodeBitMatrix& m_transitiveHull;
    const NodeBitMatrix m_reachingHull; // transposed: who reaches a node
    const NodeBitMatrix& m_directHull;
    ogdf::NodeArray<bool> m_inGroup;
    ogdf::NodeArray<bool> m_blocked;
    CandidateSet m_frontiers[2];
    int m_current = 0;
    std::unique_ptr<NodeGroup> m_group;
    NodeBitMatrix::Row m_comparable; // nodes that reach or are reached by a member
};
