#include "ReferenceWidthCompaction.h"

#include "LayoutParameters.h"
#include "Utilities.h"

#include <algorithm>
#include <optional>
#include <queue>
#include <typeinfo>

using namespace ogdf;

namespace {

using Reference = ReferenceWidthCompaction;

// The kinds of entries are told apart by their exact dynamic type.
bool isNodeEntry(const Reference::ColumnEntry* x) {
    return typeid(*x) == typeid(Reference::NodeColumnEntry);
}
bool isEdgeEntry(const Reference::ColumnEntry* x) {
    return typeid(*x) == typeid(Reference::EdgeColumnEntry);
}
bool isGap(const Reference::ColumnEntry* x) {
    return typeid(*x) == typeid(Reference::RectangleColumnEntry);
}

const Reference::EdgeColumnEntry* asEdgeEntry(const Reference::ColumnEntry* x) {
    return static_cast<const Reference::EdgeColumnEntry*>(x);
}
const Reference::RectangleColumnEntry* asGap(const Reference::ColumnEntry* x) {
    return static_cast<const Reference::RectangleColumnEntry*>(x);
}

// Entries equal in both y keep the order they were added in, as in the
// program, which breaks such ties by the order it makes its pieces in: the
// spacing a sideways step needs is read from the entry directly above a gap,
// so the order of tied entries shows in the result.
void sortColumn(std::vector<Reference::ColumnEntry*>& entries) {
    std::stable_sort(entries.begin(), entries.end(), Reference::ColumnEntryComparator());
}

} // namespace

bool ReferenceWidthCompaction::ColumnEntryComparator::operator()(const ColumnEntry* a,
                                                                 const ColumnEntry* b) const {
    if (a->startY == b->startY) {
        return a->endY < b->endY;
    }
    return a->startY < b->startY;
}

ReferenceWidthCompaction::ReferenceWidthCompaction(
    const Graph& graph, NodeArray<int>& nodeColumns, EdgeArray<int>& edgeColumns,
    const NodeArray<NodeCoordinates>& nodeCoordinates,
    const EdgeArray<EdgeCoordinates>& edgeCoordinates)
    : graph(graph), nodeColumns(nodeColumns), edgeColumns(edgeColumns),
      nodeCoordinates(nodeCoordinates), edgeCoordinates(edgeCoordinates),
      sentinelNode(sentinelGraph.newNode()),
      sentinelEdge(sentinelGraph.newEdge(sentinelNode, sentinelNode)) {}

void ReferenceWidthCompaction::compact() {
    const int passes = passBound();
    for (int i = 0; i < passes; ++i) {
        PassReport report;
        if (!pass(i == 0, report)) {
            break;
        }
    }
}

int ReferenceWidthCompaction::passBound() const {
    int minColumn = 0;
    int maxColumn = 0;
    getMinMaxColumn(minColumn, maxColumn);
    return maxColumn - minColumn + 1;
}

bool ReferenceWidthCompaction::pass(bool first, PassReport& report) {
    ColumnEntries columnEntries;
    initColumnEntries(columnEntries);
    if (first) {
        treatBows(columnEntries, report);
    }
    report.pathFound = compactWidth(columnEntries, report);
    passEntries.clear();
    return report.pathFound;
}

// The column map

void ReferenceWidthCompaction::initColumnEntries(ColumnEntries& columnEntries) {
    for (node v : graph.nodes) {
        columnEntries[nodeColumns[v]].push_back(
            make<NodeColumnEntry>(v, nodeCoordinates[v].topY, nodeCoordinates[v].bottomY));
    }
    for (edge e : graph.edges) {
        addEdgeEntries(e, columnEntries);
    }
    for (auto& [column, entries] : columnEntries) {
        sortColumn(entries);
    }
}

// The source piece, the crossings of the source segment, the middle piece, the
// crossings of the target segment and the target piece.
void ReferenceWidthCompaction::addEdgeEntries(edge e, ColumnEntries& columnEntries) {
    const node s = e->source();
    const node t = e->target();
    const int cs = nodeColumns[s];
    const int ce = edgeColumns[e];
    const int ct = nodeColumns[t];
    const double y1 = edgeCoordinates[e].sourceSegmentY;
    const double y2 = edgeCoordinates[e].targetSegmentY;
    columnEntries[cs].push_back(
        make<EdgeColumnEntry>(e, Piece::source, nodeCoordinates[s].bottomY, y1));
    for (int c = std::min(cs, ce) + 1; c < std::max(cs, ce); ++c) {
        columnEntries[c].push_back(make<EdgeColumnEntry>(e, Piece::sourceCrossing, y1, y1));
    }
    columnEntries[ce].push_back(make<EdgeColumnEntry>(e, Piece::middle, y1, y2));
    for (int c = std::min(ce, ct) + 1; c < std::max(ce, ct); ++c) {
        columnEntries[c].push_back(make<EdgeColumnEntry>(e, Piece::targetCrossing, y2, y2));
    }
    columnEntries[ct].push_back(
        make<EdgeColumnEntry>(e, Piece::target, y2, nodeCoordinates[t].topY));
}

