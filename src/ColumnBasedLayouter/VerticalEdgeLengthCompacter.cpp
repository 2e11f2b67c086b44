/*
 * Assigns y coordinates to nodes and edge segments whose columns are already fixed, packing them
 * vertically. Smaller y is higher up and placement runs upwards from 0, so a limit is the largest
 * y still allowed. compact builds reachability hulls, gathers nodes into groups sharing one bottom
 * line, orders the groups and positions them one by one. The ColumnStates map is the shared memory
 * of that last step: it holds what lies topmost in each column so far, read by computeMaxY and
 * updated by position. Node heights must be filled in beforehand.
 */
#include "VerticalEdgeLengthCompacter.h"

#include "Assertion.h"
#include "EdgeColumnsComparator.h"
#include "GroupCountDown.h"
#include "GroupGrower.h"
#include "LayoutParameters.h"
#include "Trace.h"

#include <algorithm>
#include <climits>
#include <sstream>

using namespace ogdf;

using ColumnState = VerticalEdgeLengthCompacter::ColumnState;
using ColumnStates = VerticalEdgeLengthCompacter::ColumnStates;

namespace {

// The cast to a plain pointer makes the stream print an address. Both trace tables name a group
// this way, so their rows can be matched.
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
    // The sort is stable, so edges sharing a column keep their adjacency order, which then decides
    // their levels and ports.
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
        // The comparison is not strict, so an edge in the node's own column ends the walk. The
        // edge returned may also lie on the other side, so callers must compare its column with cv
        // before using it.
        if (side == Side::left ? column >= cv : column <= cv) {
            return e;
        }
        visit(e, index, level);
    }
    return nullptr;
}

// Looks a column up without recording it; an unrecorded column yields one shared default state.
// Callers that want to alter the result must copy it first.
const ColumnState& stateOf(const ColumnStates& columns, int column) {
    static const ColumnState unrecorded;
    const auto it = columns.find(column);
    return it == columns.end() ? unrecorded : it->second;
}

