/*
 * Checks the column layer of the horizontal compacter: the range of columns a drawing spans, the
 * entries its boxes and edge pieces leave in each column, their sorting, and whether a column is
 * free over a range of y. Each table case gets a fresh drawing with hand-given coordinates.
 * Entries are compared as text, in which B and E mark boxes and edge pieces, numbered by node and
 * edge. Sentinels do not show in that text, so one test reads them by entry number instead.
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
            // The edges hang as loops on the first node, since only their column counts here. The
            // case without nodes has no edges either, so null never reaches addEdge.
            first = first == nullptr ? v : first;
        }
        for (int column : c.edgeColumns) {
            drawing.addEdge(first, first, column, 20, 30);
        }
        // Both start out wrong on purpose: the case without nodes and edges passes only if the
        // call itself sets them to 0.
        int minColumn = 99;
        int maxColumn = -99;
        Compacter::getMinMaxColumn(drawing.graph, drawing.nodeColumns, drawing.edgeColumns,
                                   minColumn, maxColumn);
        EXPECT_EQ(minColumn, c.minColumn) << c.nodeColumns.size();
        EXPECT_EQ(maxColumn, c.maxColumn) << c.nodeColumns.size();
    }
}

// The entries of every column, for one edge from a box [0,10] to a box
// [40,50] with horizontal segments at 20 and 30.
TEST(HorizontalColumnEntries, EntriesOfOneEdge) {
    const struct {
        const char* name;
        int sourceColumn;
        int edgeColumn;
        int targetColumn;
        // A column that a horizontal segment merely crosses gets an entry of zero height. With
        // source 1, edge -1 and target 2, column 0 is crossed at 20 and again at 30. In the last
        // case column 0 is present but empty, because the range of columns includes zero even when
        // nothing stands there.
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
        {"a long run right to left",
         6,
         1,
         1,
         {{0, ""},
          {1, "E0[20,30] E0[30,40] B1[40,50]"},
          {2, "E0[20,20]"},
          {3, "E0[20,20]"},
          {4, "E0[20,20]"},
          {5, "E0[20,20]"},
          {6, "B0[0,10] E0[10,20]"}}},
    };
    for (const auto& c : cases) {
        HandBuiltDrawing drawing;
        const ogdf::node s = drawing.addNode(c.sourceColumn, 0, 10);
        const ogdf::node t = drawing.addNode(c.targetColumn, 40, 50);
        drawing.addEdge(s, t, c.edgeColumn, 20, 30);
        Compacter compacter;
        std::vector<std::size_t> order;
        const ColumnEntries columnEntries = compacter.initColumnEntries(
            drawing.graph, drawing.nodeColumns, drawing.edgeColumns, drawing.nodeCoordinates,
            drawing.edgeCoordinates, {}, order);
        EXPECT_EQ(describeColumns(columnEntries), c.columns) << c.name;
    }
}

TEST(HorizontalColumnEntries, SentinelsAboveAndBelowEverySegment) {
    const SpacingScope spacings(40, 20, 5, 20);
    HandBuiltDrawing drawing;
    const ogdf::node s = drawing.addNode(0, 0, 10);
    const ogdf::node t = drawing.addNode(0, 200, 210);
    drawing.addEdge(s, t, 0, 100, 120);
    drawing.addEdge(s, t, 0, 60, 150);
    Compacter compacter;
    std::vector<std::size_t> order;
    const ColumnEntries columnEntries =
        compacter.initColumnEntries(drawing.graph, drawing.nodeColumns, drawing.edgeColumns,
                                    drawing.nodeCoordinates, drawing.edgeCoordinates, {}, order);
    std::vector<int> numbers;
    columnEntries.column(0, numbers);
    ASSERT_EQ(numbers.size(), 10u) << "two boxes, three pieces per edge, two sentinels";
    // The sentinels come first and last whatever their y: the upper one lies at 15, below the box
    // [0,10].
    for (const int number : {numbers.front(), numbers.back()}) {
        EXPECT_EQ(columnEntries.entry(number).edge, compacter.getSentinelEdge());
        EXPECT_EQ(columnEntries.entry(number).startY, columnEntries.entry(number).endY);
    }
    // Measured from the outermost horizontal segments, 60 and 150, not from the boxes: 60 - 45 =
    // 15 and 150 + 45 = 195.
    EXPECT_EQ(columnEntries.entry(numbers.front()).startY, 60 - 20 - 5 - 20);
    EXPECT_EQ(columnEntries.entry(numbers.back()).startY, 150 + 20 + 5 + 20);
}

// Entries sort by startY, then endY; full ties keep the order they were made
// in, wherever they come from.
TEST(HorizontalColumnEntries, OrderByStartThenEndThenMaking) {
    HandBuiltDrawing drawing;
    const ogdf::node v = drawing.addNode(0, 0, 0);
    const ogdf::node w = drawing.addNode(0, 0, 0);
    const ogdf::edge e = drawing.addEdge(v, w, 0, 0, 0);
    const ogdf::edge f = drawing.addEdge(w, v, 0, 0, 0);
    using ColumnEntry = ColumnEntries::ColumnEntry;
    // Four entries span [10,20]. Three of them cover column 0 and must stay in the order f, w, e,
    // which mixes edges and a box; the fourth covers column 1 only.
    const std::vector<ColumnEntry> made = {
        {10, 30, nullptr, e, 0, 0}, {10, 10, v, nullptr, 0, 0}, {5, 50, nullptr, f, 0, 0},
        {10, 20, nullptr, f, 0, 2}, {10, 20, w, nullptr, 0, 0}, {10, 20, nullptr, e, -3, 0},
        {0, 10, v, nullptr, 0, 0},  {10, 20, nullptr, e, 1, 1},
    };
    // The range is -1 to 1, so the run made for columns -3 to 0 is kept in -1 and 0 only.
    const ColumnEntries columnEntries(made, nullptr, -100, 100, -1, 1);
    EXPECT_EQ(describeColumn(columnEntries, 0),
              "B0[0,10] E1[5,50] B0[10,10] E1[10,20] B1[10,20] E0[10,20] E0[10,30]");
    EXPECT_EQ(describeColumn(columnEntries, 1), "E1[10,20] E0[10,20]");
    EXPECT_EQ(describeColumn(columnEntries, -1), "E0[10,20]") << "a run cut at the range";
}

// Touching ends are free as long as both intervals have height: [10,20] leaves [20,30] free. If
// either is a single point, touching counts as a hit, so a box [10,10] blocks [10,30] and a box
// [10,20] blocks [20,20].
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
    for (const auto& c : cases) {
        HandBuiltDrawing drawing;
        // Lies outside every tested range and comes first in the list, so the answer has to come
        // from the second box, and the list is not in y order.
        const ogdf::node far = drawing.addNode(0, 500, 600);
        const ogdf::node v = drawing.addNode(0, c.boxStart, c.boxEnd);
        EXPECT_EQ(Compacter::columnIsFree({far, v}, drawing.nodeCoordinates, c.a, c.b), c.free)
            << "[" << c.boxStart << "," << c.boxEnd << "] against [" << c.a << "," << c.b << "]";
    }
    HandBuiltDrawing drawing;
    EXPECT_TRUE(Compacter::columnIsFree({}, drawing.nodeCoordinates, 0, 50)) << "no boxes";
}

} // namespace