void ReferenceWidthCompaction::assignIndices(std::vector<ColumnEntry*>& entries, int column) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i]->column = column;
        entries[i]->indexInColumn = static_cast<int>(i);
    }
}

void ReferenceWidthCompaction::getMinMaxColumn(int& minColumn, int& maxColumn) const {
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

bool ReferenceWidthCompaction::columnIsFree(const std::vector<ColumnEntry*>& entries, double a,
                                            double b) {
    for (const ColumnEntry* x : entries) {
        if (!isNodeEntry(x)) {
            continue;
        }
        const double s = x->startY;
        const double e = x->endY;
        if (a <= s && s < b) {
            return false;
        }
        if (a < e && e <= b) {
            return false;
        }
        if (s <= a && b <= e) {
            return false;
        }
    }
    return true;
}

// Bows

bool ReferenceWidthCompaction::isLeftBow(edge e) const {
    return edgeColumns[e] < nodeColumns[e->source()] && edgeColumns[e] < nodeColumns[e->target()];
}

bool ReferenceWidthCompaction::isRightBow(edge e) const {
    return edgeColumns[e] > nodeColumns[e->source()] && edgeColumns[e] > nodeColumns[e->target()];
}

void ReferenceWidthCompaction::treatBows(ColumnEntries& columnEntries, PassReport& report) {
    std::vector<edge> bows;
    for (edge e : graph.edges) {
        if (isLeftBow(e)) {
            bows.push_back(e);
        }
        if (isRightBow(e)) {
            bows.push_back(e);
        }
    }
    report.bows = static_cast<int>(bows.size());
    for (edge e : bows) {
        std::vector<int> columns{nodeColumns[e->source()], nodeColumns[e->target()],
                                 edgeColumns[e]};
        std::sort(columns.begin(), columns.end());
        const int goal = columns[1];
        const double y1 = edgeCoordinates[e].sourceSegmentY;
        const double y2 = edgeCoordinates[e].targetSegmentY;
        std::vector<ColumnEntry*>& goalEntries = columnEntries[goal];
        if (!columnIsFree(goalEntries, y1, y2)) {
            continue;
        }
        if (runsOnAnotherEdgesLine(e, goal, goalEntries, y1, y2)) {
            ++report.bowsKeptOffALine;
            continue;
        }
        goalEntries.push_back(make<EdgeColumnEntry>(e, Piece::middle, y1, y2));
        sortColumn(goalEntries);
        const int old = edgeColumns[e];
        const int first = old < goal ? old : goal + 1;
        const int last = old < goal ? goal - 1 : old;
        for (int c = first; c <= last; ++c) {
            std::vector<ColumnEntry*>& entries = columnEntries[c];
            entries.erase(std::remove_if(entries.begin(), entries.end(),
                                         [e](const ColumnEntry* x) {
                                             return isEdgeEntry(x) && asEdgeEntry(x)->edge == e;
                                         }),
                          entries.end());
        }
        edgeColumns[e] = goal;
        ++report.straightenedBows;
    }
}

// The x at which the writer draws a vertical piece of an edge: the source
// piece at the source port, the target piece at the target port and the
// middle piece where middleSegmentX puts it.
double ReferenceWidthCompaction::drawnX(const EdgeColumnEntry* piece) const {
    const edge f = piece->edge;
    const EdgeCoordinates& coordinates = edgeCoordinates[f];
    if (piece->piece == Piece::source) {
        return columnX(nodeColumns[f->source()]) + coordinates.sourcePortOffset;
    }
    if (piece->piece == Piece::target) {
        return columnX(nodeColumns[f->target()]) + coordinates.targetPortOffset;
    }
    return middleSegmentX(f, edgeColumns[f]);
}

// The x of e's middle piece in the given column, as the writer draws it: at
// the source port when the column is the source's, else at the target port
// when it is the target's, else on the column's own x.
double ReferenceWidthCompaction::middleSegmentX(edge e, int column) const {
    const EdgeCoordinates& coordinates = edgeCoordinates[e];
    if (column == nodeColumns[e->source()]) {
        return columnX(column) + coordinates.sourcePortOffset;
    }
    if (column == nodeColumns[e->target()]) {
        return columnX(column) + coordinates.targetPortOffset;
    }
    return columnX(column);
}

// The program's own test, made after the box test, which sees node boxes
// only. Straightened, the bow is drawn in its goal column, an end column, at
// that end's port, and another edge may be drawn on that very line already:
// an in-edge of another node of the column that enters at the same port
// offset, say. The two edges would then run along one line. So the bow stays
// when its line, over [a, b], meets for a positive length a vertical piece of
// another edge drawn in the goal column at the same x. Edges that leave the
// bow's source may share the line: they are drawn as one bundle. The goal
// column's entries hold the bows straightened before with their new middle
// pieces, so those count on their new line.
bool ReferenceWidthCompaction::runsOnAnotherEdgesLine(edge bow, int goal,
                                                      const std::vector<ColumnEntry*>& entries,
                                                      double a, double b) const {
    const double x = middleSegmentX(bow, goal);
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    for (const ColumnEntry* entry : entries) {
        if (!isEdgeEntry(entry)) {
            continue;
        }
        const EdgeColumnEntry* piece = asEdgeEntry(entry);
        const bool vertical = piece->piece == Piece::source || piece->piece == Piece::middle ||
                              piece->piece == Piece::target;
        if (!vertical || piece->edge->source() == bow->source() || drawnX(piece) != x) {
            continue;
        }
        const double pieceLow = std::min(piece->startY, piece->endY);
        const double pieceHigh = std::max(piece->startY, piece->endY);
        if (std::max(low, pieceLow) < std::min(high, pieceHigh)) {
            return true;
        }
    }
    return false;
}

// The rectangle graph

double ReferenceWidthCompaction::minSpacing(edge e1, edge e2) const {
    if (e1->source() == e2->source() || e1->target() == e2->target()) {
        return static_cast<double>(edgeEdgeSpacing);
    }
    return static_cast<double>(largeEdgeEdgeSpacing);
}

// The spacing a sideways step beside a gap needs, from the entries directly
// above and below it. A box there shares no end node with the other entry, as
// the sentinel's edge shares none with an input edge, so the large spacing
// applies: the program's choice.
double ReferenceWidthCompaction::spacingBeside(const ColumnEntry* above,
                                               const ColumnEntry* below) const {
    if (isEdgeEntry(above) && isEdgeEntry(below)) {
        return minSpacing(asEdgeEntry(above)->edge, asEdgeEntry(below)->edge);
    }
    return static_cast<double>(largeEdgeEdgeSpacing);
}

void ReferenceWidthCompaction::initRectsGraph(Graph& rectangles, node pathSource, node pathSink,
                                              int minColumn, int maxColumn,
                                              NodeArray<RectangleColumnEntry*>& rectangleEntries,
                                              ColumnEntries& columnEntries) {
    rectangleEntries.init(rectangles, nullptr);
    for (int c = minColumn; c <= maxColumn; ++c) {
        insertGaps(rectangles, rectangleEntries, columnEntries[c]);
    }
    for (int c = minColumn; c < maxColumn; ++c) {
        linkSideways(rectangles, columnEntries[c], columnEntries[c + 1]);
    }
    rectangleEntries[pathSource] =
        make<RectangleColumnEntry>(pathSource, -2147483648.0, -2147483648.0);
    rectangleEntries[pathSource]->column = maxColumn + 1;
    rectangleEntries[pathSink] = make<RectangleColumnEntry>(pathSink, 2147483647.0, 2147483647.0);
    rectangleEntries[pathSink]->column = maxColumn + 1;
    // The path ends are linked to the first and the last gap of every column
    // but the last. With sentinels that lie beyond every other entry these
    // stand directly below the top sentinel and directly above the bottom
    // one; where the spacings put a sentinel among the other entries, the
    // program still links the first and the last gap, and so does this.
    for (int c = minColumn; c < maxColumn; ++c) {
        const std::vector<ColumnEntry*>& entries = columnEntries[c];
        const auto firstGap = std::find_if(entries.begin(), entries.end(), isGap);
        if (firstGap == entries.end()) {
            continue;
        }
        const auto lastGap = std::find_if(entries.rbegin(), entries.rend(), isGap);
        rectangles.newEdge(pathSource, asGap(*firstGap)->rectangleNode);
        rectangles.newEdge(asGap(*lastGap)->rectangleNode, pathSink);
    }
    for (int c = minColumn; c <= maxColumn; ++c) {
        assignIndices(columnEntries[c], c);
    }
}

// A gap before every entry that starts below the lowest end of the entries
// before it, linked downward to the previous gap of the column when a single
// zero-height edge entry parts them.
void ReferenceWidthCompaction::insertGaps(Graph& rectangles,
                                          NodeArray<RectangleColumnEntry*>& rectangleEntries,
                                          std::vector<ColumnEntry*>& entries) {
    if (entries.size() < 2) {
        return;
    }
    double reach = entries.front()->endY;
    const RectangleColumnEntry* previousGap = nullptr;
    std::size_t previousGapIndex = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ColumnEntry* p = entries[i];
        if (p->startY > reach) {
            const node g = rectangles.newNode();
            if (previousGap != nullptr && i - previousGapIndex == 2) {
                const ColumnEntry* between = entries[i - 1];
                if (isEdgeEntry(between) && between->startY == between->endY) {
                    rectangles.newEdge(previousGap->rectangleNode, g);
                }
            }
            RectangleColumnEntry* gap = make<RectangleColumnEntry>(g, reach, p->startY);
            rectangleEntries[g] = gap;
            entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(i), gap);
            previousGap = gap;
            previousGapIndex = i;
            ++i; // p, behind the gap
        }
        reach = std::max(reach, p->endY);
    }
}

