/*
 * Builds rectangle graphs from hand-made columns and checks their gaps and the steps between them.
 * Entries are turned into column entries between two sentinels, the rectangle graph is made from
 * those, and the steps are read back as text, resolved and in order of preference. The tests cover
 * steps down, sideways and to the path ends, and the spacing that narrow sideways steps must
 * respect. Random columns are also compared with a plain scan written here, which serves as the
 * reference for sideways steps.
 */
#include "../support/ColumnDescription.h"
#include "../support/HandBuiltDrawing.h"
#include "HorizontalEdgeLengthCompacter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Compacter = HorizontalEdgeLengthCompacter;

// Input edges for the entries of hand-made columns: sharedA and sharedB leave
// one node, other shares no end node with either.
struct Edges {
    // Must stay the first member: the initializers below call it, and members are initialized in
    // the order they are declared.
    HandBuiltDrawing drawing;
    ogdf::node u = drawing.addNode(0, 0, 0);
    ogdf::node v = drawing.addNode(0, 0, 0);
    ogdf::node w = drawing.addNode(0, 0, 0);
    ogdf::node x = drawing.addNode(0, 0, 0);
    ogdf::edge sharedA = drawing.addEdge(u, v, 0, 0, 0);
    ogdf::edge sharedB = drawing.addEdge(u, w, 0, 0, 0);
    ogdf::edge other = drawing.addEdge(x, w, 0, 0, 0);
};

// What a hand-made column holds between its sentinels.
struct Entry {
    enum Kind { edgeEntry, box } kind;
    double startY;
    double endY;
    // Read for edge entries only; a box stands for node u whatever is set here.
    int edgeChoice = 0; // 0: sharedA, 1: sharedB, 2: other
};

// Builds columns 0 .. columns.size() - 1, each between a top sentinel at -100
// and a bottom sentinel at 200, and their rectangle graph.
class RectangleGraphRun {
public:
    // The last column is size - 1, so an empty inner vector still makes a column, holding nothing
    // but its sentinels. Tests use this to add a neighbour that is one single gap, [-100,200].
    explicit RectangleGraphRun(const std::vector<std::vector<Entry>>& columns)
        : columnEntries(entriesOf(columns), compacter.getSentinelEdge(), -100, 200, 0,
                        static_cast<int>(columns.size()) - 1),
          rectangleGraph(columnEntries) {}

    // Runs while the object is still under construction and may therefore use only edges, which is
    // declared earlier. Entries are passed on in the order given; sorting is left to
    // ColumnEntries.
    std::vector<ColumnEntries::ColumnEntry>
    entriesOf(const std::vector<std::vector<Entry>>& columns) {
        const ogdf::edge choices[] = {edges.sharedA, edges.sharedB, edges.other};
        std::vector<ColumnEntries::ColumnEntry> made;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const int column = static_cast<int>(c);
            for (const Entry& entry : columns[c]) {
                if (entry.kind == Entry::box) {
                    made.push_back({entry.startY, entry.endY, edges.u, nullptr, column, column});
                } else {
                    made.push_back({entry.startY, entry.endY, nullptr, choices[entry.edgeChoice],
                                    column, column});
                }
            }
        }
        return made;
    }

    // The steps of pathSource and then of every gap, column by column and
    // top to bottom, each node's in the order the search prefers them, each
    // end as "source", "sink", "none" or column:[startY,endY].
    std::vector<std::string> links() {
        // The sink's own steps are not listed, so a wrong step out of it would not show up here.
        std::vector<std::string> result;
        addSteps(RectangleGraph::pathSource, result);
        for (int c = columnEntries.minColumn(); c <= columnEntries.maxColumn(); ++c) {
            for (int i = 0; i < rectangleGraph.gapCount(c); ++i) {
                addSteps(rectangleGraph.firstGap(c) + i, result);
            }
        }
        return result;
    }

    void addSteps(RectangleGraph::Node v, std::vector<std::string>& result) {
        for (const RectangleGraph::Node step : stepsOf(v)) {
            result.push_back(name(v) + "->" + name(step));
        }
    }

    // The steps of a node, each resolved.
    std::vector<RectangleGraph::Node> stepsOf(RectangleGraph::Node v) {
        std::vector<RectangleGraph::Node> steps;
        rectangleGraph.appendSteps(v, steps);
        for (RectangleGraph::Node& step : steps) {
            // The graph hands out steps in a raw form that has to be resolved to a node before it
            // can be compared or named. The result may be noNode, as for the source when a column
            // has no gap.
            step = rectangleGraph.resolve(step);
        }
        return steps;
    }

    std::string name(RectangleGraph::Node v) const {
        // The path ends have entries too, but with y values beyond 1e300, so they are given words
        // before the general form is reached.
        if (v == RectangleGraph::pathSource) {
            return "source";
        }
        if (v == RectangleGraph::pathSink) {
            return "sink";
        }
        if (v == RectangleGraph::noNode) {
            return "none";
        }
        const RectangleGraph::RectangleColumnEntry& gap = rectangleGraph.rectangleEntry(v);
        // A stream prints whole doubles without decimals, giving -100 where std::to_string would
        // give -100.000000. The expected strings rely on it.
        std::ostringstream out;
        out << gap.column << ":[" << gap.startY << "," << gap.endY << "]";
        return out.str();
    }

    // The order of these four matters: the entries are made from edges and the compacter's
    // sentinel edge, and the rectangle graph from the finished entries.
    Edges edges;
    Compacter compacter;
    ColumnEntries columnEntries;
    RectangleGraph rectangleGraph;
};

