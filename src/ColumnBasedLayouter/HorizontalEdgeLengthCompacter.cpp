#include "HorizontalEdgeLengthCompacter.h"

#include "LayoutParameters.h"
#include "Trace.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <tuple>

using namespace ogdf;

namespace {

using ColumnEntry = HorizontalEdgeLengthCompacter::ColumnEntry;
using NodeColumnEntry = HorizontalEdgeLengthCompacter::NodeColumnEntry;
using EdgeColumnEntry = HorizontalEdgeLengthCompacter::EdgeColumnEntry;
using RectangleColumnEntry = HorizontalEdgeLengthCompacter::RectangleColumnEntry;
using Column = HorizontalEdgeLengthCompacter::Column;
using ColumnEntries = HorizontalEdgeLengthCompacter::ColumnEntries;
using RectangleEntries = HorizontalEdgeLengthCompacter::RectangleEntries;
using RectangleNode = RectangleGraph::Node;
using RectangleEdge = RectangleGraph::Edge;

// What takeNextEdge gives when a node has no usable edge left.
constexpr RectangleEdge noEdge = -1;

const NodeColumnEntry* asNodeBox(const ColumnEntry* entry) {
    return HorizontalEdgeLengthCompacter::entryAs<const NodeColumnEntry>(entry);
}
const EdgeColumnEntry* asEdgeEntry(const ColumnEntry* entry) {
    return HorizontalEdgeLengthCompacter::entryAs<const EdgeColumnEntry>(entry);
}
RectangleColumnEntry* asGap(ColumnEntry* entry) {
    return HorizontalEdgeLengthCompacter::entryAs<RectangleColumnEntry>(entry);
}

bool isZeroHeightEdgeEntry(const ColumnEntry* entry) {
    return asEdgeEntry(entry) != nullptr && entry->startY == entry->endY;
}

// Calls visit(c) for every column c from first to last, both included, in
// ascending order; safe at the ends of the int range.
template <typename Visit> void forEachColumn(int first, int last, Visit visit) {
    for (long long c = first; c <= last; ++c) {
        visit(static_cast<int>(c));
    }
}

// Calls visit(c) for every column strictly between a and b, in ascending order.
template <typename Visit> void forEachColumnBetween(int a, int b, Visit visit) {
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    for (long long c = static_cast<long long>(low) + 1; c < high; ++c) {
        visit(static_cast<int>(c));
    }
}

bool strictlyBetween(int c, int a, int b) {
    return std::min(a, b) < c && c < std::max(a, b);
}

void addEntry(ColumnEntries& columnEntries, int column, ColumnEntry* entry) {
    columnEntries[column].push_back(entry);
}

// The source piece, the crossing entries of both horizontal segments and the
// middle and target pieces of one edge.
void addEdgePieces(edge e, const NodeArray<int>& nodeColumns, const EdgeArray<int>& edgeColumns,
                   const NodeArray<NodeCoordinates>& nodeCoordinates,
                   const EdgeArray<EdgeCoordinates>& edgeCoordinates,
                   ColumnEntries& columnEntries) {
    const node s = e->source();
    const node t = e->target();
    const double y1 = edgeCoordinates[e].sourceSegmentY;
    const double y2 = edgeCoordinates[e].targetSegmentY;
    auto add = [&](int column, double startY, double endY) {
        addEntry(columnEntries, column, columnEntries.make<EdgeColumnEntry>(e, startY, endY));
    };
    add(nodeColumns[s], nodeCoordinates[s].bottomY, y1);
    forEachColumnBetween(nodeColumns[s], edgeColumns[e], [&](int c) { add(c, y1, y1); });
    add(edgeColumns[e], y1, y2);
    forEachColumnBetween(edgeColumns[e], nodeColumns[t], [&](int c) { add(c, y2, y2); });
    add(nodeColumns[t], y2, nodeCoordinates[t].topY);
}

// The sort keeps equal entries in their order; any order of them would do, but
// a merge sort stays within the vector whatever values the entries hold. It
// sorts the keys copied beside their entries, so that its comparisons read
// one array instead of entries spread over the pools.
void sortColumn(Column& entries) {
    struct KeyedEntry {
        double startY;
        double endY;
        ColumnEntry* entry;
    };
    std::vector<KeyedEntry> keyed;
    keyed.reserve(entries.size());
    for (ColumnEntry* entry : entries) {
        keyed.push_back({entry->startY, entry->endY, entry});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const KeyedEntry& a, const KeyedEntry& b) {
        return HorizontalEdgeLengthCompacter::ColumnEntryComparator::precedes(a.startY, a.endY,
                                                                              b.startY, b.endY);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        entries[i] = keyed[i].entry;
    }
}

// Puts a gap in front of every entry that starts below all entries before it,
// and links two gaps downward where a single zero-height edge entry separates
// them.
void insertGaps(RectangleGraph& rectangleGraph, Column& entries, RectangleEntries& rectangleEntries,
                ColumnEntries& columnEntries) {
    if (entries.size() < 2) {
        return;
    }
    Column withGaps;
    withGaps.reserve(2 * entries.size());
    double reach = entries.front()->endY;
    RectangleColumnEntry* previousGap = nullptr;
    std::size_t previousGapPosition = 0;
    for (ColumnEntry* p : entries) {
        if (p->startY > reach) {
            const RectangleNode g = rectangleGraph.newNode();
            if (previousGap != nullptr && withGaps.size() == previousGapPosition + 2 &&
                isZeroHeightEdgeEntry(withGaps.back())) {
                rectangleGraph.newEdge(previousGap->rectangleNode, g);
            }
            previousGap = columnEntries.make<RectangleColumnEntry>(g, reach, p->startY);
            rectangleEntries.push_back(previousGap);
            previousGapPosition = withGaps.size();
            withGaps.push_back(previousGap);
        }
        withGaps.push_back(p);
        reach = std::max(reach, p->endY);
    }
    entries.swap(withGaps);
}

// The spacing that a sideways step beside a gap needs: that of the two edges
// bounding the gap, or the large spacing where a box (or nothing) bounds it.
double spacingBeside(const ColumnEntry* above, const ColumnEntry* below) {
    const EdgeColumnEntry* upper = asEdgeEntry(above);
    const EdgeColumnEntry* lower = asEdgeEntry(below);
    if (upper == nullptr || lower == nullptr) {
        return static_cast<double>(largeEdgeEdgeSpacing);
    }
    return HorizontalEdgeLengthCompacter::minSpacing(upper->edge, lower->edge);
}

// How a right gap b stands to a left gap a, and the links between them.
struct SidewaysRelation {
    enum Kind { overlapping, below, above } kind;
    bool toRight;
    bool toLeft;
};

SidewaysRelation relate(const ColumnEntry& a, const ColumnEntry& b, double spacing) {
    if (b.startY <= a.startY && a.startY < b.endY) {
        return {SidewaysRelation::overlapping, true, b.endY - a.startY >= spacing};
    }
    if (b.startY < a.endY && a.endY <= b.endY) {
        return {SidewaysRelation::overlapping, a.endY - b.startY >= spacing, true};
    }
    if (a.startY <= b.startY && b.endY <= a.endY) {
        return {SidewaysRelation::overlapping, true, true};
    }
    if (b.startY >= a.endY) {
        return {SidewaysRelation::below, false, false};
    }
    return {SidewaysRelation::above, false, false};
}

// The gaps of a column, in their order.
std::vector<const RectangleColumnEntry*> gapsOf(const Column& entries) {
    std::vector<const RectangleColumnEntry*> gaps;
    for (ColumnEntry* entry : entries) {
        if (const RectangleColumnEntry* gap = asGap(entry)) {
            gaps.push_back(gap);
        }
    }
    return gaps;
}

// Links the gaps of two neighbouring columns. Every left gap is compared with
// the right gaps from the last one linked (scanStart) until one lies below it.
// Gaps have positive height and the left gaps come with non-decreasing
// startY, so a right gap that lies above one left gap lies above every later
// one: such gaps are passed for good (skipStart) when they lead the scan. The
// scan runs over the right gaps alone, the other entries of the right column
// taking no part in a link. This gives the same links in time linear in the
// two columns.
void linkSideways(RectangleGraph& rectangleGraph, const Column& left, const Column& right) {
    const std::vector<const RectangleColumnEntry*> rightGaps = gapsOf(right);
    std::size_t scanStart = 0;
    std::size_t skipStart = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const RectangleColumnEntry* a = asGap(left[i]);
        if (a == nullptr) {
            continue;
        }
        const double spacing = spacingBeside(i > 0 ? left[i - 1] : nullptr,
                                             i + 1 < left.size() ? left[i + 1] : nullptr);
        bool leading = true;
        for (std::size_t k = std::max(scanStart, skipStart); k < rightGaps.size(); ++k) {
            const RectangleColumnEntry* b = rightGaps[k];
            const SidewaysRelation relation = relate(*a, *b, spacing);
            if (relation.kind == SidewaysRelation::below) {
                break;
            }
            if (relation.kind == SidewaysRelation::above) {
                if (leading) {
                    skipStart = k + 1;
                }
                continue;
            }
            leading = false;
            if (relation.toRight) {
                rectangleGraph.newEdge(a->rectangleNode, b->rectangleNode);
            }
            if (relation.toLeft) {
                rectangleGraph.newEdge(b->rectangleNode, a->rectangleNode);
            }
            scanStart = k;
        }
    }
}