// Links between the gaps of two neighbouring columns that overlap, where the
// room beside the left gap allows. The scan for every left gap starts at the
// last right gap that got a link.
void ReferenceWidthCompaction::linkSideways(Graph& rectangles,
                                            const std::vector<ColumnEntry*>& left,
                                            const std::vector<ColumnEntry*>& right) const {
    std::size_t scanStart = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (!isGap(left[i])) {
            continue;
        }
        const RectangleColumnEntry* a = asGap(left[i]);
        const double spacing = spacingBeside(left[i - 1], left[i + 1]);
        for (std::size_t k = scanStart; k < right.size(); ++k) {
            if (!isGap(right[k])) {
                continue;
            }
            const RectangleColumnEntry* b = asGap(right[k]);
            bool toRight = false;
            bool toLeft = false;
            if (b->startY <= a->startY && a->startY < b->endY) {
                toRight = true;
                toLeft = b->endY - a->startY >= spacing;
            } else if (b->startY < a->endY && a->endY <= b->endY) {
                toLeft = true;
                toRight = a->endY - b->startY >= spacing;
            } else if (a->startY <= b->startY && b->endY <= a->endY) {
                toRight = true;
                toLeft = true;
            } else if (b->startY >= a->endY) {
                break;
            }
            if (toRight) {
                rectangles.newEdge(a->rectangleNode, b->rectangleNode);
                scanStart = k;
            }
            if (toLeft) {
                rectangles.newEdge(b->rectangleNode, a->rectangleNode);
                scanStart = k;
            }
        }
    }
}

