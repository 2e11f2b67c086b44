/*
 * Narrows a drawing by repeatedly finding a path from top to bottom through its free stretches and
 * lowering columns on the path's right by one. Before the first pass, edges whose vertical segment
 * bulges beyond both ends are pulled into an end column where there is room. Each pass then turns
 * the current columns into column entries, builds the rectangle graph on them, searches it for a
 * path, and reads off the edges the path crosses. The sides of those edges decide which nodes and
 * vertical segments move. Only columns change; the y coordinates are read throughout, which lets
 * later passes reuse one entry order.
 */
#include "HorizontalEdgeLengthCompacter.h"

#include "LayoutParameters.h"
#include "Trace.h"
#include "VerticalEdgeLines.h"

#include <algorithm>
#include <map>
#include <queue>

using namespace ogdf;

namespace {

using StraightenedBow = ColumnEntries::StraightenedBow;

// The bounds may come in either order and are themselves excluded: 4 lies strictly between 5 and
// 3, but 5 does not. With equal bounds the result is false for every c.
bool strictlyBetween(int c, int a, int b) {
    return std::min(a, b) < c && c < std::max(a, b);
}

} // namespace

// The self-loop lives in a graph of its own, so its handle differs from every edge of a drawing
// and can mark sentinel entries by plain comparison. It must not index an array that belongs to
// the drawing's graph.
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
    std::vector<std::size_t> entryOrder;
    // Columns from -1 to 4 allow 6 passes. The subtraction is done in long long because the
    // distance between two int columns may exceed the int range. The limit is fixed here and is
    // not recomputed as the drawing shrinks.
    const long long passes = static_cast<long long>(maxColumn) - minColumn + 1;
    for (long long pass = 0; pass < passes; ++pass) {
        std::vector<StraightenedBow> straightenedBows;
        // Bows are straightened once, before the first search. Later passes hand over an empty
        // list, which also lets them share entryOrder.
        if (pass == 0) {
            straightenedBows =
                treatBows(graph, nodeColumns, edgeColumns, nodeCoordinates, edgeCoordinates);
        }
        if (!compactionPass(graph, nodeColumns, edgeColumns, nodeCoordinates, edgeCoordinates,
                            straightenedBows, entryOrder)) {
            break;
        }
    }
}

