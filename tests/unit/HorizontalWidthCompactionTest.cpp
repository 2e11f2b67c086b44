/*
 * Checks the horizontal width compaction, first on drawings small enough to work out by hand and
 * then on random ones. A drawing holds a graph with one column per node and per edge plus their y
 * coordinates; the compacter rewrites the columns in place, so the tests compare them after the
 * call. Besides the whole compaction, single steps are tested on their own: the shift over a given
 * list of crossings, the bow predicates, and the straightening of bows, whose result feeds the
 * column entries. The last test drops exact results and checks bounds under extreme spacings.
 */
#include "../support/ColumnDescription.h"
#include "../support/HandBuiltDrawing.h"
#include "../support/WidthCompactionFixtures.h"
#include "HorizontalEdgeLengthCompacter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Compacter = HorizontalEdgeLengthCompacter;

// Runs the whole compaction with a new compacter, not the single pass that the member function of
// the same name makes. The columns are overwritten, so whatever a test needs from the input has to
// be read before this call.
void compactWidth(HandBuiltDrawing& drawing) {
    Compacter compacter;
    compacter.compact(drawing.graph, drawing.nodeColumns, drawing.edgeColumns,
                      drawing.nodeCoordinates, drawing.edgeCoordinates);
}

TEST(HorizontalWidthCompaction, PassMovesTheRightHandSide) {
    // The object needs a name to live until the end of the test; an unnamed temporary would be
    // destroyed before the compaction runs.
    const SpacingScope spacings(40, 20, 5, 20);
    TwoCrossedEdges drawing;
    compactWidth(drawing);
    // Between a in column 0 and b in column 2, column 1 is crossed by e's source segment and f's
    // target segment. Whatever hangs to the right of those crossings moves from 2 to 1, which is b
    // and e's vertical segment; f's vertical segment lies on a's side and stays in 0.
    EXPECT_EQ(drawing.nodeColumns[drawing.a], 0);
    EXPECT_EQ(drawing.nodeColumns[drawing.b], 1);
    EXPECT_EQ(drawing.edgeColumns[drawing.e], 1) << "vertical segment right of the crossing";
    EXPECT_EQ(drawing.edgeColumns[drawing.f], 0) << "vertical segment left of the crossing";
}

TEST(HorizontalWidthCompaction, BowStraightenedInTheFirstPass) {
    const SpacingScope spacings(40, 20, 5, 20);
    StraightenedBow drawing;
    compactWidth(drawing);
    EXPECT_EQ(drawing.nodeColumns[drawing.a], 0);
    EXPECT_EQ(drawing.nodeColumns[drawing.b], 1);
    // Sharing b's column means that e is no bow any more, since a bow lies strictly outside both
    // end columns.
    EXPECT_EQ(drawing.edgeColumns[drawing.e], 1);
}

TEST(HorizontalWidthCompaction, PathCrossingNothingMovesNothing) {
    const SpacingScope spacings(40, 20, 5, 20);
    PathCrossingNothing drawing;
    compactWidth(drawing);
    EXPECT_EQ(drawing.nodeColumns[drawing.a], 0);
    EXPECT_EQ(drawing.nodeColumns[drawing.b], 0);
    // No checked column is 1, yet c is not pulled into the gap: without a crossing there is
    // nothing to shift.
    EXPECT_EQ(drawing.nodeColumns[drawing.c], 2);
    EXPECT_EQ(drawing.edgeColumns[drawing.e], 0);
}

TEST(HorizontalWidthCompaction, BowCrossedOnBothSegmentsMovesOnce) {
    const SpacingScope spacings(40, 20, 5, 20);
    BowCrossedTwice drawing;
    compactWidth(drawing);
    EXPECT_EQ(drawing.nodeColumns[drawing.s], 0);
    EXPECT_EQ(drawing.nodeColumns[drawing.t], 0);
    EXPECT_EQ(drawing.nodeColumns[drawing.m], 0);
    // Two crossings of one edge must count as one shift. ShiftAlongPath checks the same rule on a
    // hand-made list, where a right bow crossed on both segments goes from column 3 to 2, not to
    // 1.
    EXPECT_EQ(drawing.edgeColumns[drawing.e], 1);
    EXPECT_EQ(drawing.edgeColumns[drawing.f], 0);
}