// Path and shift

bool ReferenceWidthCompaction::compactWidth(ColumnEntries& columnEntries, PassReport& report) {
    if (graph.numberOfEdges() == 0) {
        return false;
    }
    int minColumn = 0;
    int maxColumn = 0;
    getMinMaxColumn(minColumn, maxColumn);
    double minY1 = edgeCoordinates[graph.firstEdge()].sourceSegmentY;
    double maxY2 = edgeCoordinates[graph.firstEdge()].targetSegmentY;
    for (edge e : graph.edges) {
        minY1 = std::min(minY1, edgeCoordinates[e].sourceSegmentY);
        maxY2 = std::max(maxY2, edgeCoordinates[e].targetSegmentY);
    }
    const double top = minY1 - edgeBoxSpacing - edgeEdgeSpacing - largeEdgeEdgeSpacing;
    const double bottom = edgeBoxSpacing + maxY2 + edgeEdgeSpacing + largeEdgeEdgeSpacing;
    EdgeColumnEntry* topSentinel = make<EdgeColumnEntry>(sentinelEdge, Piece::sentinel, top, top);
    EdgeColumnEntry* bottomSentinel =
        make<EdgeColumnEntry>(sentinelEdge, Piece::sentinel, bottom, bottom);
    for (int c = minColumn; c <= maxColumn; ++c) {
        std::vector<ColumnEntry*>& entries = columnEntries[c];
        entries.insert(entries.begin(), topSentinel);
        entries.push_back(bottomSentinel);
    }

    Graph rectangles;
    const node pathSource = rectangles.newNode();
    const node pathSink = rectangles.newNode();
    NodeArray<RectangleColumnEntry*> rectangleEntries;
    initRectsGraph(rectangles, pathSource, pathSink, minColumn, maxColumn, rectangleEntries,
                   columnEntries);
    EdgeArray<bool> deadEdges(rectangles, false);
    std::vector<node> path;
    if (!findCompactionPath(rectangles, pathSource, pathSink, deadEdges, rectangleEntries, path)) {
        return false;
    }
    // A step down within a column crosses the single zero-height edge entry
    // directly below the gap it leaves.
    std::vector<EdgeColumnEntry*> crossedEntries;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const RectangleColumnEntry* u = rectangleEntries[path[i - 1]];
        const RectangleColumnEntry* w = rectangleEntries[path[i]];
        if (u->column != w->column) {
            continue;
        }
        ColumnEntry* below =
            columnEntries[u->column][static_cast<std::size_t>(u->indexInColumn) + 1];
        EdgeColumnEntry* crossed = static_cast<EdgeColumnEntry*>(below);
        if (crossed->edge != sentinelEdge) {
            crossedEntries.push_back(crossed);
        }
    }
    compactAlongPath(crossedEntries, report);
    return true;
}