void HorizontalEdgeLengthCompacter::getMinMaxColumn(const Graph& graph,
                                                    const NodeArray<int>& nodeColumns,
                                                    const EdgeArray<int>& edgeColumns,
                                                    int& minColumn, int& maxColumn) {
    // Starting from 0 instead of the first node's column is what puts column 0 in the range:
    // columns 3 to 7 give 0 to 7, and a graph without nodes gives 0 to 0.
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

bool HorizontalEdgeLengthCompacter::columnIsFree(const std::vector<node>& boxes,
                                                 const NodeArray<NodeCoordinates>& nodeCoordinates,
                                                 double a, double b) {
    for (const node v : boxes) {
        const double s = nodeCoordinates[v].topY;
        const double e = nodeCoordinates[v].bottomY;
        // The three cases are a box whose top lies in the interval, one whose bottom does, and one
        // that covers it. Mere contact at an end is allowed: for 10 to 20, boxes 5 to 10 and 20 to
        // 30 leave the column free. An interval of zero length can only meet the third case, so
        // there a box that just touches the point does block it.
        if ((a <= s && s < b) || (a < e && e <= b) || (s <= a && b <= e)) {
            return false;
        }
    }
    return true;
}

double HorizontalEdgeLengthCompacter::minSpacing(edge e1, edge e2) {
    return minSpacing(e1->source(), e1->target(), e2->source(), e2->target());
}

double HorizontalEdgeLengthCompacter::minSpacing(node source1, node target1, node source2,
                                                 node target2) {
    // Only like ends count: an edge that starts where the other one ends still gets the large
    // spacing.
    if (source1 == source2 || target1 == target2) {
        return static_cast<double>(edgeEdgeSpacing);
    }
    return static_cast<double>(largeEdgeEdgeSpacing);
}

ColumnEntries HorizontalEdgeLengthCompacter::initColumnEntries(
    const Graph& graph, const NodeArray<int>& nodeColumns, const EdgeArray<int>& edgeColumns,
    const NodeArray<NodeCoordinates>& nodeCoordinates,
    const EdgeArray<EdgeCoordinates>& edgeCoordinates,
    const std::vector<StraightenedBow>& straightenedBows, std::vector<std::size_t>& order) const {
    int minColumn = 0;
    int maxColumn = 0;
    getMinMaxColumn(graph, nodeColumns, edgeColumns, minColumn, maxColumn);
    // Needs a graph with at least one edge, since the first edge supplies the starting values;
    // compactionPass returns early for a graph without edges.
    double minY1 = edgeCoordinates[graph.firstEdge()].sourceSegmentY;
    double maxY2 = edgeCoordinates[graph.firstEdge()].targetSegmentY;
    for (edge e : graph.edges) {
        minY1 = std::min(minY1, edgeCoordinates[e].sourceSegmentY);
        maxY2 = std::max(maxY2, edgeCoordinates[e].targetSegmentY);
    }
    // The sentinels stand beyond the outermost segment by the sum of all three spacings, above the
    // least source segment y and below the greatest target segment y.
    const double top = minY1 - edgeBoxSpacing - edgeEdgeSpacing - largeEdgeEdgeSpacing;
    const double bottom = edgeBoxSpacing + maxY2 + edgeEdgeSpacing + largeEdgeEdgeSpacing;
    const std::vector<ColumnEntries::ColumnEntry> made = ColumnEntries::entriesOf(
        graph, nodeColumns, edgeColumns, nodeCoordinates, edgeCoordinates, straightenedBows);
    // This constructor takes no precomputed order, and the caller's order is left untouched. If it
    // was empty, the next pass without straightened bows fills it.
    if (!straightenedBows.empty()) {
        return ColumnEntries(made, sentinelEdge, top, bottom, minColumn, maxColumn);
    }
    // The order holds indices into made, so it may only be reused for entries built from the same
    // graph and coordinates. A caller that changes either must pass an empty vector.
    if (order.empty()) {
        order = ColumnEntries::sortedOrder(made);
    }
    return ColumnEntries(made, order, sentinelEdge, top, bottom, minColumn, maxColumn);
}

bool HorizontalEdgeLengthCompacter::compactWidth(
    const Graph& graph, NodeArray<int>& nodeColumns, EdgeArray<int>& edgeColumns,
    const NodeArray<NodeCoordinates>& nodeCoordinates,
    const EdgeArray<EdgeCoordinates>& edgeCoordinates,
    const std::vector<StraightenedBow>& straightenedBows) {
    // A fresh order for each call, so that separate calls may use different graphs or coordinates.
    std::vector<std::size_t> entryOrder;
    return compactionPass(graph, nodeColumns, edgeColumns, nodeCoordinates, edgeCoordinates,
                          straightenedBows, entryOrder);
}

bool HorizontalEdgeLengthCompacter::compactionPass(
    const Graph& graph, NodeArray<int>& nodeColumns, EdgeArray<int>& edgeColumns,
    const NodeArray<NodeCoordinates>& nodeCoordinates,
    const EdgeArray<EdgeCoordinates>& edgeCoordinates,
    const std::vector<StraightenedBow>& straightenedBows, std::vector<std::size_t>& entryOrder) {
    if (graph.numberOfEdges() == 0) {
        return false;
    }
    const ColumnEntries columnEntries =
        initColumnEntries(graph, nodeColumns, edgeColumns, nodeCoordinates, edgeCoordinates,
                          straightenedBows, entryOrder);
    // The search works on the member rectangleGraph, so the graph has to be rebuilt from the
    // current columns before the search runs.
    rectangleGraph.initRectsGraph(columnEntries);
    if (!search.findCompactionPath(RectangleGraph::pathSource, RectangleGraph::pathSink, path)) {
        return false;
    }
    trace("\t\tCompaction path:");
    // The crossed entries must be collected before any column moves, because they are described in
    // the columns the search saw.
    const std::vector<CrossedEntry> crossedEntries = collectCrossedEntries(path, rectangleGraph);
    trace("");
    compactAlongPath(graph, crossedEntries, nodeColumns, edgeColumns, edgeCoordinates);
    return true;
}

std::vector<HorizontalEdgeLengthCompacter::CrossedEntry>
HorizontalEdgeLengthCompacter::collectCrossedEntries(const std::vector<RectangleGraph::Node>& path,
                                                     const RectangleGraph& rectangleGraph) const {
    std::vector<CrossedEntry> crossedEntries;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const RectangleGraph::RectangleColumnEntry& u = rectangleGraph.rectangleEntry(path[i - 1]);
        // Two successive path nodes in the same column form a step down, which crosses the entry
        // below the upper one. A change of column is a sideways step and crosses nothing; a
        // negative entryBelow means there is no entry below.
        if (u.column != rectangleGraph.rectangleEntry(path[i]).column || u.entryBelow < 0) {
            continue;
        }
        const ColumnEntries::ColumnEntry& crossed =
            rectangleGraph.columnEntries().entry(u.entryBelow);
        // Sentinels belong to no edge of the drawing. Passed on, their edge would index the arrays
        // of compactAlongPath with an edge of another graph.
        if (crossed.edge == sentinelEdge) {
            continue;
        }
        crossedEntries.push_back({crossed.edge, u.column, crossed.startY});
        trace("\t\t\t", crossed.edge->source(), "->", crossed.edge->target(), "\t(column ",
              u.column, ")");
    }
    return crossedEntries;
}