// A gap opens where an entry starts below the furthest end reached so far. With [0,30], [10,20],
// [35,40] the reach stays 30 past the second entry, so the gap is [30,35]. A step down needs
// exactly one edge entry of zero height between two gaps; a box, a second crossing at the same y
// or an entry with height prevents it.
TEST(HorizontalRectangleGraph, GapsAndDownwardSteps) {
    using E = Entry;
    const struct {
        const char* name;
        std::vector<Entry> entries;
        const char* gaps;
        std::vector<std::string> links;
    } cases[] = {
        {"touching entries leave no gap",
         {{E::edgeEntry, 0, 10}, {E::edgeEntry, 10, 20}},
         "G[-100,0] G[20,200]",
         {}},
        {"overlapping entries merge",
         {{E::edgeEntry, 0, 30}, {E::edgeEntry, 10, 20}, {E::edgeEntry, 25, 40}},
         "G[-100,0] G[40,200]",
         {}},
        {"a gap behind the furthest reach",
         {{E::edgeEntry, 0, 30}, {E::edgeEntry, 10, 20}, {E::edgeEntry, 35, 40}},
         "G[-100,0] G[30,35] G[40,200]",
         {}},
        {"one crossing entry",
         {{E::edgeEntry, 50, 50}},
         "G[-100,50] G[50,200]",
         {"0:[-100,50]->0:[50,200]"}},
        {"two crossing entries at one y",
         {{E::edgeEntry, 50, 50}, {E::edgeEntry, 50, 50, 2}},
         "G[-100,50] G[50,200]",
         {}},
        {"a zero-height box", {{E::box, 50, 50}}, "G[-100,50] G[50,200]", {}},
        {"an entry of positive height", {{E::edgeEntry, 50, 60}}, "G[-100,50] G[60,200]", {}},
        {"two crossings with a gap between",
         {{E::edgeEntry, 50, 50}, {E::edgeEntry, 60, 60}},
         "G[-100,50] G[50,60] G[60,200]",
         {"0:[-100,50]->0:[50,60]", "0:[50,60]->0:[60,200]"}},
        {"entries of negative height",
         {{E::edgeEntry, 10, -5}, {E::edgeEntry, 12, 15}},
         "G[-100,10] G[-5,12] G[15,200]",
         {}},
    };
    // The only column is also the last one, and the last column gets no step from the source or to
    // the sink. The expected lists therefore hold downward steps alone.
    for (const auto& c : cases) {
        RectangleGraphRun run({c.entries});
        EXPECT_EQ(describeGaps(run.rectangleGraph, 0), c.gaps) << c.name;
        EXPECT_EQ(run.links(), c.links) << c.name << " (a single column has no path-end steps)";
    }
}