// Calls f on every recorded column from first to last, both included.
template <typename F>
void forRecordedColumns(const ColumnStates& columns, long long first, long long last, F f) {
    // Ranges wholly outside int hold no recorded column. Past this check, the clamping below
    // yields bounds that survive the cast to int. Skipping unrecorded columns is fine for limits,
    // because nothing lies in them yet.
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
    // The counter is wider than int so that the loop also ends when last is INT_MAX. Time and map
    // entries grow with the width of the range, not with the number of columns already recorded.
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
// columns, at y. A column keeps a segment recorded higher up (an in-edge of
// an earlier member of the same group): forgetting it would let later groups
// sink onto it.
void recordOutermostSegment(ColumnStates& columns, edge e, int from, int to, double y) {
    forEveryColumn(columns, std::min(from, to), std::max(from, to), [&](ColumnState& column) {
        if (column.edges && column.edgesY < y) {
            return;
        }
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
        // Only the topmost segments matter to later groups: with -50 recorded, a segment at -60
        // replaces the list, one at -50 joins it and one at -40 changes nothing.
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
    // Until here the matrix holds just the edges; closing it adds the pairs joined by longer
    // paths, which computeDirectHull relies on.
    transitiveHull.closeTransitively();
}

void VerticalEdgeLengthCompacter::computeDirectHull(const Graph& g,
                                                    const NodeBitMatrix& transitiveHull,
                                                    NodeBitMatrix& directHull) {
    GRIDWEAVER_ASSERT(&g == transitiveHull.graphOf(), "computeDirectHull",
                      "./ColumnBasedLayouter/VerticalEdgeLengthCompacter", 63);
    directHull.init(g);
    // Row v of the transposed matrix lists the nodes that reach v, so one row comparison finds a
    // node between source and target. With edges a→b, b→c and a→c, b is reached from a and reaches
    // c, so a→c stays out of the direct hull.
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
    groups.clear();
    GroupGrower grower(graph, transitiveHull, directHull);
    for (node v : graph.nodes) {
        // An earlier group has already taken this node in. The null set by init marks nodes still
        // without a group, so it must come before the loop.
        if (nodeGroups[v] != nullptr) {
            continue;
        }
        groups.push_back(grower.grow(v));
        for (node member : *groups.back()) {
            // The store owns the group and the array only points to it, so the pointers are good
            // only as long as the store keeps the group.
            nodeGroups[member] = groups.back().get();
        }
    }
}

// Fills groupOrder through the count-down, which holds a reference to it. The stages go from mild
// to drastic: existing groups are split only if both earlier passes leave the order incomplete,
// and whatever still remains is appended at the end. Since splitting is given the group store,
// groups may differ afterwards from what computeGroups produced.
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
    // Starting at 0 keeps everything at or above the base line; a column without edges or node
    // therefore allows 0.
    double r = 0.0;
    if (column.edges) {
        r = std::min(r, column.edgesY - edgeBoxSpacing);
    }
    if (column.node != nullptr) {
        // The node below in this column is the target of the own-column
        // out-edge of the node to place, which runs straight down from
        // edgeBoxSpacing below this node to edgeBoxSpacing above that one:
        // with boxBoxSpacing under twice edgeBoxSpacing it would double back.
        const double gap = std::max(static_cast<double>(boxBoxSpacing), 2.0 * edgeBoxSpacing);
        r = std::min(r, column.nodeY - gap);
    }
    return r;
}

// Gives the lowest y at which a horizontal segment of e may cross this column. It may lie level
// with the recorded segments if e is among them or all of them leave its source. An emptied list
// counts as the latter, so its edgesY still caps the result but adds no spacing.
double VerticalEdgeLengthCompacter::computeMaxY(edge e, const ColumnState& column) {
    double r = 0.0;
    if (column.edges) {
        const std::vector<edge>& edges = *column.edges;
        r = std::min(r, column.edgesY);
        const bool allLeaveSource = std::all_of(edges.begin(), edges.end(),
                                                [e](edge f) { return f->source() == e->source(); });
        if (!contains(edges, e) && !allLeaveSource) {
            // Segments that each share an end with e need only the small distance; a single
            // unrelated edge in the list demands the large one.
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

// Finds the lowest common bottom line for the group by undoing the arithmetic of placeOutEdges:
// each member's side out-edges and own column propose a limit, and the smallest wins. With a
// segment limit of -100, edgeBoxSpacing 10, edgeEdgeSpacing 5 and level 2, the bottom may be at
// most -120, since the segment then lands at -120 + 10 + 10 = -100. The two formulas must change
// together.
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
                // The tightest column along the segment decides, and inner edges need more room
                // because their segments hang lower below the node.
                maxY = std::min(maxY, (m - edgeBoxSpacing) - spacingTimes(edgeEdgeSpacing, level));
                sideCounts[static_cast<int>(side)] = level + 1;
            });
        }
        // Level 0 is already covered by the node's own spacing, so only further levels push it up.
        // With three side edges on the left and one on the right, two extra levels reach down into
        // the node's column.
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

    // Hangs the side segments below the node, the outermost edge highest and each inner one a
    // level lower, so that an inner edge drops from its port without crossing the outer ones.
    // bottom must come from computeMaxY for the group, which has reserved these levels.
    void placeOutEdges(node v, int cv, double bottom) {
        const std::vector<edge> outEdges = sortedEdges(v, true, m_edgeColumns);
        const long long half = static_cast<long long>(outEdges.size()) / 2;
        const double levelZeroY = edgeBoxSpacing + bottom;
        for (Side side : {Side::left, Side::right}) {
            const edge last =
                walkSide(outEdges, cv, side, m_edgeColumns, [&](edge e, int index, int level) {
                    const double y = levelZeroY + spacingTimes(edgeEdgeSpacing, level);
                    m_edgeCoordinates[e].sourceSegmentY = y;
                    // Ports follow the column order around the middle index: with five out-edges
                    // and spacing 5, half is 2 and the offsets run from -10 to 10.
                    m_edgeCoordinates[e].sourcePortOffset =
                        spacingTimes(edgeEdgeSpacing, index - half);
                    // The outermost segment is the highest of its side and spans the columns of
                    // all the others, so recording it alone is enough to hold later groups off.
                    if (level == 0) {
                        recordOutermostSegment(m_columns, e, m_edgeColumns[e], cv, y);
                    }
                });
            // An edge in the node's own column runs straight down from the centre and needs no
            // side level. Both walks may end at it and then write the same values.
            if (last != nullptr && m_edgeColumns[last] == cv) {
                m_edgeCoordinates[last].sourceSegmentY = levelZeroY;
                m_edgeCoordinates[last].sourcePortOffset = 0.0;
            }
        }
    }

    // Stacks the side segments above the node, this time with the outermost edge lowest. With topY
    // -50, edgeBoxSpacing 10 and edgeEdgeSpacing 5, the first segment lies at -60 and the next,
    // from another source, at -65, unless other columns force them higher.
    void placeInEdges(node v, int cv, double topY) {
        const std::vector<edge> inEdges = sortedEdges(v, false, m_edgeColumns);
        const long long half = static_cast<long long>(inEdges.size()) / 2;
        for (Side side : {Side::left, Side::right}) {
            // A private copy of the node's column with its segments blanked out, so each side
            // starts afresh from the node's top and ignores the segments of the other side. It
            // relies on position having recorded v in this column already.
            ColumnState previous = stateOf(m_columns, cv);
            previous.edges.emplace();
            previous.edgesY = 0.0;
            const edge last =
                walkSide(inEdges, cv, side, m_edgeColumns, [&](edge e, int index, int) {
                    const double y = placeSideInEdge(e, cv, previous);
                    // From here on the copy holds just the segment placed last, which makes the
                    // next one inwards keep its distance from it.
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
        // These edges join the column's list without changing edgesY. When the source is placed
        // later, computeMaxY finds its edge in the list and asks for no spacing against it.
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
        // The node's own column is left out of the range because previous stands in for it; the
        // recorded state there may hold segments of the other side.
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

// Places a whole group on one bottom line and records it for the groups to come. The limit has to
// be computed before anything is recorded, or the group would be held off by its own members.
void VerticalEdgeLengthCompacter::position(const NodeGroup* group, ColumnStates& columns,
                                           const NodeArray<int>& nodeColumns,
                                           const EdgeArray<int>& edgeColumns,
                                           NodeArray<NodeCoordinates>& nodeCoordinates,
                                           EdgeArray<EdgeCoordinates>& edgeCoordinates) {
    const double bottom = computeMaxY(group, columns, nodeColumns, edgeColumns);
    trace("\t\t", addressOf(group), "\t", bottom);
    // All members are recorded before any edge is placed, because a segment of one member may pass
    // through the column of another and must respect its top.
    for (node v : *group) {
        NodeCoordinates& coordinates = nodeCoordinates[v];
        coordinates.bottomY = bottom;
        coordinates.topY = bottom - coordinates.height;
        ColumnState& column = columns[nodeColumns[v]];
        column.node = v;
        column.nodeY = coordinates.topY;
        if (column.edges) {
            // Clearing keeps both the list and edgesY in place: the old height remains a cap, but
            // the edges now hidden below the node no longer call for spacing.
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
    // nodeGroups and groupOrder hold plain pointers to these groups, so the store has to live
    // until the last group is positioned.
    GroupStore groups;
    {
        // The hulls serve only to form the groups; the inner block frees both matrices before
        // ordering and placement begin.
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
    // The order is binding: each group is placed against the columns as the groups before it left
    // them, and nothing placed is moved again.
    for (const NodeGroup* group : groupOrder) {
        position(group, columns, nodeColumns, edgeColumns, nodeCoordinates, edgeCoordinates);
    }
    trace("");
}