namespace {

// Where the pieces of a crossed edge lie: right of the compaction path or not.
struct CrossedEdgeSides {
    bool sourceRight;
    bool middleRight;
    bool targetRight;
};

// The path crosses an edge on its source segment, on its target segment, or
// on a vertical piece of zero length. Seen from a crossed entry in column c,
// the part of the edge in the columns above c lies right of the path; the
// crossing entries of a segment lie strictly between its end columns, so each
// kind of crossed entry tells the side of the pieces next to it, whatever its
// column.
CrossedEdgeSides
sidesOf(edge e, const std::vector<HorizontalEdgeLengthCompacter::CrossedEntry>& crossedEntries,
        const NodeArray<int>& nodeColumns, const EdgeArray<int>& edgeColumns,
        const EdgeArray<EdgeCoordinates>& edgeCoordinates) {
    const int cs = nodeColumns[e->source()];
    const int ce = edgeColumns[e];
    const int ct = nodeColumns[e->target()];
    bool onSource = false;
    bool onTarget = false;
    bool onMiddle = false;
    int middleColumn = ce;
    for (const HorizontalEdgeLengthCompacter::CrossedEntry& crossed : crossedEntries) {
        const int c = crossed.column;
        // The y test is exact, so crossed.y has to be the unrounded coordinate. The column test is
        // needed as well: a crossing in an end column of the segment counts as one on a vertical
        // piece.
        if (crossed.y == edgeCoordinates[e].sourceSegmentY && strictlyBetween(c, cs, ce)) {
            onSource = true;
        } else if (crossed.y == edgeCoordinates[e].targetSegmentY && strictlyBetween(c, ce, ct)) {
            onTarget = true;
        } else {
            onMiddle = true;
            middleColumn = c;
        }
    }
    CrossedEdgeSides sides;
    // Each end is judged by the crossing nearest to it: its own segment first, then a vertical
    // piece, and otherwise the crossing on the far segment, where the end lies on the same side as
    // the vertical segment. With source, edge and target columns 1, 5 and 3, crossing only the
    // source segment leaves the source and moves the segment and the target. Crossing both
    // segments moves the vertical segment alone, from 5 to 4.
    sides.sourceRight = onSource ? cs > ce : onMiddle ? cs > middleColumn : ce > ct;
    sides.targetRight = onTarget ? ct > ce : onMiddle ? ct > middleColumn : ce > cs;
    // When the path crosses a vertical piece, the edge keeps its column, and only ends in columns
    // greater than the crossed one move.
    sides.middleRight = !onMiddle && (onSource ? ce > cs : ce > ct);
    return sides;
}

} // namespace