// Depth-first search that never enters a gap lying wholly above the lowest
// start of the gaps on the path so far. From each node it prefers a step to
// the right (the highest gap), then one within the column or into pathSink,
// then one to the left (the lowest gap).
bool ReferenceWidthCompaction::findCompactionPath(
    const Graph& rectangles, node pathSource, node pathSink, EdgeArray<bool>& deadEdges,
    const NodeArray<RectangleColumnEntry*>& rectangleEntries, std::vector<node>& path) {
    path.clear();
    path.push_back(pathSource);
    std::vector<double> depths{rectangleEntries[pathSource]->startY};
    NodeArray<bool> onPath(rectangles, false);
    auto column = [&](edge e) { return rectangleEntries[e->target()]->column; };
    auto startY = [&](edge e) { return rectangleEntries[e->target()]->startY; };
    while (!path.empty() && path.back() != pathSink) {
        const node v = path.back();
        onPath[v] = true;
        const int cv = rectangleEntries[v]->column;
        const double d = depths.back();
        edge right = nullptr;
        edge same = nullptr;
        edge left = nullptr;
        for (adjEntry adj : v->adjEntries) {
            const edge e = adj->theEdge();
            if (e->source() != v || deadEdges[e]) {
                continue;
            }
            const node t = e->target();
            const RectangleColumnEntry* r = rectangleEntries[t];
            if (d > r->endY) {
                continue;
            }
            if (onPath[t]) {
                deadEdges[e] = true;
            } else if (t == pathSink) {
                same = e;
            } else if (r->column > cv) {
                if (right == nullptr || r->column > column(right) ||
                    (r->column == column(right) && r->startY < startY(right))) {
                    right = e;
                }
            } else if (r->column == cv) {
                same = e;
            } else if (left == nullptr || r->column > column(left) ||
                       (r->column == column(left) && r->startY > startY(left))) {
                left = e;
            }
        }
        const edge next = right != nullptr ? right : same != nullptr ? same : left;
        if (next != nullptr) {
            deadEdges[next] = true;
            path.push_back(next->target());
            depths.push_back(std::max(d, rectangleEntries[next->target()]->startY));
        } else {
            onPath[v] = false;
            path.pop_back();
            depths.pop_back();
        }
    }
    return !path.empty();
}