// Links pathSource to the first gap of a column and its last gap to pathSink.
void linkPathEnds(RectangleGraph& rectangleGraph, RectangleNode pathSource, RectangleNode pathSink,
                  const Column& entries) {
    auto isGap = [](ColumnEntry* entry) { return asGap(entry) != nullptr; };
    const auto first = std::find_if(entries.begin(), entries.end(), isGap);
    if (first == entries.end()) {
        return;
    }
    const auto last = std::find_if(entries.rbegin(), entries.rend(), isGap);
    rectangleGraph.newEdge(pathSource, asGap(*first)->rectangleNode);
    rectangleGraph.newEdge(asGap(*last)->rectangleNode, pathSink);
}

// The out-edges of a rectangle-graph node in the order the search prefers
// them: right of the node the rightmost column and then the highest gap,
// then the steps within the column and into pathSink (the one made last
// first), then left of it the nearest column and then the lowest gap; other
// full ties in the order the edges were made.
std::vector<RectangleEdge> preferenceOrder(const RectangleGraph& rectangleGraph, RectangleNode v,
                                           RectangleNode pathSink,
                                           const RectangleEntries& rectangleEntries) {
    struct Preference {
        int slot;
        long long column;
        double y;
        int position;
        RectangleEdge f;
    };
    const int cv = rectangleEntries[static_cast<std::size_t>(v)]->column;
    std::vector<Preference> preferences;
    int position = 0;
    for (const RectangleEdge f : rectangleGraph.outEdges(v)) {
        const RectangleNode target = rectangleGraph.target(f);
        const RectangleColumnEntry* r = rectangleEntries[static_cast<std::size_t>(target)];
        if (target == pathSink || r->column == cv) {
            preferences.push_back({1, 0, 0.0, -position, f});
        } else if (r->column > cv) {
            preferences.push_back({0, -static_cast<long long>(r->column), r->startY, position, f});
        } else {
            preferences.push_back({2, -static_cast<long long>(r->column), -r->startY, position, f});
        }
        ++position;
    }
    std::sort(preferences.begin(), preferences.end(), [](const Preference& x, const Preference& y) {
        return std::tie(x.slot, x.column, x.y, x.position) <
               std::tie(y.slot, y.column, y.y, y.position);
    });
    std::vector<RectangleEdge> order;
    order.reserve(preferences.size());
    for (const Preference& preference : preferences) {
        order.push_back(preference.f);
    }
    return order;
}

