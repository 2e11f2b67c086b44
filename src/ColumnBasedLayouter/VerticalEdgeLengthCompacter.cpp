#include "VerticalEdgeLengthCompacter.h"

#include "Assertion.h"
#include "EdgeColumnsComparator.h"
#include "LayoutParameters.h"
#include "Trace.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

using namespace ogdf;

using NodeGroup = VerticalEdgeLengthCompacter::NodeGroup;
using GroupStore = VerticalEdgeLengthCompacter::GroupStore;
using ColumnState = VerticalEdgeLengthCompacter::ColumnState;
using ColumnStates = VerticalEdgeLengthCompacter::ColumnStates;

namespace {

// ---------------------------------------------------------------- groups

// A set of candidate nodes in insertion order with a membership test; it can
// be emptied in time proportional to its size.
class CandidateSet {
public:
    explicit CandidateSet(const Graph& graph) : m_isMember(graph, false) {}

    bool contains(node v) const { return m_isMember[v]; }
    bool empty() const { return m_nodes.empty(); }
    const std::vector<node>& nodes() const { return m_nodes; }

    void insert(node v) {
        if (!m_isMember[v]) {
            m_isMember[v] = true;
            m_nodes.push_back(v);
        }
    }

    void clear() {
        for (node v : m_nodes) {
            m_isMember[v] = false;
        }
        m_nodes.clear();
    }

private:
    NodeArray<bool> m_isMember;
    std::vector<node> m_nodes;
};

// Grows the groups one after another; blocked candidates stay blocked for
// every later group.
class GroupGrower {
public:
    GroupGrower(const Graph& graph, const NodeBitMatrix& transitiveHull,
                const NodeBitMatrix& directHull)
        : m_transitiveHull(transitiveHull), m_reachingHull(transitiveHull.transposed()),
          m_directHull(directHull), m_inGroup(graph, false),
          m_blocked(graph, false), m_frontiers{CandidateSet(graph), CandidateSet(graph)} {}

    std::unique_ptr<NodeGroup> grow(node start) {
        m_group = std::make_unique<NodeGroup>();
        m_comparable = m_transitiveHull.emptyRow();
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
            frontier().clear();
            m_current = 1 - m_current;
        }
        return std::move(m_group);
    }

private:
    CandidateSet& frontier() { return m_frontiers[m_current]; }
    CandidateSet& nextFrontier() { return m_frontiers[1 - m_current]; }

    static std::vector<node> targetsOf(node v) {
        std::vector<node> targets;
        for (adjEntry adj : v->adjEntries) {
            if (adj->theEdge()->source() == v) {
                targets.push_back(adj->theEdge()->target());
            }
        }
        return targets;
    }

    bool isDirectInEdge(edge e, node u) const {
        return e->target() == u && m_directHull.get(e->source(), u);
    }

    // Marks the candidate blocked when one of its direct predecessors is
    // comparable with a member of the group.
    bool blocks(node candidate) {
        for (adjEntry adj : candidate->adjEntries) {
            const edge e = adj->theEdge();
            if (isDirectInEdge(e, candidate) &&
                m_transitiveHull.rowContains(m_comparable, e->source())) {
                m_blocked[candidate] = true;
                return true;
            }
        }
        return false;
    }

    void bringInPredecessors(node candidate) {
        for (adjEntry adj : candidate->adjEntries) {
            const edge e = adj->theEdge();
            const node x = e->source();
            if (!isDirectInEdge(e, candidate) || m_inGroup[x]) {
                continue;
            }
            join(x);
            for (node target : targetsOf(x)) {
                if (!frontier().contains(target)) {
                    nextFrontier().insert(target);
                }
            }
        }
    }

    void join(node v) {
        m_group->push_back(v);
        m_inGroup[v] = true;
        m_transitiveHull.addRowTo(v, m_comparable);
        m_reachingHull.addRowTo(v, m_comparable);
    }