TEST(HorizontalWidthCompaction, NothingToCompact) {
    const SpacingScope spacings(40, 20, 5, 20);
    HandBuiltDrawing withoutEdges;
    withoutEdges.addNode(0, 0, 0);
    withoutEdges.addNode(3, 0, 0);
    compactWidth(withoutEdges);
    // Columns 1 and 2 are empty, but the second node stays in 3: a gap alone does not cause a
    // shift.
    EXPECT_EQ(withoutEdges.nodeColumns[withoutEdges.graph.lastNode()], 3)
        << "no segments bound the columns";

    // Both boxes and the edge already share column 0, so there is no column to give up.
    HandBuiltDrawing oneColumn;
    const ogdf::node s = oneColumn.addNode(0, -50, -40);
    const ogdf::node t = oneColumn.addNode(0, 0, 0);
    const ogdf::edge e = oneColumn.addEdge(s, t, 0, -20, -20);
    compactWidth(oneColumn);
    EXPECT_EQ(oneColumn.nodeColumns[s], 0);
    EXPECT_EQ(oneColumn.edgeColumns[e], 0);
}

// The shift on its own: a hand-made list of crossings, each of one
// horizontal segment in a column.
TEST(HorizontalWidthCompaction, ShiftAlongPath) {
    struct Node {
        int column;
    };
    // Source and target are indexes into the nodes of the same case; column is that of the
    // vertical segment.
    struct Edge {
        int source, target, column;
    };
    struct Crossing {
        int edge;
        bool sourceSegment; // at y 20, else the target segment at y 90
        // In these cases it lies strictly between the two columns that the crossed segment joins.
        int column;
    };
    // What lies right of a crossing moves one column left, along with all that hangs on it by
    // uncrossed edges. In the third case edge 0 is crossed in column 1, so node 1 goes from 2 to
    // 1, node 2 from 3 to 2, and node 3 from -1 to -2 although it stands left of the crossing. A
    // node reached over two crossed edges still moves once (3 to 2 in the fourth case). In a left
    // bow the vertical segment stays and the ends move, but only those behind a crossed segment:
    // with the target segment alone crossed, the source stays in 5.
    const struct {
        const char* name;
        std::vector<Node> nodes;
        std::vector<Edge> edges;
        std::vector<Crossing> crossings;
        std::vector<int> nodeColumns;
        std::vector<int> edgeColumns;
    } cases[] = {
        {"vertical segment right of the crossing",
         {{0}, {2}},
         {{0, 1, 2}},
         {{0, true, 1}},
         {0, 1},
         {1}},
        {"vertical segment left of the crossing",
         {{0}, {2}},
         {{0, 1, 0}},
         {{0, false, 1}},
         {0, 1},
         {0}},
        {"the right-hand side moves as a whole",
         {{0}, {2}, {3}, {-1}},
         {{0, 1, 2}, {1, 2, 3}, {2, 3, 3}},
         {{0, true, 1}},
         {0, 1, 2, -2},
         {1, 2, 2}},
        {"two crossed edges sharing their right-hand node",
         {{0}, {0}, {3}, {4}},
         {{0, 2, 3}, {1, 2, 0}, {2, 3, 4}},
         {{0, true, 1}, {1, false, 2}},
         {0, 0, 2, 3},
         {2, 0, 3}},
        {"right bow crossed on both segments, with a crossed edge beside it",
         {{0}, {1}, {1}, {3}},
         {{0, 1, 3}, {2, 3, 3}},
         {{0, true, 2}, {1, true, 2}, {0, false, 2}},
         {0, 1, 1, 2},
         {2, 2}},
        {"left bow crossed on both segments",
         {{2}, {3}},
         {{0, 1, 0}},
         {{0, true, 1}, {0, false, 1}},
         {1, 2},
         {0}},
        {"left bow crossed on its target segment only",
         {{5}, {3}},
         {{0, 1, 0}},
         {{0, false, 1}},
         {5, 2},
         {0}},
        {"no crossing", {{0}, {2}}, {{0, 1, 2}}, {}, {0, 2}, {2}},
    };
    for (const auto& c : cases) {
        HandBuiltDrawing drawing;
        std::vector<ogdf::node> nodes;
        for (const Node& v : c.nodes) {
            // The same box serves for sources and targets, because the shift is not given the node
            // coordinates.
            nodes.push_back(drawing.addNode(v.column, 0, 10));
        }
        std::vector<ogdf::edge> edges;
        for (const Edge& e : c.edges) {
            edges.push_back(drawing.addEdge(nodes[e.source], nodes[e.target], e.column, 20, 90));
        }
        std::vector<Compacter::CrossedEntry> crossedEntries;
        for (const Crossing& crossing : c.crossings) {
            // The height tells the two segments of an edge apart, so 20 and 90 must stay equal to
            // the heights given to addEdge above.
            crossedEntries.push_back(
                {edges[crossing.edge], crossing.column, crossing.sourceSegment ? 20.0 : 90.0});
        }
        Compacter::compactAlongPath(drawing.graph, crossedEntries, drawing.nodeColumns,
                                    drawing.edgeColumns, drawing.edgeCoordinates);
        // The expected lists are read by index and need one value per node and per edge; a shorter
        // one would be read past its end.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(drawing.nodeColumns[nodes[i]], c.nodeColumns[i]) << c.name << ", node " << i;
        }
        for (std::size_t i = 0; i < edges.size(); ++i) {
            EXPECT_EQ(drawing.edgeColumns[edges[i]], c.edgeColumns[i]) << c.name << ", edge " << i;
        }
    }
}