// The first usable edge of a node's preference order from position next on,
// or none; moves next behind it. Edges into gaps wholly above the depth are
// passed over, edges back onto the path die.
RectangleEdge takeNextEdge(const RectangleGraph& rectangleGraph, const RectangleEdge* preferences,
                           int count, int& next, double depth, std::vector<bool>& deadEdges,
                           const std::vector<bool>& onPath,
                           const RectangleEntries& rectangleEntries) {
    while (next < count) {
        const RectangleEdge f = preferences[next++];
        const std::size_t target = static_cast<std::size_t>(rectangleGraph.target(f));
        if (deadEdges[static_cast<std::size_t>(f)] || depth > rectangleEntries[target]->endY) {
            continue;
        }
        if (onPath[target]) {
            deadEdges[static_cast<std::size_t>(f)] = true;
            continue;
        }
        return f;
    }
    return noEdge;
}

} // namespace

HorizontalEdgeLengthCompacter::HorizontalEdgeLengthCompacter()
    : sentinelNode(sentinelGraph.newNode()),
      sentinelEdge(sentinelGraph.newEdge(sentinelNode, sentinelNode)) {}

void HorizontalEdgeLengthCompacter::compact(const Graph& graph, NodeArray<int>& nodeColumns,
                                            EdgeArray<int>& edgeColumns,
                                            const NodeArray<NodeCoordinates>& nodeCoordinates,
                                            const EdgeArray<EdgeCoordinates>& edgeCoordinates) {
    trace("\tCompacting width:");
    int minColumn = 0;
    int maxColumn = 0;
    getMinMaxColumn(graph, nodeColumns, edgeColumns, minColumn, maxColumn);
    const long long passes = static_cast<long long>(maxColumn) - minColumn + 1;
    for (long long pass = 0; pass < passes; ++pass) {
        ColumnEntries columnEntries;
        initColumnEntries(graph, nodeColumns, edgeColumns, nodeCoordinates, edgeCoordinates,
                          columnEntries);
        if (pass == 0) {
            treatBows(graph, nodeColumns, edgeColumns, edgeCoordinates, columnEntries);
        }
        if (!compactWidth(graph, nodeColumns, edgeColumns, edgeCoordinates, columnEntries)) {
            break;
        }
    }
}