TEST(HorizontalRectangleGraph, TheCrossedEntryLiesBelowAStepDown) {
    using E = Entry;
    // Gives the gaps [-100,50], [50,70] and [80,200]. The crossing piece uses edge 2 so that it
    // can be told from the default edge of the entry below it.
    RectangleGraphRun run({{{E::edgeEntry, 50, 50, 2}, {E::edgeEntry, 70, 80}}});
    const RectangleGraph::Node top = run.rectangleGraph.firstGap(0);
    ASSERT_EQ(run.rectangleGraph.gapCount(0), 3);
    // Stops here if no entry is recorded, since -1 must not be used as an entry number in the next
    // check.
    ASSERT_GE(run.rectangleGraph.rectangleEntry(top).entryBelow, 0);
    EXPECT_EQ(run.columnEntries.entry(run.rectangleGraph.rectangleEntry(top).entryBelow).edge,
              run.edges.other);
    EXPECT_EQ(run.rectangleGraph.rectangleEntry(top + 1).entryBelow, -1)
        << "an entry of positive height below";
    EXPECT_EQ(run.rectangleGraph.rectangleEntry(top + 2).entryBelow, -1) << "the last gap";
}

// A gap a in column 0 between two edge pieces and a gap b in column 1,
// edgeEdgeSpacing 5 and largeEdgeEdgeSpacing 20.
TEST(HorizontalRectangleGraph, SidewaysSteps) {
    // Which bounds a has decides how much overlap is enough. For a [10,40] and b [0,25] the step
    // right is open, while the step left needs the shared 15: enough for 5 when the pieces share a
    // source, too little for 20 when they share nothing. With b [0,30] the overlap is exactly 20
    // and passes.
    const SpacingScope spacings(40, 20, 5, 20);
    enum Bounds { sharingSource, sharingNothing, boxAbove };
    const struct {
        double aStart, aEnd, bStart, bEnd;
        Bounds bounds;
        bool toRight, toLeft;
    } cases[] = {
        {10, 40, 0, 30, sharingSource, true, true},   {10, 40, 0, 30, sharingNothing, true, true},
        {10, 40, 0, 25, sharingSource, true, true},   {10, 40, 0, 25, sharingNothing, true, false},
        {0, 30, 10, 40, sharingSource, true, true},   {0, 30, 10, 40, sharingNothing, true, true},
        {0, 30, 15, 40, sharingSource, true, true},   {0, 30, 15, 40, sharingNothing, false, true},
        {0, 40, 10, 30, sharingNothing, true, true},  {0, 10, 10, 20, sharingSource, false, false},
        {20, 30, 0, 10, sharingSource, false, false}, {10, 40, 0, 25, boxAbove, true, false},
    };
    for (const auto& c : cases) {
        using E = Entry;
        // The piece above a is sharedA by default, so 1 gives a pair with a common source and 2 a
        // pair without a common end.
        const int below = c.bounds == sharingSource ? 1 : 2;
        const E above =
            c.bounds == boxAbove ? E{E::box, -100, c.aStart} : E{E::edgeEntry, -100, c.aStart};
        // The entries reach up to both sentinels, which leaves a and b as the only gaps of their
        // columns.
        RectangleGraphRun run({{above, {E::edgeEntry, c.aEnd, 200, below}},
                               {{E::edgeEntry, -100, c.bStart}, {E::edgeEntry, c.bEnd, 200}}});
        ASSERT_EQ(run.rectangleGraph.gapCount(0), 1);
        ASSERT_EQ(run.rectangleGraph.gapCount(1), 1);
        const std::string a = run.name(run.rectangleGraph.firstGap(0));
        const std::string b = run.name(run.rectangleGraph.firstGap(1));
        // Only a is tied to the path ends, because b stands in the last column. Its step to the
        // sink comes after the step to the right, as links() keeps the order of preference.
        std::vector<std::string> expected{"source->" + a};
        if (c.toRight) {
            expected.push_back(a + "->" + b);
        }
        expected.push_back(a + "->sink");
        if (c.toLeft) {
            expected.push_back(b + "->" + a);
        }
        EXPECT_EQ(run.links(), expected) << "a [" << c.aStart << "," << c.aEnd << "], b ["
                                         << c.bStart << "," << c.bEnd << "], " << c.bounds;
    }
}