TEST(HorizontalWidthCompaction, BowTests) {
    // A bow's column is strictly less than both end columns (left) or strictly greater than both
    // (right). So -1 between ends 1 and 2 is a left bow and 3 a right one, while a column equal to
    // one end, such as 0 for ends 0 and 2, is neither. Ends that share a column can still have a
    // bow: 0 or 2 for ends 1 and 1.
    const struct {
        int sourceColumn, edgeColumn, targetColumn;
        bool left, right;
    } cases[] = {
        {1, -1, 2, true, false}, {1, 3, 2, false, true},  {0, 0, 2, false, false},
        {0, 1, 2, false, false}, {2, 1, 0, false, false}, {0, 2, 2, false, false},
        {1, 0, 1, true, false},  {1, 2, 1, false, true},  {1, 1, 1, false, false},
    };
    for (const auto& c : cases) {
        HandBuiltDrawing drawing;
        const ogdf::node s = drawing.addNode(c.sourceColumn, 0, 10);
        const ogdf::node t = drawing.addNode(c.targetColumn, 40, 50);
        const ogdf::edge e = drawing.addEdge(s, t, c.edgeColumn, 20, 30);
        EXPECT_EQ(Compacter::isLeftBow(e, drawing.nodeColumns, drawing.edgeColumns), c.left)
            << c.sourceColumn << " " << c.edgeColumn << " " << c.targetColumn;
        EXPECT_EQ(Compacter::isRightBow(e, drawing.nodeColumns, drawing.edgeColumns), c.right)
            << c.sourceColumn << " " << c.edgeColumn << " " << c.targetColumn;
    }
}