void HorizontalEdgeLengthCompacter::initColumnEntries(
    const Graph& graph, const NodeArray<int>& nodeColumns, const EdgeArray<int>& edgeColumns,
    const NodeArray<NodeCoordinates>& nodeCoordinates,
    const EdgeArray<EdgeCoordinates>& edgeCoordinates, ColumnEntries& columnEntries) const {
    for (node v : graph.nodes) {
        addEntry(columnEntries, nodeColumns[v],
                 columnEntries.make<NodeColumnEntry>(v, nodeCoordinates[v].topY,
                                                     nodeCoordinates[v].bottomY));
    }
    for (edge e : graph.edges) {
        addEdgePieces(e, nodeColumns, edgeColumns, nodeCoordinates, edgeCoordinates, columnEntries);
    }
    for (auto& column : columnEntries) {
        sortColumn(column.second);
    }
}

void HorizontalEdgeLengthCompacter::assignIndices(Column& entries, int column) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i]->column = column;
        entries[i]->indexInColumn = static_cast<int>(i);
    }
}

void HorizontalEdgeLengthCompacter::getMinMaxColumn(const Graph& graph,
                                                    const NodeArray<int>& nodeColumns,
                                                    const EdgeArray<int>& edgeColumns,
                                                    int& minColumn, int& maxColumn) {
    minColumn = 0;
    maxColumn = 0;
    for (node v : graph.nodes) {
        maxColumn = std::max(maxColumn, nodeColumns[v]);
        minColumn = std::min(minColumn, nodeColumns[v]);
    }
    for (edge e : graph.edges) {
        maxColumn = std::max(maxColumn, edgeColumns[e]);
        minColumn = std::min(minColumn, edgeColumns[e]);
    }
}

bool HorizontalEdgeLengthCompacter::columnIsFree(const Column& entries, double a, double b) {
    for (const ColumnEntry* entry : entries) {
        if (asNodeBox(entry) == nullptr) {
            continue;
        }
        const double s = entry->startY;
        const double e = entry->endY;
        if ((a <= s && s < b) || (a < e && e <= b) || (s <= a && b <= e)) {
            return false;
        }
    }
    return true;
}