// Right before down before left; on the right the highest gap first, on the
// left the lowest.
TEST(HorizontalRectangleGraph, StepsComeInPreferenceOrder) {
    const SpacingScope spacings(40, 20, 5, 20);
    using E = Entry;
    // Each pair of neighbouring gaps overlaps by at least 50, more than the larger spacing of 20,
    // so no step drops out and only the order is tested.
    RectangleGraphRun run(
        {{{E::edgeEntry, 50, 50}}, {{E::edgeEntry, 100, 100}}, {{E::edgeEntry, 0, 0}}});
    std::vector<std::string> steps;
    run.addSteps(run.rectangleGraph.firstGap(1), steps);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"1:[-100,100]->2:[-100,0]", "1:[-100,100]->2:[0,200]",
                                        "1:[-100,100]->1:[100,200]", "1:[-100,100]->0:[50,200]",
                                        "1:[-100,100]->0:[-100,50]"}));
    // addSteps appends, so the steps of the gap have to go first.
    steps.clear();
    run.addSteps(RectangleGraph::pathSource, steps);
    EXPECT_EQ(steps, (std::vector<std::string>{"source->1:[-100,100]", "source->0:[-100,50]"}))
        << "the nearest column first, none into the last";
}

// An entry of negative height, [30,5], leaves two gaps of column 0 that start
// at one y, [20,30] and [20,40]; the lower start wins, and between these two
// the one found first in the column, as the sideways scan meets them.
TEST(HorizontalRectangleGraph, LeftStepsToGapsStartingLevelKeepTheColumnOrder) {
    const SpacingScope spacings(40, 20, 5, 20);
    using E = Entry;
    // The reach is 20 after the first entry, which gives the gap [20,30]. The entry ending at 5
    // does not pull the reach back, so the next gap starts at 20 again and runs to 40.
    RectangleGraphRun run(
        {{{E::edgeEntry, 10, 20}, {E::edgeEntry, 30, 5}, {E::edgeEntry, 40, 50}}, {}});
    ASSERT_EQ(describeGaps(run.rectangleGraph, 0), "G[-100,10] G[20,30] G[20,40] G[50,200]");
    std::vector<std::string> steps;
    run.addSteps(run.rectangleGraph.firstGap(1), steps);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"1:[-100,200]->0:[50,200]", "1:[-100,200]->0:[20,30]",
                                        "1:[-100,200]->0:[20,40]", "1:[-100,200]->0:[-100,10]"}))
        << "left steps: the lowest start first, level starts in column order";
}

TEST(HorizontalRectangleGraph, EveryLeftGapScansFromTheLastLinkedRightGap) {
    const SpacingScope spacings(40, 20, 5, 20);
    using E = Entry;
    // Both left gaps meet the same right gap [-100,200]. A scan that went on behind the last
    // linked gap would lose the steps between it and [60,200].
    RectangleGraphRun run({{{E::edgeEntry, 30, 60}}, {}, {}});
    EXPECT_EQ(run.links(),
              (std::vector<std::string>{
                  "source->1:[-100,200]", "source->0:[-100,30]", "0:[-100,30]->1:[-100,200]",
                  "0:[60,200]->1:[-100,200]", "0:[60,200]->sink", "1:[-100,200]->2:[-100,200]",
                  "1:[-100,200]->sink", "1:[-100,200]->0:[60,200]", "1:[-100,200]->0:[-100,30]",
                  "2:[-100,200]->1:[-100,200]"}));
}

TEST(HorizontalRectangleGraph, SidewaysScanPassesRightGapsLyingAboveOrBetween) {
    const SpacingScope spacings(40, 20, 5, 20);
    // Left gaps [-100,10], [20,30], [40,200]; right gaps [-100,5], [12,18],
    // [25,35], [38,200]: [12,18] lies between two left gaps and meets none,
    // each of the others overlaps one left gap. The gap [20,30] lies between
    // two pieces of one edge, so 5 is enough room for both steps.
    using E = Entry;
    // For [20,30] the scan starts again at [-100,5], passes it and [12,18] without a step, links
    // [25,35] and ends at [38,200], the first gap to start at or below 30.
    RectangleGraphRun run(
        {{{E::edgeEntry, 10, 20, 2}, {E::edgeEntry, 30, 40, 2}},
         {{E::edgeEntry, 5, 12, 2}, {E::edgeEntry, 18, 25, 2}, {E::edgeEntry, 35, 38, 2}}});
    EXPECT_EQ(run.links(),
              (std::vector<std::string>{"source->0:[-100,10]", "0:[-100,10]->1:[-100,5]",
                                        "0:[20,30]->1:[25,35]", "0:[40,200]->1:[38,200]",
                                        "0:[40,200]->sink", "1:[-100,5]->0:[-100,10]",
                                        "1:[25,35]->0:[20,30]", "1:[38,200]->0:[40,200]"}));
}

