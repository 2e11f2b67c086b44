/*
 * Checks, on small drawings built by hand, how the compacter spreads node boxes and edge pieces
 * over columns and how those entries are ordered, numbered and owned. A drawing supplies the graph
 * with its columns and coordinates, one helper of the compacter runs on it, and the result is
 * compared with plain values or with text. In that text B0[0,10] is the box of node 0 and
 * E0[10,20] a piece of edge 0. Columns hold pointers to entries, so entries must outlive the
 * columns that list them.
 */
#include "../support/ColumnDescription.h"
#include "../support/HandBuiltDrawing.h"
#include "HorizontalEdgeLengthCompacter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Compacter = HorizontalEdgeLengthCompacter;

TEST(HorizontalColumnEntries, MinMaxColumnAlwaysContainsZero) {
    const struct {
        std::vector<int> nodeColumns;
        std::vector<int> edgeColumns;
        int minColumn;
        int maxColumn;
    } cases[] = {
        {{2, 3, 5}, {4}, 0, 5}, {{-3, -1}, {-2}, -3, 0}, {{-1, 4}, {-6}, -6, 4},
        {{0}, {7}, 0, 7},       {{}, {}, 0, 0},
    };
    for (const auto& c : cases) {
        HandBuiltDrawing drawing;
        ogdf::node first = nullptr;
        for (int column : c.nodeColumns) {
            const ogdf::node v = drawing.addNode(column, 0, 10);
            first = first == nullptr ? v : first;
        }
        for (int column : c.edgeColumns) {
            // Edges are self-loops on the first node, because only their column matters to the
            // range. A case with edge columns therefore needs at least one node column; the empty
            // case has neither.
            drawing.addEdge(first, first, column, 20, 30);
        }
        // The start values are the wrong way round on purpose: a call that merely widened them
        // would leave 99 and -99 in the empty case, where 0 and 0 are expected.
        int minColumn = 99;
        int maxColumn = -99;
        Compacter::getMinMaxColumn(drawing.graph, drawing.nodeColumns, drawing.edgeColumns,
                                   minColumn, maxColumn);
        EXPECT_EQ(minColumn, c.minColumn) << c.nodeColumns.size();
        EXPECT_EQ(maxColumn, c.maxColumn) << c.nodeColumns.size();
    }
}

// The entries of every column after initColumnEntries, for one edge from a
// box [0,10] to a box [40,50] with horizontal segments at 20 and 30.
TEST(HorizontalColumnEntries, PiecesOfOneEdge) {
    // In the first case the edge leaves its box in column 0 down to y 20, crosses columns 1 and 2
    // there as pieces of zero height, runs from 20 to 30 in its own column 3 and on to the box at
    // 40. In the bow the way back at y 30 also crosses the source column 1, which therefore holds
    // two separate pieces.
    const struct {
        const char* name;
        int sourceColumn;
        int edgeColumn;
        int targetColumn;
        std::map<int, std::string> columns;
    } cases[] = {
        {"own column at the target",
         0,
         3,
         3,
         {{0, "B0[0,10] E0[10,20]"},
          {1, "E0[20,20]"},
          {2, "E0[20,20]"},
          {3, "E0[20,30] E0[30,40] B1[40,50]"}}},
        {"bow left of both ends",
         1,
         -1,
         2,
         {{-1, "E0[20,30]"},
          {0, "E0[20,20] E0[30,30]"},
          {1, "B0[0,10] E0[10,20] E0[30,30]"},
          {2, "E0[30,40] B1[40,50]"}}},
        {"all in one column", 0, 0, 0, {{0, "B0[0,10] E0[10,20] E0[20,30] E0[30,40] B1[40,50]"}}},
        {"neighbouring columns",
         0,
         1,
         1,
         {{0, "B0[0,10] E0[10,20]"}, {1, "E0[20,30] E0[30,40] B1[40,50]"}}},
    };
    for (const auto& c : cases) {
        HandBuiltDrawing drawing;
        const ogdf::node s = drawing.addNode(c.sourceColumn, 0, 10);
        const ogdf::node t = drawing.addNode(c.targetColumn, 40, 50);
        drawing.addEdge(s, t, c.edgeColumn, 20, 30);
        Compacter compacter;
        Compacter::ColumnEntries columnEntries;
        compacter.initColumnEntries(drawing.graph, drawing.nodeColumns, drawing.edgeColumns,
                                    drawing.nodeCoordinates, drawing.edgeCoordinates,
                                    columnEntries);
        std::map<int, std::string> columns;
        for (auto& column : columnEntries) {
            columns[column.first] = describeColumn(column.second);
        }
        // Comparing whole maps also fails on a column that should not exist, not just on wrong
        // text in an expected one.
        EXPECT_EQ(columns, c.columns) << c.name;
    }
}