double HorizontalEdgeLengthCompacter::minSpacing(edge e1, edge e2) {
    if (e1->source() == e2->source() || e1->target() == e2->target()) {
        return static_cast<double>(edgeEdgeSpacing);
    }
    return static_cast<double>(largeEdgeEdgeSpacing);
}

void HorizontalEdgeLengthCompacter::initRectsGraph(RectangleGraph& rectangleGraph,
                                                   RectangleNode pathSource, RectangleNode pathSink,
                                                   int minColumn, int maxColumn,
                                                   RectangleEntries& rectangleEntries,
                                                   ColumnEntries& columnEntries) const {
    rectangleEntries.assign(static_cast<std::size_t>(rectangleGraph.numberOfNodes()), nullptr);
    forEachColumn(minColumn, maxColumn, [&](int c) {
        insertGaps(rectangleGraph, columnEntries[c], rectangleEntries, columnEntries);
    });
    forEachColumn(minColumn, maxColumn - 1, [&](int c) {
        linkSideways(rectangleGraph, columnEntries[c], columnEntries[c + 1]);
    });
    const double infinity = std::numeric_limits<double>::infinity();
    RectangleColumnEntry*& sourceEntry = rectangleEntries[static_cast<std::size_t>(pathSource)];
    sourceEntry = columnEntries.make<RectangleColumnEntry>(pathSource, -infinity, -infinity);
    sourceEntry->column = maxColumn + 1;
    RectangleColumnEntry*& sinkEntry = rectangleEntries[static_cast<std::size_t>(pathSink)];
    sinkEntry = columnEntries.make<RectangleColumnEntry>(pathSink, infinity, infinity);
    sinkEntry->column = maxColumn + 1;
    forEachColumn(minColumn, maxColumn - 1, [&](int c) {
        linkPathEnds(rectangleGraph, pathSource, pathSink, columnEntries[c]);
    });
    forEachColumn(minColumn, maxColumn, [&](int c) { assignIndices(columnEntries[c], c); });
}

bool HorizontalEdgeLengthCompacter::compactWidth(const Graph& graph, NodeArray<int>& nodeColumns,
                                                 EdgeArray<int>& edgeColumns,
                                                 const EdgeArray<EdgeCoordinates>& edgeCoordinates,
                                                 ColumnEntries& columnEntries) const {
    if (graph.numberOfEdges() == 0) {
        return false;
    }
    int minColumn = 0;
    int maxColumn = 0;
    getMinMaxColumn(graph, nodeColumns, edgeColumns, minColumn, maxColumn);
    addSentinels(graph, minColumn, maxColumn, edgeCoordinates, columnEntries);

    RectangleGraph rectangleGraph;
    const RectangleNode pathSource = rectangleGraph.newNode();
    const RectangleNode pathSink = rectangleGraph.newNode();
    RectangleEntries rectangleEntries;
    initRectsGraph(rectangleGraph, pathSource, pathSink, minColumn, maxColumn, rectangleEntries,
                   columnEntries);
    std::vector<bool> deadEdges(static_cast<std::size_t>(rectangleGraph.numberOfEdges()), false);
    std::vector<RectangleNode> path;
    if (!findCompactionPath(rectangleGraph, pathSource, pathSink, deadEdges, rectangleEntries,
                            path)) {
        return false;
    }
    trace("\t\tCompaction path:");
    const std::vector<EdgeColumnEntry*> crossedEntries =
        collectCrossedEntries(path, rectangleEntries, columnEntries);
    trace("");
    compactAlongPath(graph, crossedEntries, nodeColumns, edgeColumns, edgeCoordinates);
    return true;
}