// The sideways steps between two neighbouring columns, found by comparing
// every left gap with every right gap from the last one linked on; each gap
// named by its column and place.
std::vector<std::string> plainSidewaysSteps(RectangleGraph& rectangleGraph) {
    // Places instead of y values, because entries of negative height can produce several gaps that
    // start at the same y.
    auto name = [&](int c, int i) { return std::to_string(c) + "#" + std::to_string(i); };
    std::vector<std::string> steps;
    // Kept across left gaps and moved to the last linked right gap itself, not the one after it,
    // as that gap may also meet the next left gap.
    int scanStart = 0;
    for (int i = 0; i < rectangleGraph.gapCount(0); ++i) {
        const RectangleGraph::RectangleColumnEntry& a =
            rectangleGraph.rectangleEntry(rectangleGraph.firstGap(0) + i);
        for (int k = scanStart; k < rectangleGraph.gapCount(1); ++k) {
            const RectangleGraph::RectangleColumnEntry& b =
                rectangleGraph.rectangleEntry(rectangleGraph.firstGap(1) + k);
            bool toRight = false;
            bool toLeft = false;
            // The top of a lies within b, so going right is open, and going left needs room from
            // there to the end of b. The spacing used is a's in both directions.
            if (b.startY <= a.startY && a.startY < b.endY) {
                toRight = true;
                toLeft = b.endY - a.startY >= a.spacing;
            } else if (b.startY < a.endY && a.endY <= b.endY) {
                // The mirrored case: the bottom of a lies within b, so left is open and right
                // needs the room between b's start and a's end.
                toLeft = true;
                toRight = a.endY - b.startY >= a.spacing;
            } else if (a.startY <= b.startY && b.endY <= a.endY) {
                // Reached only when b lies strictly inside a. With a level start, as for a [0,40]
                // and b [0,30], the first branch applies and the 30 is checked against the
                // spacing.
                toRight = toLeft = true;
            } else if (b.startY >= a.endY) {
                // Ending the scan here relies on starts that do not decrease down a column. A
                // right gap wholly above a matches no branch, and the scan moves on past it.
                break;
            }
            if (toRight) {
                steps.push_back(name(0, i) + "->" + name(1, k));
                scanStart = k;
            }
            if (toLeft) {
                steps.push_back(name(1, k) + "->" + name(0, i));
                scanStart = k;
            }
        }
    }
    // Steps are found here pair by pair, but read from the graph node by node, so both lists are
    // sorted before they are compared.
    std::sort(steps.begin(), steps.end());
    return steps;
}

TEST(HorizontalRectangleGraph, SidewaysStepsMatchThePlainScan) {
    const SpacingScope spacings(40, 20, 5, 20);
    // A fixed seed repeats the same columns on each run with the same standard library, so a
    // reported round can be looked at again.
    std::mt19937 random(7);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 600; ++round) {
        std::vector<std::vector<Entry>> columns(2);
        for (auto& entries : columns) {
            const int count = pick(0, 12);
            for (int i = 0; i < count; ++i) {
                // Starts may lie beyond the sentinels at -100 and 200, and entries are not made in
                // y order, so sorting and clipped column ends are exercised too.
                const double start = pick(-120, 220);
                // Every other round without entries of negative height, whose
                // gaps never overlap.
                const int height = round % 2 == 0 ? pick(-30, 40) : pick(0, 40);
                entries.push_back({Entry::edgeEntry, start, start + height, pick(0, 2)});
            }
        }
        RectangleGraphRun run(columns);
        std::vector<std::string> sideways;
        for (int c = 0; c < 2; ++c) {
            for (int i = 0; i < run.rectangleGraph.gapCount(c); ++i) {
                const RectangleGraph::Node v = run.rectangleGraph.firstGap(c) + i;
                for (const RectangleGraph::Node t : run.stepsOf(v)) {
                    // The sink stands in a column of its own and would pass for a sideways step.
                    // Downward steps stay in column c and are dropped by the second condition.
                    if (t != RectangleGraph::pathSink &&
                        run.rectangleGraph.rectangleEntry(t).column != c) {
                        // With two columns, 1 - c is the other one. Gaps of a column are numbered
                        // in a row, so subtracting its first gap gives the place.
                        sideways.push_back(std::to_string(c) + "#" + std::to_string(i) + "->" +
                                           std::to_string(1 - c) + "#" +
                                           std::to_string(t - run.rectangleGraph.firstGap(1 - c)));
                    }
                }
            }
        }
        std::sort(sideways.begin(), sideways.end());
        EXPECT_EQ(sideways, plainSidewaysSteps(run.rectangleGraph)) << "round " << round;
    }
}

