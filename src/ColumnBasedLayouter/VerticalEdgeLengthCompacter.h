#pragma once

#include "EdgeLengthCompacter.h"
#include "NodeBitMatrix.h"
#include "NodeGroup.h"

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/List.h>

#include <map>
#include <optional>
#include <vector>

// The vertical compaction: places the nodes in groups that share a bottom
// border, the sink group first at y = 0 and every later group above it, and
// fixes the y of every edge segment and the x offsets of the edge ports.
class VerticalEdgeLengthCompacter {
public:
    // What the placement has recorded in one column so far, seen from above.
    struct ColumnState {
        // The topmost horizontal segments; no set and an empty set differ.
        std::optional<std::vector<ogdf::edge>> edges;
        ogdf::node node = nullptr; // the topmost node
        double edgesY = 0.0;       // y of the segments in the set
        double nodeY = 0.0;        // topY of the node
    };
    // The state of every column, keyed by column; a missing column reads as
    // a default ColumnState.
    using ColumnStates = std::map<int, ColumnState>;

    void compact(const ogdf::Graph& graph, const ogdf::NodeArray<int>& nodeColumns,
                 const ogdf::EdgeArray<int>& edgeColumns,
                 ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                 ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates);

    // transitiveHull(a, b): a path of one or more edges leads from a to b.
    void computeTransitiveHull(const ogdf::Graph& graph, NodeBitMatrix& transitiveHull);

    // directHull(s, t): an edge leads from s to t and no path of two or
    // more edges does.
    void computeDirectHull(const ogdf::Graph& g, const NodeBitMatrix& transitiveHull,
                           NodeBitMatrix& directHull);

    // Partitions the nodes into groups grown from each start node through
    // common direct successors; the groups go to groups, each node's group to
    // nodeGroups.
    void computeGroups(const ogdf::Graph& graph, const NodeBitMatrix& transitiveHull,
                       const NodeBitMatrix& directHull, ogdf::NodeArray<NodeGroup*>& nodeGroups,
                       GroupStore& groups);

    // Orders the groups for placement: every group after each group into
    // which an edge leads from one of its members. Groups that cannot be
    // ordered so as they stand are split into single nodes, which then take
    // their places in nodeGroups and groups.
    void computeGroupOrder(const ogdf::Graph& graph, ogdf::NodeArray<NodeGroup*>& nodeGroups,
                           GroupStore& groups, ogdf::List<NodeGroup*>& groupOrder);

    // Places one group as low as the columns allow and records it there.
    void position(const NodeGroup* group, ColumnStates& columns,
                  const ogdf::NodeArray<int>& nodeColumns, const ogdf::EdgeArray<int>& edgeColumns,
                  ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                  ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates);

    // The largest y the group's common bottom border may take.
    double computeMaxY(const NodeGroup* group, const ColumnStates& columns,
                       const ogdf::NodeArray<int>& nodeColumns,
                       const ogdf::EdgeArray<int>& edgeColumns);

    // The largest y a horizontal segment of e may take in a column in state
    // column.
    double computeMaxY(ogdf::edge e, const ColumnState& column);

    // The largest y the bottom border of a node may take in a column in state
    // column; the node itself plays no part.
    double computeMaxY(ogdf::node v, const ColumnState& column);
};