// treatBows before a first pass: the columns of the bows and the entries of
// every column of the first pass. Every node box is [0,10] (source)
// or [40,50] (target), every edge has its segments at 20 and 30, unless the
// case says otherwise.
TEST(HorizontalWidthCompaction, TreatBows) {
    struct Edge {
        int source, target, column;
    };
    // A bow goes to the end column nearer to it: from -1 with ends 1 and 2 to column 1, from 3
    // with ends 0 and 1 also to column 1. In the second case the target box [25,35] there overlaps
    // the bow's vertical segment [20,30], so the bow stays in 3 and none is counted as
    // straightened. In the third case edge 2 already runs in column 1 and is no bow, hence three
    // edges but two straightened.
    const struct {
        const char* name;
        std::vector<int> sourceColumns;
        std::vector<int> targetColumns;
        std::vector<Edge> edges;
        // At 40 the target box starts below the segments at 20 and 30; at 25 it reaches into the
        // space between them.
        double targetTop;
        std::vector<int> edgeColumns;
        std::size_t straightened;
        // Expected entries by column, in sorted order: B is a node box and E an edge piece, each
        // with its index and y range. The maps are compared whole, so an empty column must be
        // listed too. A horizontal segment passing through has equal ends, as in E0[20,20], and
        // E0[30,25] runs upwards because the box top lies above the segment.
        std::map<int, std::string> columns;
    } cases[] = {
        {"a left bow moves right into the nearer end column",
         {1},
         {2},
         {{0, 0, -1}},
         40,
         {1},
         1,
         {{0, ""}, {1, "B0[0,10] E0[10,20] E0[20,30] E0[30,30]"}, {2, "E0[30,40] B1[40,50]"}}},
        {"a right bow blocked by a box in its goal column",
         {0},
         {1},
         {{0, 0, 3}},
         25,
         {3},
         0,
         {{0, "B0[0,10] E0[10,20]"},
          {1, "E0[20,20] B1[25,35] E0[30,25]"},
          {2, "E0[20,20] E0[30,30]"},
          {3, "E0[20,30]"}}},
        {"two bows with one goal column, beside another edge's piece",
         {1},
         {2},
         {{0, 0, -1}, {0, 0, -2}, {0, 0, 1}},
         40,
         {1, 1, 1},
         2,
         {{0, ""},
          {1, "B0[0,10] E0[10,20] E1[10,20] E2[10,20] E2[20,30] E0[20,30] E1[20,30] E0[30,30] "
              "E1[30,30]"},
          {2, "E0[30,40] E1[30,40] E2[30,40] B1[40,50]"}}},
        {"a right bow whose ends share a column",
         {1},
         {1},
         {{0, 0, 3}},
         40,
         {1},
         1,
         {{0, ""}, {1, "B0[0,10] E0[10,20] E0[20,30] E0[30,40] B1[40,50]"}}},
    };
    const SpacingScope spacings(40, 20, 5, 20);
    for (const auto& c : cases) {
        HandBuiltDrawing drawing;
        std::vector<ogdf::node> sources;
        std::vector<ogdf::node> targets;
        for (int column : c.sourceColumns) {
            sources.push_back(drawing.addNode(column, 0, 10));
        }
        for (int column : c.targetColumns) {
            targets.push_back(drawing.addNode(column, c.targetTop, c.targetTop + 10));
        }
        std::vector<ogdf::edge> edges;
        for (const Edge& e : c.edges) {
            edges.push_back(
                drawing.addEdge(sources[e.source], targets[e.target], e.column, 20, 30));
        }
        Compacter compacter;
        // This must come before initColumnEntries: it changes the edge columns that the entries
        // are built from, and its result is handed on to that call.
        const std::vector<ColumnEntries::StraightenedBow> straightened =
            compacter.treatBows(drawing.graph, drawing.nodeColumns, drawing.edgeColumns,
                                drawing.nodeCoordinates, drawing.edgeCoordinates);
        for (std::size_t i = 0; i < edges.size(); ++i) {
            EXPECT_EQ(drawing.edgeColumns[edges[i]], c.edgeColumns[i]) << c.name << ", edge " << i;
        }
        EXPECT_EQ(straightened.size(), c.straightened) << c.name;
        std::vector<std::size_t> order;
        const ColumnEntries columnEntries = compacter.initColumnEntries(
            drawing.graph, drawing.nodeColumns, drawing.edgeColumns, drawing.nodeCoordinates,
            drawing.edgeCoordinates, straightened, order);
        EXPECT_EQ(describeColumns(columnEntries), c.columns) << c.name;
    }
}

// TwoCrossedEdges with its nodes made in the other order: the same entries,
// made in another order, so that they sort into another order.
struct TwoCrossedEdgesLowerNodeFirst : HandBuiltDrawing {
    // Members are initialised in the order of declaration, so b has to stand before a to be
    // created first, and both before the edges that use them.
    ogdf::node b = addNode(2, 100, 110);
    ogdf::node a = addNode(0, 0, 10);
    ogdf::edge e = addEdge(a, b, 2, 20, 90);
    ogdf::edge f = addEdge(a, b, 0, 30, 80);
};