namespace {

// Whether the crossed entry is a crossing of a horizontal segment away from
// the vertical segment. The crossing entry that a straightened bow leaves in
// its goal column stands where that segment meets the vertical segment, in
// the edge's own column: crossing it crosses the edge where it runs
// vertically, as crossing a zero-height piece of the edge does.
bool crossesSegment(const Reference::EdgeColumnEntry* x, int edgeColumn) {
    return (x->piece == Reference::Piece::sourceCrossing ||
            x->piece == Reference::Piece::targetCrossing) &&
           x->column != edgeColumn;
}

// Which parts of a crossed edge lie right of the compaction path.
struct Sides {
    bool source;
    bool middle;
    bool target;
};

// The program's rule for a crossed edge, where the plain rule below would
// move the wrong parts. Each crossing in column c tells the side of the parts
// of the edge next to it: a part that stands in a column greater than c lies
// right of the path. A crossed horizontal segment parts its end node from the
// vertical segment. A crossed zero-height vertical piece (the middle piece of
// an edge whose segments lie at one y, or the source or target piece of one
// whose segment lies level with its node's border) parts the two end nodes;
// the vertical segment keeps its column, also where the crossed piece is the
// source or the target piece and the vertical segment stands right of it. A
// part next to no crossing goes with the vertical segment.
Sides sidesOf(const std::vector<const Reference::EdgeColumnEntry*>& crossings, int cs, int ce,
              int ct) {
    std::optional<int> sourceSegment;
    std::optional<int> targetSegment;
    std::optional<int> vertical;
    for (const Reference::EdgeColumnEntry* x : crossings) {
        if (!crossesSegment(x, ce)) {
            vertical = x->column;
        } else if (x->piece == Reference::Piece::sourceCrossing) {
            sourceSegment = x->column;
        } else {
            targetSegment = x->column;
        }
    }
    Sides sides{};
    sides.middle = !vertical && (sourceSegment ? ce > *sourceSegment : ce > *targetSegment);
    sides.source = sourceSegment ? cs > *sourceSegment : vertical ? cs > *vertical : sides.middle;
    sides.target = targetSegment ? ct > *targetSegment : vertical ? ct > *vertical : sides.middle;
    return sides;
}

} // namespace

// Moves everything right of the path one column to the left: the crossed
// edges as their crossings tell, then every node joined to a right-hand end
// node without passing a crossed edge, with every edge at those nodes.
//
// The plain rule (lower the edge's column if it lies right of the crossing,
// move the source if its column lies right of the crossing, else the target)
// is made for an edge whose vertical segment stands between its end columns
// and whose horizontal segment the path crosses once. The program decides the
// other crossed edges by the sides of their parts (sidesOf), and so does
// this:
// - An edge crossed twice, as a right bow whose two segments the path crosses
//   in one column between its vertical segment and both end nodes: the plain
//   rule would move the target, which lies left of the path.
// - A bow crossed once: its segments run past the nearer end node to the same
//   side, so the end node beyond the crossing can stand on either side of the
//   crossing's column. A left bow from column 5 to column 3 with its vertical
//   segment in column 0, crossed on its target segment in column 1: the plain
//   rule would move the source, which lies left of the path, and not the
//   target.
// - A crossed zero-height vertical piece: the plain rule moves the target
//   whenever the source's column is not greater than the crossing's, also
//   where the target lies left of it, as for an edge from column 2 to column
//   0 whose middle piece is crossed in column 2.
void ReferenceWidthCompaction::compactAlongPath(std::vector<EdgeColumnEntry*> crossedEntries,
                                                PassReport& report) {
    EdgeArray<std::vector<const EdgeColumnEntry*>> crossingsOf(graph);
    std::vector<edge> crossedEdges;
    for (const EdgeColumnEntry* x : crossedEntries) {
        if (crossingsOf[x->edge].empty()) {
            crossedEdges.push_back(x->edge);
        }
        crossingsOf[x->edge].push_back(x);
    }

    EdgeArray<bool> edgeShifted(graph, false);
    NodeArray<bool> nodeShifted(graph, false);
    std::queue<node> queue;
    for (edge e : crossedEdges) {
        const std::vector<const EdgeColumnEntry*>& crossings = crossingsOf[e];
        const node s = e->source();
        const node t = e->target();
        const bool bow = isLeftBow(e) || isRightBow(e);
        report.edgesCrossedTwice += crossings.size() > 1 ? 1 : 0;
        report.bowsCrossedOnce += bow && crossings.size() == 1 ? 1 : 0;
        edgeShifted[e] = true;
        if (!bow && crossings.size() == 1 && crossesSegment(crossings.front(), edgeColumns[e])) {
            const int c = crossings.front()->column;
            if (edgeColumns[e] > c) {
                --edgeColumns[e];
            }
            queue.push(nodeColumns[s] > c ? s : t);
            continue;
        }
        const Sides sides = sidesOf(crossings, nodeColumns[s], edgeColumns[e], nodeColumns[t]);
        if (sides.middle) {
            --edgeColumns[e];
        }
        if (sides.source) {
            queue.push(s);
        }
        if (sides.target) {
            queue.push(t);
        }
    }
    while (!queue.empty()) {
        const node v = queue.front();
        queue.pop();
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
                queue.push(adj->twinNode());
            }
        }
    }
}