    const NodeBitMatrix& m_transitiveHull;
    const NodeBitMatrix m_reachingHull; // transposed: who reaches a node
    const NodeBitMatrix& m_directHull;
    NodeArray<bool> m_inGroup;
    NodeArray<bool> m_blocked;
    CandidateSet m_frontiers[2];
    int m_current = 0;
    std::unique_ptr<NodeGroup> m_group;
    NodeBitMatrix::Row m_comparable; // nodes that reach or are reached by a member
};

// ----------------------------------------------------------- group order

// Counts down the out-edges of the groups' members as the groups they lead
// into are ordered; a group whose count reaches 0 is ordered next.
class GroupCountDown {
public:
    GroupCountDown(const Graph& graph, NodeArray<NodeGroup*>& nodeGroups,
                   List<NodeGroup*>& groupOrder)
        : m_graph(graph), m_nodeGroups(nodeGroups), m_groupOrder(groupOrder) {}

    // Every out-edge of every member counts, a self-loop once; only the group
    // of the first node in node order whose count is 0 starts the order.
    void startFromFirstFreeGroup() {
        m_remainingOutEdges.clear();
        for (node v : m_graph.nodes) {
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

    // Counts only the out-edges that lead into other groups not yet ordered,
    // and starts from every group whose count is 0, in node order.
    void continueFromFreeGroups() {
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

    // Replaces every group not yet ordered by one group per member. In a
    // graph without cycles (self-loops aside) single nodes can always be
    // ordered.
    void splitRemainingGroups(GroupStore& groups) {
        for (node v : m_graph.nodes) {
            NodeGroup* group = m_nodeGroups[v];
            if (!isOrdered(group) && group->size() > 1) {
                groups.push_back(std::make_unique<NodeGroup>(NodeGroup{v}));
                m_nodeGroups[v] = groups.back().get();
            }
        }
    }

    // Appends what a graph with cycles leaves over, in node order.
    void appendRemainingGroups() {
        for (node v : m_graph.nodes) {
            if (!isOrdered(m_nodeGroups[v])) {
                order(m_nodeGroups[v]);
            }
        }
    }

    bool complete() const {
        for (node v : m_graph.nodes) {
            if (!isOrdered(m_nodeGroups[v])) {
                return false;
            }
        }
        return true;
    }

private:
    bool isOrdered(const NodeGroup* group) const { return m_ordered.count(group) != 0; }

    int openOutEdges(node v) const {
        int count = 0;
        for (adjEntry adj : v->adjEntries) {
            const edge e = adj->theEdge();
            const NodeGroup* targetGroup = m_nodeGroups[e->target()];
            if (e->source() == v && targetGroup != m_nodeGroups[v] && !isOrdered(targetGroup)) {
                ++count;
            }
        }
        return count;
    }

    void enqueue(NodeGroup* group) {
        if (m_queued.insert(group).second) {
            m_queue.push_back(group);
        }
    }

    void order(NodeGroup* group) {
        m_ordered.insert(group);
        m_groupOrder.pushBack(group);
    }

    void drain() {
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
    void countDownInEdges(node u, const NodeGroup* group) {
        for (adjEntry adj : u->adjEntries) {
            const edge e = adj->theEdge();
            NodeGroup* sourceGroup = m_nodeGroups[e->source()];
            if (e->target() == u && sourceGroup != group &&
                --m_remainingOutEdges[sourceGroup] == 0) {
                enqueue(sourceGroup);
            }
        }
    }

    const Graph& m_graph;
    NodeArray<NodeGroup*>& m_nodeGroups;
    List<NodeGroup*>& m_groupOrder;
    std::unordered_map<const NodeGroup*, int> m_remainingOutEdges;
    std::unordered_set<const NodeGroup*> m_ordered;
    std::unordered_set<const NodeGroup*> m_queued;
    std::deque<NodeGroup*> m_queue;
};

const void* addressOf(const NodeGroup* group) {
    return static_cast<const void*>(group);
}

void traceGroupOrder(const List<NodeGroup*>& groupOrder) {
    trace("\tGroup order:");
    trace("\t\tgroup\t\tnodes");
    for (const NodeGroup* group : groupOrder) {
        std::ostringstream line;
        line << "\t\t" << addressOf(group);
        for (node v : *group) {
            line << "\t" << v;
        }
        trace(line.str());
    }
    trace("");
}

// ------------------------------------------------------------- placement

// spacing × count, formed wide enough for any int spacing and count.
double spacingTimes(int spacing, long long count) {
    return static_cast<double>(static_cast<long long>(spacing) * count);
}

// A node's out-edges (or in-edges) in adjacency order, sorted by column.
std::vector<edge> sortedEdges(node v, bool outgoing, const EdgeArray<int>& edgeColumns) {
    std::vector<edge> edges;
    for (adjEntry adj : v->adjEntries) {
        const edge e = adj->theEdge();
        if ((outgoing ? e->source() : e->target()) == v) {
            edges.push_back(e);
        }
    }
    std::stable_sort(edges.begin(), edges.end(), EdgeColumnsComparator(&edgeColumns));
    return edges;
}

enum class Side { left, right };

// Walks the side edges of one side of a node in column cv from the
// outermost inwards, calling visit(e, index in sorted, level) for each.
// Returns the edge at which the walk stopped, or null.
template <typename Visit>
edge walkSide(const std::vector<edge>& sorted, int cv, Side side, const EdgeArray<int>& edgeColumns,
              Visit visit) {
    const int n = static_cast<int>(sorted.size());
    for (int level = 0; level < n; ++level) {
        const int index = side == Side::left ? level : n - 1 - level;
        const edge e = sorted[index];
        const int column = edgeColumns[e];
        if (side == Side::left ? column >= cv : column <= cv) {
            return e;
        }
        visit(e, index, level);
    }
    return nullptr;
}

const ColumnState& stateOf(const ColumnStates& columns, int column) {
    static const ColumnState unrecorded;
    const auto it = columns.find(column);
    return it == columns.end() ? unrecorded : it->second;
}

// Calls f on every recorded column from first to last, both included.
template <typename F>
void forRecordedColumns(const ColumnStates& columns, long long first, long long last, F f) {
    if (first > last || last < INT_MIN || first > INT_MAX) {
        return;
    }
    const auto end = columns.upper_bound(static_cast<int>(std::min<long long>(last, INT_MAX)));
    for (auto it = columns.lower_bound(static_cast<int>(std::max<long long>(first, INT_MIN)));
         it != end; ++it) {
        f(it->second);
    }
}

// Calls f on the state of every column from first to last, both included,
// recording the columns that had no state.
template <typename F>
void forEveryColumn(ColumnStates& columns, long long first, long long last, F f) {
    for (long long c = first; c <= last; ++c) {
        f(columns[static_cast<int>(c)]);
    }
}

bool contains(const std::vector<edge>& edges, edge e) {
    return std::find(edges.begin(), edges.end(), e) != edges.end();
}

void insertEdge(std::vector<edge>& edges, edge e) {
    if (!contains(edges, e)) {
        edges.push_back(e);
    }
}

// Records e as the only topmost segment of every column between the two
// columns, at y, whatever the columns held.
void recordOutermostSegment(ColumnStates& columns, edge e, int from, int to, double y) {
    forEveryColumn(columns, std::min(from, to), std::max(from, to), [&](ColumnState& column) {
        column.edges.emplace(std::vector<edge>{e});
        column.edgesY = y;
    });
}

// Records an in-edge segment at y in every column between the two columns
// where it lies at or above the recorded segments.
void recordInSegment(ColumnStates& columns, edge e, int from, int to, double y) {
    forEveryColumn(columns, std::min(from, to), std::max(from, to), [&](ColumnState& column) {
        if (!column.edges) {
            column.edges.emplace();
        }
        if (column.edgesY > y) {
            column.edges->assign(1, e);
            column.edgesY = y;
        } else if (column.edgesY == y) {
            insertEdge(*column.edges, e);
        }
    });
}

} // namespace

// ------------------------------------------------------------------ hulls

void VerticalEdgeLengthCompacter::computeTransitiveHull(const Graph& graph,
                                                        NodeBitMatrix& transitiveHull) {
    transitiveHull.init(graph);
    for (edge e : graph.edges) {
        transitiveHull.set(e->source(), e->target());
    }
    transitiveHull.closeTransitively();
}

void VerticalEdgeLengthCompacter::computeDirectHull(const Graph& g,
                                                    const NodeBitMatrix& transitiveHull,
                                                    NodeBitMatrix& directHull) {
    GRIDWEAVER_ASSERT(&g == transitiveHull.graphOf(), "computeDirectHull",
                      "./ColumnBasedLayouter/VerticalEdgeLengthCompacter", 63);
    directHull.init(g);
    const NodeBitMatrix reachingHull = transitiveHull.transposed();
    for (edge e : g.edges) {
        if (!transitiveHull.rowsMeet(e->source(), reachingHull, e->target())) {
            directHull.set(e->source(), e->target());
        }
    }
}

// ----------------------------------------------------------------- groups

void VerticalEdgeLengthCompacter::computeGroups(const Graph& graph,
                                                const NodeBitMatrix& transitiveHull,
                                                const NodeBitMatrix& directHull,
                                                NodeArray<NodeGroup*>& nodeGroups,
                                                GroupStore& groups) {
    nodeGroups.init(graph, nullptr);
    GroupGrower grower(graph, transitiveHull, directHull);
    for (node v : graph.nodes) {
        if (nodeGroups[v] != nullptr) {
            continue;
        }
        groups.push_back(grower.grow(v));
        for (node member : *groups.back()) {
            nodeGroups[member] = groups.back().get();
        }
    }
}

void VerticalEdgeLengthCompacter::computeGroupOrder(const Graph& graph,
                                                    NodeArray<NodeGroup*>& nodeGroups,
                                                    GroupStore& groups,
                                                    List<NodeGroup*>& groupOrder) {
    groupOrder.clear();
    GroupCountDown countDown(graph, nodeGroups, groupOrder);
    countDown.startFromFirstFreeGroup();
    if (!countDown.complete()) {
        countDown.continueFromFreeGroups();
    }
    if (!countDown.complete()) {
        countDown.splitRemainingGroups(groups);
        countDown.continueFromFreeGroups();
    }
    countDown.appendRemainingGroups();
    if (outputDebug) {
        traceGroupOrder(groupOrder);
    }
}

// ----------------------------------------------------------------- limits

double VerticalEdgeLengthCompacter::computeMaxY(node, const ColumnState& column) {
    double r = 0.0;
    if (column.edges) {
        r = std::min(r, column.edgesY - edgeBoxSpacing);
    }
    if (column.node != nullptr) {
        r = std::min(r, column.nodeY - boxBoxSpacing);
    }
    return r;
}

double VerticalEdgeLengthCompacter::computeMaxY(edge e, const ColumnState& column) {
    double r = 0.0;
    if (column.edges) {
        const std::vector<edge>& edges = *column.edges;
        r = std::min(r, column.edgesY);
        const bool allLeaveSource = std::all_of(edges.begin(), edges.end(),
                                                [e](edge f) { return f->source() == e->source(); });
        if (!contains(edges, e) && !allLeaveSource) {
            const bool allShareEnd = std::all_of(edges.begin(), edges.end(), [e](edge f) {
                return f->source() == e->source() || f->target() == e->target();
            });
            r -= allShareEnd ? edgeEdgeSpacing : largeEdgeEdgeSpacing;
        }
    }
    if (column.node != nullptr) {
        r = std::min(r, column.nodeY - edgeBoxSpacing);
    }
    return r;
}

double VerticalEdgeLengthCompacter::computeMaxY(const NodeGroup* group, const ColumnStates& columns,
                                                const NodeArray<int>& nodeColumns,
                                                const EdgeArray<int>& edgeColumns) {
    double maxY = 0.0;
    for (node v : *group) {
        const int cv = nodeColumns[v];
        const std::vector<edge> outEdges = sortedEdges(v, true, edgeColumns);
        int sideCounts[2] = {0, 0};
        for (Side side : {Side::left, Side::right}) {
            walkSide(outEdges, cv, side, edgeColumns, [&](edge e, int, int level) {
                double m = 0.0;
                forRecordedColumns(
                    columns, std::min(edgeColumns[e], cv), std::max(edgeColumns[e], cv),
                    [&](const ColumnState& column) { m = std::min(m, computeMaxY(e, column)); });
                maxY = std::min(maxY, (m - edgeBoxSpacing) - spacingTimes(edgeEdgeSpacing, level));
                sideCounts[static_cast<int>(side)] = level + 1;
            });
        }
        const int deeperLevels = std::max({sideCounts[0] - 1, sideCounts[1] - 1, 0});
        const double extra = spacingTimes(edgeEdgeSpacing, deeperLevels);
        maxY = std::min(maxY, computeMaxY(v, stateOf(columns, cv)) - extra);
    }
    return maxY;
}

// -------------------------------------------------------------- placement

namespace {

// Places the out-edges and in-edges of one placed member of a group.
class MemberEdgePlacer {
public:
    MemberEdgePlacer(VerticalEdgeLengthCompacter& limits, ColumnStates& columns,
                     const EdgeArray<int>& edgeColumns, EdgeArray<EdgeCoordinates>& edgeCoordinates)
        : m_limits(limits), m_columns(columns), m_edgeColumns(edgeColumns),
          m_edgeCoordinates(edgeCoordinates) {}

    void placeOutEdges(node v, int cv, double bottom) {
        const std::vector<edge> outEdges = sortedEdges(v, true, m_edgeColumns);
        const long long half = static_cast<long long>(outEdges.size()) / 2;
        const double levelZeroY = edgeBoxSpacing + bottom;
        for (Side side : {Side::left, Side::right}) {
            const edge last =
                walkSide(outEdges, cv, side, m_edgeColumns, [&](edge e, int index, int level) {
                    const double y = levelZeroY + spacingTimes(edgeEdgeSpacing, level);
                    m_edgeCoordinates[e].sourceSegmentY = y;
                    m_edgeCoordinates[e].sourcePortOffset =
                        spacingTimes(edgeEdgeSpacing, index - half);
                    if (level == 0) {
                        recordOutermostSegment(m_columns, e, m_edgeColumns[e], cv, y);
                    }
                });
            if (last != nullptr && m_edgeColumns[last] == cv) {
                m_edgeCoordinates[last].sourceSegmentY = levelZeroY;
                m_edgeCoordinates[last].sourcePortOffset = 0.0;
            }
        }
    }

    void placeInEdges(node v, int cv, double topY) {
        const std::vector<edge> inEdges = sortedEdges(v, false, m_edgeColumns);
        const long long half = static_cast<long long>(inEdges.size()) / 2;
        for (Side side : {Side::left, Side::right}) {
            ColumnState previous = stateOf(m_columns, cv);
            previous.edges.emplace();
            previous.edgesY = 0.0;
            const edge last =
                walkSide(inEdges, cv, side, m_edgeColumns, [&](edge e, int index, int) {
                    const double y = placeSideInEdge(e, cv, previous);
                    previous.edges->assign(1, e);
                    previous.edgesY = y;
                    m_edgeCoordinates[e].targetSegmentY = y;
                    m_edgeCoordinates[e].targetPortOffset =
                        spacingTimes(edgeEdgeSpacing, index - half);
                });
            if (last != nullptr && m_edgeColumns[last] == cv) {
                m_edgeCoordinates[last].targetSegmentY = topY - edgeBoxSpacing;
                m_edgeCoordinates[last].targetPortOffset = 0.0;
            }
        }
        for (edge e : inEdges) {
            if (m_edgeColumns[e] == cv) {
                ColumnState& column = m_columns[cv];
                if (!column.edges) {
                    column.edges.emplace();
                }
                insertEdge(*column.edges, e);
            }
        }
    }

private:
    // The segment lies as low as the previous segment of its side, the node's
    // column and every other column it spans allow; it is recorded where it
    // lies at or above what the column holds.
    double placeSideInEdge(edge e, int cv, const ColumnState& previous) {
        const int ce = m_edgeColumns[e];
        double y = m_limits.computeMaxY(e, previous);
        const long long first = ce < cv ? ce : static_cast<long long>(cv) + 1;
        const long long last = ce < cv ? static_cast<long long>(cv) - 1 : ce;
        forRecordedColumns(m_columns, first, last, [&](const ColumnState& column) {
            y = std::min(y, m_limits.computeMaxY(e, column));
        });
        recordInSegment(m_columns, e, ce, cv, y);
        return y;
    }

    VerticalEdgeLengthCompacter& m_limits;
    ColumnStates& m_columns;
    const EdgeArray<int>& m_edgeColumns;
    EdgeArray<EdgeCoordinates>& m_edgeCoordinates;
};

} // namespace

void VerticalEdgeLengthCompacter::position(const NodeGroup* group, ColumnStates& columns,
                                           const NodeArray<int>& nodeColumns,
                                           const EdgeArray<int>& edgeColumns,
                                           NodeArray<NodeCoordinates>& nodeCoordinates,
                                           EdgeArray<EdgeCoordinates>& edgeCoordinates) {
    const double bottom = computeMaxY(group, columns, nodeColumns, edgeColumns);
    trace("\t\t", addressOf(group), "\t", bottom);
    for (node v : *group) {
        NodeCoordinates& coordinates = nodeCoordinates[v];
        coordinates.bottomY = bottom;
        coordinates.topY = bottom - coordinates.height;
        ColumnState& column = columns[nodeColumns[v]];
        column.node = v;
        column.nodeY = coordinates.topY;
        if (column.edges) {
            column.edges->clear();
        }
    }
    MemberEdgePlacer placer(*this, columns, edgeColumns, edgeCoordinates);
    for (node v : *group) {
        placer.placeOutEdges(v, nodeColumns[v], bottom);
        placer.placeInEdges(v, nodeColumns[v], nodeCoordinates[v].topY);
    }
}

// ----------------------------------------------------------------- driver

void VerticalEdgeLengthCompacter::compact(const Graph& graph, const NodeArray<int>& nodeColumns,
                                          const EdgeArray<int>& edgeColumns,
                                          NodeArray<NodeCoordinates>& nodeCoordinates,
                                          EdgeArray<EdgeCoordinates>& edgeCoordinates) {
    NodeArray<NodeGroup*> nodeGroups;
    GroupStore groups;
    {
        NodeBitMatrix transitiveHull;
        NodeBitMatrix directHull;
        computeTransitiveHull(graph, transitiveHull);
        computeDirectHull(graph, transitiveHull, directHull);
        computeGroups(graph, transitiveHull, directHull, nodeGroups, groups);
    }
    List<NodeGroup*> groupOrder;
    computeGroupOrder(graph, nodeGroups, groups, groupOrder);

    ColumnStates columns;
    trace("\tAssign y coordinates:");
    trace("\t\tgroup", "\ty coordinate");
    for (const NodeGroup* group : groupOrder) {
        position(group, columns, nodeColumns, edgeColumns, nodeCoordinates, edgeCoordinates);
    }
    trace("");
}