// The node and edge columns after one pass of the given compacter.
std::vector<int> columnsAfterOnePass(Compacter& compacter, HandBuiltDrawing& drawing) {
    compacter.compactWidth(drawing.graph, drawing.nodeColumns, drawing.edgeColumns,
                           drawing.nodeCoordinates, drawing.edgeCoordinates, {});
    std::vector<int> columns;
    // Nodes come first and then edges, each in the graph's own order, so two results can be
    // compared only for drawings built in the same way.
    for (ogdf::node v : drawing.graph.nodes) {
        columns.push_back(drawing.nodeColumns[v]);
    }
    for (ogdf::edge e : drawing.graph.edges) {
        columns.push_back(drawing.edgeColumns[e]);
    }
    return columns;
}

// A pass takes nothing from an earlier pass on another drawing: one compacter
// used on two drawings in turn compacts the second as a fresh one does.
TEST(HorizontalWidthCompaction, PassKeepsNothingForTheNextCall) {
    const SpacingScope spacings(40, 20, 5, 20);
    Compacter used;
    TwoCrossedEdges first;
    // The result is dropped; the call only gives the compacter a past.
    columnsAfterOnePass(used, first);
    TwoCrossedEdgesLowerNodeFirst second;
    // A second copy is needed because a pass changes the columns of the drawing it works on.
    TwoCrossedEdgesLowerNodeFirst secondAgain;
    Compacter fresh;
    EXPECT_EQ(columnsAfterOnePass(used, second), columnsAfterOnePass(fresh, secondAgain));
}

// In its end column a straightened bow is drawn at that end's port. Bow b
// runs from s (column 0, box [0,10]) to t (column 2, box [100,110]) in column
// -1, segments at 20 and 90, leaving s at port -5; straightened, it would run
// down column 0 at port -5 from 20 to 90. Edge f comes from w (column 1, box
// [0,10]) into u (column 0, box [100,110]) below s, its middle segment in
// column 1, segments at 30 and 60, entering u at the case's port, so that its
// leg runs up column 0 from u to 60. A second bow c from w, in column -2 and
// entering u at port -5 (segments at 40 and 95), straightened after b, would
// run down column 0 at that port too.
TEST(HorizontalWidthCompaction, BowKeptOffAnotherEdgesLine) {
    // The bow's line covers 20 to 90 and the leg covers legTop to 100, the top of u. With legTop
    // 60 they share 60 to 90, so on the same port the bow stays in -1; with 90 they meet in one
    // point and it moves to 0. In the last case b moves first, and the second bow, which would
    // cover 40 to 95, then overlaps b's line and stays in -2.
    const struct {
        const char* name;
        double legPort;
        bool legLeavesS;
        double legTop;
        bool secondBow;
        int bowColumn;
        int secondBowColumn;
    } cases[] = {
        {"another edge's leg runs on the bow's port", -5, false, 60, false, -1, 0},
        {"another edge's leg runs beside the bow's port", 0, false, 60, false, 0, 0},
        {"the leg only touches the bow's end", -5, false, 90, false, 0, 0},
        {"the leg belongs to an edge that leaves the bow's source", -5, true, 60, false, 0, 0},
        {"a bow straightened before runs on the port", 0, false, 60, true, 0, -2},
    };
    const SpacingScope spacings(40, 20, 5, 20);
    for (const auto& c : cases) {
        HandBuiltDrawing drawing;
        const ogdf::node s = drawing.addNode(0, 0, 10);
        const ogdf::node w = drawing.addNode(1, 0, 10);
        const ogdf::node t = drawing.addNode(2, 100, 110);
        const ogdf::node u = drawing.addNode(0, 100, 110);
        const ogdf::edge b = drawing.addEdge(s, t, -1, 20, 90);
        drawing.edgeCoordinates[b].sourcePortOffset = -5;
        // When f leaves s, its middle segment is in column 0 as well, so f runs down that column
        // from s to u.
        const ogdf::edge f = c.legLeavesS ? drawing.addEdge(s, u, 0, 30, c.legTop)
                                          : drawing.addEdge(w, u, 1, 30, c.legTop);
        drawing.edgeCoordinates[f].targetPortOffset = c.legPort;
        // A placeholder that is replaced, and read, only when the case has a second bow.
        ogdf::edge second = f;
        if (c.secondBow) {
            second = drawing.addEdge(w, u, -2, 40, 95);
            drawing.edgeCoordinates[second].targetPortOffset = -5;
        }
        Compacter compacter;
        compacter.treatBows(drawing.graph, drawing.nodeColumns, drawing.edgeColumns,
                            drawing.nodeCoordinates, drawing.edgeCoordinates);
        EXPECT_EQ(drawing.edgeColumns[b], c.bowColumn)
            << c.name << ": "
            << (c.bowColumn == -1 ? "bow straightened onto another edge's line"
                                  : "bow kept for no line of another edge");
        if (c.secondBow) {
            EXPECT_EQ(drawing.edgeColumns[second], c.secondBowColumn)
                << c.name << ": second bow straightened onto the line the first one took";
        }
    }
}