TEST(HorizontalRectangleGraph, PathEndsLinkTheFirstAndLastGapWhereverTheyStand) {
    // Entries beyond the sentinels, as negative spacings can give: the entries
    // next to the sentinels leave no gap there.
    using E = Entry;
    // The first entry starts above the top sentinel and the last ends below the bottom one, so the
    // source must link to [20,50] and the sink to [60,80]. The empty second column is needed
    // because the last column gets no such links.
    RectangleGraphRun run(
        {{{E::edgeEntry, -150, 20}, {E::edgeEntry, 50, 60}, {E::edgeEntry, 80, 250}}, {}});
    EXPECT_EQ(describeGaps(run.rectangleGraph, 0), "G[20,50] G[60,80]");
    const std::vector<std::string> links = run.links();
    ASSERT_GE(links.size(), 2u);
    EXPECT_EQ(links[0], "source->0:[20,50]");
    EXPECT_NE(std::find(links.begin(), links.end(), "0:[60,80]->sink"), links.end());
    EXPECT_EQ(std::find(links.begin(), links.end(), "0:[20,50]->sink"), links.end());

    // One entry covers all of column 0. The source keeps its step, but it resolves to noNode, and
    // the gap of column 1 has nothing on its left to step to.
    RectangleGraphRun noGaps({{{E::edgeEntry, -150, 250}}, {}});
    EXPECT_EQ(noGaps.links(), std::vector<std::string>{"source->none"})
        << "a column without gaps is not linked";
}

TEST(HorizontalRectangleGraph, PathEndsStandRightOfEveryColumnBeyondEveryY) {
    RectangleGraphRun run({{}, {}});
    // The columns are 0 and 1, so both ends stand at 2, one past the last.
    EXPECT_EQ(run.rectangleGraph.rectangleEntry(RectangleGraph::pathSource).column, 2);
    EXPECT_EQ(run.rectangleGraph.rectangleEntry(RectangleGraph::pathSink).column, 2);
    EXPECT_LT(run.rectangleGraph.endY(RectangleGraph::pathSource), -1e300);
    EXPECT_GT(run.rectangleGraph.startY(RectangleGraph::pathSink), 1e300);
}

// One common end node, source or target, is enough for the small spacing, and swapping the
// arguments changes nothing for sharedA and other. The sentinel edge paired with itself gets 5,
// but 20 against a drawn edge.
TEST(HorizontalRectangleGraph, MinSpacing) {
    const SpacingScope spacings(40, 20, 5, 20);
    Edges edges;
    Compacter compacter;
    const ogdf::edge sentinel = compacter.getSentinelEdge();
    EXPECT_EQ(Compacter::minSpacing(edges.sharedA, edges.sharedB), 5.0) << "shared source";
    EXPECT_EQ(Compacter::minSpacing(edges.sharedB, edges.other), 5.0) << "shared target";
    EXPECT_EQ(Compacter::minSpacing(edges.sharedA, edges.other), 20.0);
    EXPECT_EQ(Compacter::minSpacing(edges.other, edges.sharedA), 20.0);
    EXPECT_EQ(Compacter::minSpacing(sentinel, sentinel), 5.0);
    EXPECT_EQ(Compacter::minSpacing(sentinel, edges.sharedA), 20.0);
}

} // namespace