void HorizontalEdgeLengthCompacter::addSentinels(const Graph& graph, int minColumn, int maxColumn,
                                                 const EdgeArray<EdgeCoordinates>& edgeCoordinates,
                                                 ColumnEntries& columnEntries) const {
    double minY1 = edgeCoordinates[graph.firstEdge()].sourceSegmentY;
    double maxY2 = edgeCoordinates[graph.firstEdge()].targetSegmentY;
    for (edge e : graph.edges) {
        minY1 = std::min(minY1, edgeCoordinates[e].sourceSegmentY);
        maxY2 = std::max(maxY2, edgeCoordinates[e].targetSegmentY);
    }
    const double top = minY1 - edgeBoxSpacing - edgeEdgeSpacing - largeEdgeEdgeSpacing;
    const double bottom = edgeBoxSpacing + maxY2 + edgeEdgeSpacing + largeEdgeEdgeSpacing;
    EdgeColumnEntry* topSentinel = columnEntries.make<EdgeColumnEntry>(sentinelEdge, top, top);
    EdgeColumnEntry* bottomSentinel =
        columnEntries.make<EdgeColumnEntry>(sentinelEdge, bottom, bottom);
    forEachColumn(minColumn, maxColumn, [&](int c) {
        Column& entries = columnEntries[c];
        entries.insert(entries.begin(), topSentinel);
        entries.push_back(bottomSentinel);
    });
}

std::vector<HorizontalEdgeLengthCompacter::EdgeColumnEntry*>
HorizontalEdgeLengthCompacter::collectCrossedEntries(const std::vector<RectangleNode>& path,
                                                     const RectangleEntries& rectangleEntries,
                                                     ColumnEntries& columnEntries) const {
    std::vector<EdgeColumnEntry*> crossedEntries;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const RectangleColumnEntry* u = rectangleEntries[static_cast<std::size_t>(path[i - 1])];
        const RectangleColumnEntry* w = rectangleEntries[static_cast<std::size_t>(path[i])];
        if (u->column != w->column) {
            continue;
        }
        Column& entries = columnEntries[u->column];
        const std::size_t below = static_cast<std::size_t>(u->indexInColumn) + 1;
        ColumnEntry* next = below < entries.size() ? entries[below] : nullptr;
        EdgeColumnEntry* crossed = next != nullptr ? entryAs<EdgeColumnEntry>(next) : nullptr;
        if (crossed == nullptr || crossed->edge == sentinelEdge) {
            continue;
        }
        crossedEntries.push_back(crossed);
        trace("\t\t\t", crossed->edge->source(), "->", crossed->edge->target(), "\t(column ",
              crossed->column, ")");
    }
    return crossedEntries;
}

bool HorizontalEdgeLengthCompacter::findCompactionPath(const RectangleGraph& rectangleGraph,
                                                       RectangleNode pathSource,
                                                       RectangleNode pathSink,
                                                       std::vector<bool>& deadEdges,
                                                       const RectangleEntries& rectangleEntries,
                                                       std::vector<RectangleNode>& path) {
    // Each node tries its out-edges in order of preference. While a node stays
    // on the path its depth and the nodes before it stay the same, so an edge
    // that it passed over, or that leads back onto the path, stays unusable
    // until the node is left, and the next choice resumes behind it.
    // The orders are made when a node is first reached, each in one array in
    // the slots of the node's out-edges.
    const std::size_t nodeCount = static_cast<std::size_t>(rectangleGraph.numberOfNodes());
    std::vector<int> firstSlot(nodeCount + 1, 0);
    for (std::size_t v = 0; v < nodeCount; ++v) {
        firstSlot[v + 1] = firstSlot[v] + rectangleGraph.outdeg(static_cast<RectangleNode>(v));
    }
    std::vector<RectangleEdge> preferences(static_cast<std::size_t>(firstSlot.back()));
    std::vector<bool> reached(nodeCount, false);
    std::vector<int> nextPreference(nodeCount, 0);
    std::vector<bool> onPath(nodeCount, false);
    std::vector<double> depths;
    path.clear();
    path.push_back(pathSource);
    depths.push_back(rectangleEntries[static_cast<std::size_t>(pathSource)]->startY);
    while (!path.empty() && path.back() != pathSink) {
        const std::size_t v = static_cast<std::size_t>(path.back());
        onPath[v] = true;
        if (!reached[v]) {
            reached[v] = true;
            const std::vector<RectangleEdge> order =
                preferenceOrder(rectangleGraph, path.back(), pathSink, rectangleEntries);
            std::copy(order.begin(), order.end(), preferences.begin() + firstSlot[v]);
        }
        const double d = depths.back();
        const RectangleEdge next = takeNextEdge(rectangleGraph, preferences.data() + firstSlot[v],
                                                firstSlot[v + 1] - firstSlot[v], nextPreference[v],
                                                d, deadEdges, onPath, rectangleEntries);
        if (next != noEdge) {
            deadEdges[static_cast<std::size_t>(next)] = true;
            const RectangleNode t = rectangleGraph.target(next);
            path.push_back(t);
            nextPreference[static_cast<std::size_t>(t)] = 0;
            depths.push_back(std::max(d, rectangleEntries[static_cast<std::size_t>(t)]->startY));
        } else {
            onPath[v] = false;
            path.pop_back();
            depths.pop_back();
        }
    }
    return !path.empty();
}