// Random small drawings under any spacings, sensible or not: the width
// compaction always ends, lowers every column by at most the number of
// passes and raises none beyond the column range.
TEST(HorizontalWidthCompaction, EndsOnAnyInput) {
    // The extremes of int are included so that sums and differences of spacings reach the limits
    // of the type.
    const int spacingValues[] = {INT_MIN, -1000000000, -20, -5, 0, 5, 20, 1000000000, INT_MAX};
    // The fixed seed makes a failing round repeatable with the same build. Another compiler or
    // standard library may draw other cases, since neither the distribution's algorithm nor the
    // evaluation order of the arguments below is fixed.
    std::mt19937 random(20261221);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 400; ++round) {
        // The bounds of pick are inclusive, so 8 is the last index of spacingValues and must
        // follow its length.
        const SpacingScope spacings(spacingValues[pick(0, 8)], spacingValues[pick(0, 8)],
                                    spacingValues[pick(0, 8)], spacingValues[pick(0, 8)]);
        HandBuiltDrawing drawing;
        std::vector<ogdf::node> nodes;
        const int nodeCount = pick(1, 7);
        for (int i = 0; i < nodeCount; ++i) {
            const double bottom = pick(-200, 50);
            // The height runs from -10 to 40, so a box can be empty or upside down: bottom 0 and
            // height -10 put the top at 10.
            nodes.push_back(drawing.addNode(pick(-4, 4), bottom - pick(-10, 40), bottom));
        }
        const int edgeCount = pick(0, 10);
        for (int i = 0; i < edgeCount; ++i) {
            // Both ends are drawn independently, which allows self-loops and parallel edges, and
            // the target segment may lie above the source segment.
            drawing.addEdge(nodes[pick(0, nodeCount - 1)], nodes[pick(0, nodeCount - 1)],
                            pick(-5, 5), pick(-250, 60), pick(-250, 60));
        }
        int minColumn = 0;
        int maxColumn = 0;
        // The range has to be taken before the compaction overwrites the columns.
        Compacter::getMinMaxColumn(drawing.graph, drawing.nodeColumns, drawing.edgeColumns,
                                   minColumn, maxColumn);
        // There is no time limit here: a compaction that did not end would hang the test instead
        // of failing it.
        compactWidth(drawing);
        // The number of passes is bounded by the width of the drawing, and a pass lowers a column
        // by at most one. For columns -4 to 5 that is 10 passes, so nothing may fall below -14.
        const int lowest = minColumn - (maxColumn - minColumn + 1);
        for (ogdf::node v : drawing.graph.nodes) {
            EXPECT_GE(drawing.nodeColumns[v], lowest) << "round " << round;
            EXPECT_LE(drawing.nodeColumns[v], maxColumn) << "round " << round;
        }
        for (ogdf::edge e : drawing.graph.edges) {
            EXPECT_GE(drawing.edgeColumns[e], lowest) << "round " << round;
            EXPECT_LE(drawing.edgeColumns[e], maxColumn) << "round " << round;
        }
    }
}

} // namespace