void HorizontalEdgeLengthCompacter::compactAlongPath(
    const Graph& graph, const std::vector<CrossedEntry>& crossedEntries,
    NodeArray<int>& nodeColumns, EdgeArray<int>& edgeColumns,
    const EdgeArray<EdgeCoordinates>& edgeCoordinates) {
    EdgeArray<std::vector<CrossedEntry>> crossedEntriesOf(graph);
    std::vector<edge> crossedEdges;
    for (const CrossedEntry& crossed : crossedEntries) {
        // An edge enters crossedEdges at its first crossing only, so that one crossed twice is
        // still handled once.
        if (crossedEntriesOf[crossed.edge].empty()) {
            crossedEdges.push_back(crossed.edge);
        }
        crossedEntriesOf[crossed.edge].push_back(crossed);
    }
    std::vector<CrossedEdgeSides> sides;
    // All sides are determined before the first column changes, since sidesOf compares the
    // crossings with the columns of the searched drawing.
    for (edge e : crossedEdges) {
        sides.push_back(sidesOf(e, crossedEntriesOf[e], nodeColumns, edgeColumns, edgeCoordinates));
    }

    EdgeArray<bool> edgeShifted(graph, false);
    NodeArray<bool> nodeShifted(graph, false);
    std::queue<node> rightHandNodes;
    for (std::size_t i = 0; i < crossedEdges.size(); ++i) {
        const edge e = crossedEdges[i];
        if (sides[i].middleRight) {
            --edgeColumns[e];
        }
        // Set even when the vertical segment stays: here the mark means that the edge is settled.
        // It keeps the traversal below from moving the edge again or from passing through it to
        // the end on the other side of the path.
        edgeShifted[e] = true;
        if (sides[i].sourceRight) {
            rightHandNodes.push(e->source());
        }
        if (sides[i].targetRight) {
            rightHandNodes.push(e->target());
        }
    }
    // Spreads the shift from the right-hand ends of crossed edges. An edge that is not crossed
    // lies wholly on one side, so once one end moves, its vertical segment and its other end move
    // too.
    while (!rightHandNodes.empty()) {
        const node v = rightHandNodes.front();
        rightHandNodes.pop();
        // A node may be queued through several edges, and without this test it would be lowered
        // once for each.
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
    // Strict on both sides: an edge whose vertical segment stands in the column of one of its ends
    // is no bow, so a straightened edge no longer counts as one.
    return edgeColumns[e] < nodeColumns[e->source()] && edgeColumns[e] < nodeColumns[e->target()];
}

bool HorizontalEdgeLengthCompacter::isRightBow(edge e, const NodeArray<int>& nodeColumns,
                                               const EdgeArray<int>& edgeColumns) {
    return edgeColumns[e] > nodeColumns[e->source()] && edgeColumns[e] > nodeColumns[e->target()];
}

std::vector<StraightenedBow>
HorizontalEdgeLengthCompacter::treatBows(const Graph& graph, const NodeArray<int>& nodeColumns,
                                         EdgeArray<int>& edgeColumns,
                                         const NodeArray<NodeCoordinates>& nodeCoordinates,
                                         const EdgeArray<EdgeCoordinates>& edgeCoordinates) const {
    trace("\t\tTreatment of bows:");
    std::vector<edge> bows;
    for (edge e : graph.edges) {
        if (isLeftBow(e, nodeColumns, edgeColumns) || isRightBow(e, nodeColumns, edgeColumns)) {
            bows.push_back(e);
        }
    }
    std::vector<int> goals;
    for (edge e : bows) {
        int columns[] = {nodeColumns[e->source()], nodeColumns[e->target()], edgeColumns[e]};
        std::sort(std::begin(columns), std::end(columns));
        // The median of the three columns is the end column nearer to the bow. Ends in 2 and 5
        // with the segment in 8 give 5; ends in 4 and 6 with the segment in 1 give 4. goals runs
        // parallel to bows.
        goals.push_back(columns[1]);
    }
    std::map<int, std::vector<node>> boxes;
    if (!bows.empty()) {
        for (node v : graph.nodes) {
            // Node columns do not change while bows are treated, so this grouping holds for all of
            // them. Every goal is the column of an end node and therefore has a list here.
            boxes[nodeColumns[v]].push_back(v);
        }
    }
    VerticalEdgeLines lines(graph, goals, nodeColumns, edgeColumns, nodeCoordinates,
                            edgeCoordinates);
    std::vector<StraightenedBow> straightened;
    for (std::size_t i = 0; i < bows.size(); ++i) {
        const edge e = bows[i];
        const int goal = goals[i];
        trace("\t\t\tTreating bow ", e);
        trace("\t\t\t\tGoal column index is ", goal);
        const double y1 = edgeCoordinates[e].sourceSegmentY;
        const double y2 = edgeCoordinates[e].targetSegmentY;
        // In its end column the vertical segment is drawn at that end's port,
        // where another edge's leg or segment may run already.
        const double offset = middleSegmentOffset(edgeCoordinates[e], nodeColumns[e->source()],
                                                  goal, nodeColumns[e->target()]);
        if (!columnIsFree(boxes[goal], nodeCoordinates, y1, y2) ||
            lines.meetsAnother(e, goal, offset, y1, y2)) {
            continue;
        }
        trace("\t\t\t\tColumn ", goal, " is free.");
        // The old column is recorded here and passed to moveMiddleSegment, so both must come
        // before edgeColumns[e] is overwritten. Updating lines at once makes later bows respect
        // this one's new place; which of two competing bows gets a column thus depends on edge
        // order.
        straightened.push_back({e, edgeColumns[e], goal});
        lines.moveMiddleSegment(e, edgeColumns[e], goal, offset, y1, y2);
        edgeColumns[e] = goal;
    }
    trace("");
    return straightened;
}