// The end counts only when the starts are equal, so [5,50] comes before [10,11]. Equal intervals
// must give false both ways, since std::sort requires a strict ordering.
TEST(HorizontalColumnEntries, ComparatorOrdersByStartThenEnd) {
    const struct {
        double startA, endA, startB, endB;
        bool aBeforeB;
    } cases[] = {
        {0, 10, 10, 20, true},  // a box above the source piece of its out-edge
        {10, 10, 10, 30, true}, // a zero-height box before a piece starting there
        {10, 30, 10, 10, false}, {5, 50, 10, 11, true}, {10, 20, 10, 20, false},
    };
    HandBuiltDrawing drawing;
    const ogdf::node v = drawing.addNode(0, 0, 0);
    const Compacter::ColumnEntryComparator less;
    for (const auto& c : cases) {
        const Compacter::NodeColumnEntry a(v, c.startA, c.endA);
        const Compacter::NodeColumnEntry b(v, c.startB, c.endB);
        EXPECT_EQ(less(&a, &b), c.aBeforeB) << c.startA << " " << c.endA;
    }
}

// Touching borders leave a column free as long as both intervals have positive height: box [10,20]
// and [20,30] do not collide. If either has zero height, touching is enough to make it busy, as
// with box [10,10] and [10,30], or box [10,20] and [20,20].
TEST(HorizontalColumnEntries, ColumnIsFreeLooksAtBoxesOnly) {
    const struct {
        double boxStart, boxEnd, a, b;
        bool free;
    } cases[] = {
        {10, 20, 20, 30, true},  {10, 20, 0, 10, true},  {10, 20, 5, 10.5, false},
        {10, 20, 12, 15, false}, {10, 20, 0, 40, false}, {10, 10, 10, 30, false},
        {10, 10, 0, 10, false},  {10, 10, 11, 30, true}, {10, 20, 15, 15, false},
        {10, 20, 20, 20, false}, {10, 20, 25, 25, true},
    };
    HandBuiltDrawing drawing;
    const ogdf::node v = drawing.addNode(0, 0, 0);
    const ogdf::edge e = drawing.addEdge(v, v, 0, 0, 0);
    for (const auto& c : cases) {
        Compacter::NodeColumnEntry box(v, c.boxStart, c.boxEnd);
        // This piece covers all the tested intervals, so the free cases would fail if edge pieces
        // counted as obstacles.
        Compacter::EdgeColumnEntry piece(e, -100, 100);
        const Compacter::Column entries{&piece, &box};
        EXPECT_EQ(Compacter::columnIsFree(entries, c.a, c.b), c.free)
            << "[" << c.boxStart << "," << c.boxEnd << "] against [" << c.a << "," << c.b << "]";
    }
    Compacter::EdgeColumnEntry piece(e, -100, 100);
    EXPECT_TRUE(Compacter::columnIsFree({&piece}, 0, 50)) << "edge pieces never make a column busy";
}

TEST(HorizontalColumnEntries, AssignIndicesNumbersTheVector) {
    HandBuiltDrawing drawing;
    const ogdf::node v = drawing.addNode(0, 0, 0);
    Compacter::Column empty;
    Compacter::assignIndices(empty, 4);
    EXPECT_TRUE(empty.empty());

    Compacter::NodeColumnEntry a(v, 0, 1), b(v, 1, 2), c(v, 2, 3);
    Compacter::Column entries{&a, &b, &c};
    // Column numbers may be negative, while the index in the column starts at 0 whatever the
    // column is.
    Compacter::assignIndices(entries, -2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i]->column, -2);
        EXPECT_EQ(entries[i]->indexInColumn, i);
    }
}

TEST(HorizontalColumnEntries, ColumnMapOwnsEveryEntryOnce) {
    // An entry may stand in several columns or in none; the map releases each
    // exactly once (the sanitizer build would report a double release or a leak).
    HandBuiltDrawing drawing;
    const ogdf::node v = drawing.addNode(0, 0, 0);
    Compacter::ColumnEntries columnEntries;
    Compacter::ColumnEntry* shared = columnEntries.make<Compacter::NodeColumnEntry>(v, 0, 1);
    columnEntries.make<Compacter::NodeColumnEntry>(v, 5, 6);
    columnEntries[0].push_back(shared);
    columnEntries[3].push_back(shared);
    // The size counts columns, here 0 and 3, not entries. Looking up column 1 below inserts it, so
    // this check has to come before that lookup.
    EXPECT_EQ(columnEntries.size(), 2u);
    EXPECT_EQ(columnEntries[1].size(), 0u) << "a looked-up column is created empty";
    EXPECT_EQ(columnEntries.size(), 3u);
}

} // namespace