namespace {

// Where the pieces of a crossed edge lie: right of the compaction path or not.
struct CrossedEdgeSides {
    bool sourceRight;
    bool middleRight;
    bool targetRight;
};

// The path crosses an edge on its source segment, on its target segment, or
// on a vertical piece of zero length. Seen from a crossing in column c, the
// part of the edge in the columns above c lies right of the path; the crossing
// columns of a segment lie strictly between its end columns, so each kind of
// crossing tells the side of the pieces next to it, whatever its column.
CrossedEdgeSides sidesOf(edge e, const std::vector<const EdgeColumnEntry*>& crossings,
                         const NodeArray<int>& nodeColumns, const EdgeArray<int>& edgeColumns,
                         const EdgeArray<EdgeCoordinates>& edgeCoordinates) {
    const int cs = nodeColumns[e->source()];
    const int ce = edgeColumns[e];
    const int ct = nodeColumns[e->target()];
    bool onSource = false;
    bool onTarget = false;
    bool onMiddle = false;
    int middleColumn = ce;
    for (const EdgeColumnEntry* crossing : crossings) {
        const int c = crossing->column;
        if (crossing->startY == edgeCoordinates[e].sourceSegmentY && strictlyBetween(c, cs, ce)) {
            onSource = true;
        } else if (crossing->startY == edgeCoordinates[e].targetSegmentY &&
                   strictlyBetween(c, ce, ct)) {
            onTarget = true;
        } else {
            onMiddle = true;
            middleColumn = c;
        }
    }
    CrossedEdgeSides sides;
    sides.sourceRight = onSource ? cs > ce : onMiddle ? cs > middleColumn : ce > ct;
    sides.targetRight = onTarget ? ct > ce : onMiddle ? ct > middleColumn : ce > cs;
    sides.middleRight = !onMiddle && (onSource ? ce > cs : ce > ct);
    return sides;
}

} // namespace

void HorizontalEdgeLengthCompacter::compactAlongPath(
    const Graph& graph, std::vector<EdgeColumnEntry*> crossedEntries, NodeArray<int>& nodeColumns,
    EdgeArray<int>& edgeColumns, const EdgeArray<EdgeCoordinates>& edgeCoordinates) {
    EdgeArray<std::vector<const EdgeColumnEntry*>> crossings(graph);
    std::vector<edge> crossedEdges;
    for (const EdgeColumnEntry* entry : crossedEntries) {
        if (crossings[entry->edge].empty()) {
            crossedEdges.push_back(entry->edge);
        }
        crossings[entry->edge].push_back(entry);
    }
    std::vector<CrossedEdgeSides> sides;
    for (edge e : crossedEdges) {
        sides.push_back(sidesOf(e, crossings[e], nodeColumns, edgeColumns, edgeCoordinates));
    }

    EdgeArray<bool> edgeShifted(graph, false);
    NodeArray<bool> nodeShifted(graph, false);
    std::queue<node> rightHandNodes;
    for (std::size_t i = 0; i < crossedEdges.size(); ++i) {
        const edge e = crossedEdges[i];
        if (sides[i].middleRight) {
            --edgeColumns[e];
        }
        edgeShifted[e] = true;
        if (sides[i].sourceRight) {
            rightHandNodes.push(e->source());
        }
        if (sides[i].targetRight) {
            rightHandNodes.push(e->target());
        }
    }
    while (!rightHandNodes.empty()) {
        const node v = rightHandNodes.front();
        rightHandNodes.pop();
        if (nodeShifted[v]) {
            continue;
        }
        nodeShifted[v] = true;
        --nodeColumns[v];
        for (adjEntry adj : v->adjEntries) {
            const edge f = adj->theEdge();
            if (!edgeShifted[f]) {
                edgeShifted[f] = true;
                --edgeColumns[f];
                rightHandNodes.push(adj->twinNode());
            }
        }
    }
}

bool HorizontalEdgeLengthCompacter::isLeftBow(edge e, const NodeArray<int>& nodeColumns,
                                              const EdgeArray<int>& edgeColumns) {
    return edgeColumns[e] < nodeColumns[e->source()] && edgeColumns[e] < nodeColumns[e->target()];
}

bool HorizontalEdgeLengthCompacter::isRightBow(edge e, const NodeArray<int>& nodeColumns,
                                               const EdgeArray<int>& edgeColumns) {
    return edgeColumns[e] > nodeColumns[e->source()] && edgeColumns[e] > nodeColumns[e->target()];
}

void HorizontalEdgeLengthCompacter::treatBows(const Graph& graph, const NodeArray<int>& nodeColumns,
                                              EdgeArray<int>& edgeColumns,
                                              const EdgeArray<EdgeCoordinates>& edgeCoordinates,
                                              ColumnEntries& columnEntries) const {
    trace("\t\tTreatment of bows:");
    std::vector<edge> bows;
    for (edge e : graph.edges) {
        if (isLeftBow(e, nodeColumns, edgeColumns)) {
            bows.push_back(e);
        }
        if (isRightBow(e, nodeColumns, edgeColumns)) {
            bows.push_back(e);
        }
    }
    // The old columns of the bows that move; their pieces there and between
    // there and the goal are taken out in one sweep at the end.
    EdgeArray<bool> straightened(graph, false);
    EdgeArray<int> oldColumns(graph, 0);
    for (edge e : bows) {
        trace("\t\t\tTreating bow ", e);
        int columns[] = {nodeColumns[e->source()], nodeColumns[e->target()], edgeColumns[e]};
        std::sort(std::begin(columns), std::end(columns));
        const int goal = columns[1];
        trace("\t\t\t\tGoal column index is ", goal);
        const double y1 = edgeCoordinates[e].sourceSegmentY;
        const double y2 = edgeCoordinates[e].targetSegmentY;
        Column& goalEntries = columnEntries[goal];
        if (!columnIsFree(goalEntries, y1, y2)) {
            continue;
        }
        trace("\t\t\t\tColumn ", goal, " is free.");
        ColumnEntry* middlePiece = columnEntries.make<EdgeColumnEntry>(e, y1, y2);
        goalEntries.insert(std::upper_bound(goalEntries.begin(), goalEntries.end(), middlePiece,
                                            ColumnEntryComparator()),
                           middlePiece);
        straightened[e] = true;
        oldColumns[e] = edgeColumns[e];
        edgeColumns[e] = goal;
    }
    for (auto& column : columnEntries) {
        const int c = column.first;
        auto leftBehind = [&](const ColumnEntry* entry) {
            const EdgeColumnEntry* piece = asEdgeEntry(entry);
            if (piece == nullptr || !straightened[piece->edge]) {
                return false;
            }
            const int oldColumn = oldColumns[piece->edge];
            const int goal = edgeColumns[piece->edge];
            return oldColumn < goal ? oldColumn <= c && c < goal : goal < c && c <= oldColumn;
        };
        Column& entries = column.second;
        entries.erase(std::remove_if(entries.begin(), entries.end(), leftBehind), entries.end());
    }
    trace("");
}
