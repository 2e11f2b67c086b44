/*
 * Checks how gaps between the pieces of drawing columns become nodes of a rectangle graph and
 * which links join them. RectangleGraphRun builds columns from Piece lists, lets initRectsGraph
 * insert the gaps and add the links, and then turns columns and links into strings that the tests
 * compare with expected text. The tests cover links downward within a column, sideways links
 * between neighbouring columns, and the links from the path source and to the path sink. A second,
 * simple scan in plainSidewaysLinks serves as a reference for random columns. Links are compared
 * as ordered lists, so the order in which they are created is pinned as well.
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

// Input edges for the pieces of hand-made columns: sharedA and sharedB leave
// one node, other shares no end node with either.
struct Edges {
    // Member initialisers run in declaration order: the drawing has to come first, then the nodes,
    // then the edges that join them.
    HandBuiltDrawing drawing;
    ogdf::node u = drawing.addNode(0, 0, 0);
    ogdf::node v = drawing.addNode(0, 0, 0);
    ogdf::node w = drawing.addNode(0, 0, 0);
    ogdf::node x = drawing.addNode(0, 0, 0);
    ogdf::edge sharedA = drawing.addEdge(u, v, 0, 0, 0);
    ogdf::edge sharedB = drawing.addEdge(u, w, 0, 0, 0);
    // Both this edge and sharedB end in w, so the two share a target. The pair without a common
    // end node is sharedA and other, which is why the tests combine those two when they need the
    // large spacing.
    ogdf::edge other = drawing.addEdge(x, w, 0, 0, 0);
};

// What a hand-made column holds between its sentinels.
struct Piece {
    enum Kind { edgePiece, box } kind;
    // The random test also makes pieces whose endY lies above their startY, so nothing here may
    // assume a height of zero or more.
    double startY;
    double endY;
    // Read for edge pieces only; a box is built for node u whatever stands here. Three-value
    // initialisers get sharedA through the default.
    int edgeChoice = 0; // 0: sharedA, 1: sharedB, 2: other
};

// Builds columns 0 .. columns.size() - 1, each between a top sentinel at -100
// and a bottom sentinel at 200, and runs initRectsGraph on them.
class RectangleGraphRun {
public:
    // The members are complete before this body runs, so the edges and the sentinel edge can be
    // used at once. Pieces are taken in the order given and are not sorted here; callers pass them
    // from top to bottom.
    explicit RectangleGraphRun(const std::vector<std::vector<Piece>>& columns) {
        const ogdf::edge choices[] = {edges.sharedA, edges.sharedB, edges.other};
        // One top and one bottom entry are made and the same two objects stand in every column, so
        // nothing specific to one column can be read from a sentinel.
        Compacter::ColumnEntry* top =
            columnEntries.make<Compacter::EdgeColumnEntry>(compacter.getSentinelEdge(), -100, -100);
        Compacter::ColumnEntry* bottom =
            columnEntries.make<Compacter::EdgeColumnEntry>(compacter.getSentinelEdge(), 200, 200);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // A column without pieces still gets both sentinels, and with them a single gap from
            // -100 to 200.
            Compacter::Column& entries = columnEntries[static_cast<int>(c)];
            entries.push_back(top);
            for (const Piece& piece : columns[c]) {
                if (piece.kind == Piece::box) {
                    entries.push_back(columnEntries.make<Compacter::NodeColumnEntry>(
                        edges.u, piece.startY, piece.endY));
                } else {
                    entries.push_back(columnEntries.make<Compacter::EdgeColumnEntry>(
                        choices[piece.edgeChoice], piece.startY, piece.endY));
                }
            }
            entries.push_back(bottom);
        }
        // Both path ends have to exist before the call below, which takes them as arguments, and
        // name() later recognises them by these ids.
        pathSource = rectangleGraph.newNode();
        pathSink = rectangleGraph.newNode();
        // The gaps are inserted into the column vectors themselves, so positions counted after
        // this call include them: an empty column becomes sentinel, gap, sentinel, with the gap at
        // position 1.
        compacter.initRectsGraph(rectangleGraph, pathSource, pathSink, 0,
                                 static_cast<int>(columns.size()) - 1, rectangleEntries,
                                 columnEntries);
    }

    std::string column(int c) {
        return describeColumn(columnEntries[c], compacter.getSentinelEdge());
    }

    // The rectangle graph's edges in list order, each end as "source",
    // "sink" or column:[startY,endY].
    std::vector<std::string> links() const {
        std::vector<std::string> result;
        // Edge ids are counted from 0, and the result keeps that order; callers rely on it when
        // they look at the last two links for the path ends.
        for (RectangleGraph::Edge e = 0; e < rectangleGraph.numberOfEdges(); ++e) {
            result.push_back(name(rectangleGraph.source(e)) + "->" +
                             name(rectangleGraph.target(e)));
        }
        return result;
    }

    // The name of the gap at a position of a column's vector.
    std::string gapName(int c, std::size_t position) {
        // The cast is unchecked, so the caller must pass the position of a gap. A position past
        // the end throws from at().
        return name(static_cast<Compacter::RectangleColumnEntry*>(columnEntries[c].at(position))
                        ->rectangleNode);
    }

    // Node ids double as indices into rectangleEntries. The path ends are tested first because
    // they have entries too, with y values beyond 1e300 that would make useless names.
    std::string name(RectangleGraph::Node v) const {
        if (v == pathSource) {
            return "source";
        }
        if (v == pathSink) {
            return "sink";
        }
        const Compacter::RectangleColumnEntry* gap =
            rectangleEntries.at(static_cast<std::size_t>(v));
        std::ostringstream out;
        out << gap->column << ":[" << gap->startY << "," << gap->endY << "]";
        return out.str();
    }

    // Declaration order matters for destruction too: the column entries refer to edges of this
    // drawing and to the sentinel edge of the compacter, and being declared later they are
    // destroyed first.
    Edges edges;
    Compacter compacter;
    Compacter::ColumnEntries columnEntries;
    RectangleGraph rectangleGraph;
    RectangleGraph::Node pathSource = -1;
    RectangleGraph::Node pathSink = -1;
    Compacter::RectangleEntries rectangleEntries;
};

// A downward link needs exactly one edge piece of zero height between two gaps. At y 50 one such
// piece links [-100,50] to [50,200], while two pieces at that y, a zero-height box or a piece from
// 50 to 60 link nothing.
TEST(HorizontalRectangleGraph, GapsAndDownwardLinks) {
    using P = Piece;
    const struct {
        const char* name;
        std::vector<Piece> pieces;
        // In the expected text S is a sentinel, G a gap, E an edge piece and B a box. The number
        // after E or B is the index of the edge or node, so E2 is the edge called other and B0 is
        // node u.
        const char* column;
        std::vector<std::string> links;
    } cases[] = {
        {"touching entries leave no gap",
         {{P::edgePiece, 0, 10}, {P::edgePiece, 10, 20}},
         "S[-100] G[-100,0] E0[0,10] E0[10,20] G[20,200] S[200]",
         {}},
        {"overlapping entries merge",
         {{P::edgePiece, 0, 30}, {P::edgePiece, 10, 20}, {P::edgePiece, 25, 40}},
         "S[-100] G[-100,0] E0[0,30] E0[10,20] E0[25,40] G[40,200] S[200]",
         {}},
        {"a gap behind the furthest reach",
         {{P::edgePiece, 0, 30}, {P::edgePiece, 10, 20}, {P::edgePiece, 35, 40}},
         "S[-100] G[-100,0] E0[0,30] E0[10,20] G[30,35] E0[35,40] G[40,200] S[200]",
         {}},
        {"one crossing entry",
         {{P::edgePiece, 50, 50}},
         "S[-100] G[-100,50] E0[50,50] G[50,200] S[200]",
         {"0:[-100,50]->0:[50,200]"}},
        {"two crossing entries at one y",
         {{P::edgePiece, 50, 50}, {P::edgePiece, 50, 50, 2}},
         "S[-100] G[-100,50] E0[50,50] E2[50,50] G[50,200] S[200]",
         {}},
        {"a zero-height box",
         {{P::box, 50, 50}},
         "S[-100] G[-100,50] B0[50,50] G[50,200] S[200]",
         {}},
        {"a piece of positive height",
         {{P::edgePiece, 50, 60}},
         "S[-100] G[-100,50] E0[50,60] G[60,200] S[200]",
         {}},
        {"two crossings with a gap between",
         {{P::edgePiece, 50, 50}, {P::edgePiece, 60, 60}},
         "S[-100] G[-100,50] E0[50,50] G[50,60] E0[60,60] G[60,200] S[200]",
         {"0:[-100,50]->0:[50,60]", "0:[50,60]->0:[60,200]"}},
    };
    for (const auto& c : cases) {
        RectangleGraphRun run({c.pieces});
        EXPECT_EQ(run.column(0), c.column) << c.name;
        EXPECT_EQ(run.links(), c.links) << c.name << " (a single column has no path-end links)";
        // The last column gets no path-end links, and a single column is the last one.
        EXPECT_EQ(run.rectangleGraph.outdeg(run.pathSource), 0) << c.name;
    }
}

// A gap a in column 0 between two edge pieces and a gap b in column 1,
// edgeEdgeSpacing 5 and largeEdgeEdgeSpacing 20.
TEST(HorizontalRectangleGraph, SidewaysLinks) {
    const SpacingScope spacings(40, 20, 5, 20);
    enum Bounds { sharingSource, sharingNothing, boxAbove };
    const struct {
        // Where a starts inside b, the link to the right is certain and the one back needs bEnd -
        // aStart to reach the spacing. For a [10,40] and b [0,25] that is 15: enough for 5, too
        // little for 20. Where a ends inside b the roles swap, with aEnd - bStart as the room.
        // Gaps that only touch, such as [0,10] and [10,20], get no link.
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
        using P = Piece;
        // The piece above a belongs to sharedA. Choice 1 is sharedB with the same source, giving
        // spacing 5; choice 2 has no common node with sharedA, giving 20.
        const int below = c.bounds == sharingSource ? 1 : 2;
        // With a box on one side there is no pair of edges to compare, and the large spacing 20
        // applies.
        const P above =
            c.bounds == boxAbove ? P{P::box, -100, c.aStart} : P{P::edgePiece, -100, c.aStart};
        // The outer pieces reach to -100 and 200 and so touch the sentinels. That leaves one gap
        // per column, at position 2 behind the sentinel and the upper piece.
        RectangleGraphRun run({{above, {P::edgePiece, c.aEnd, 200, below}},
                               {{P::edgePiece, -100, c.bStart}, {P::edgePiece, c.bEnd, 200}}});
        std::vector<std::string> expected;
        const std::string a = run.gapName(0, 2);
        const std::string b = run.gapName(1, 2);
        if (c.toRight) {
            expected.push_back(a + "->" + b);
        }
        if (c.toLeft) {
            expected.push_back(b + "->" + a);
        }
        // Path-end links come after the sideways ones, and only column 0 has them because column 1
        // is the last. As its single gap, a is both first and last there.
        expected.push_back("source->" + a);
        expected.push_back(a + "->sink");
        EXPECT_EQ(run.links(), expected) << "a [" << c.aStart << "," << c.aEnd << "], b ["
                                         << c.bStart << "," << c.bEnd << "], " << c.bounds;
    }
}

// The piece [30,60] splits column 0 into two gaps that both lie beside the one gap of column 1.
// The scan for the second left gap has to start at the right gap linked last, not behind it, or
// [60,200] would lose both its links.
TEST(HorizontalRectangleGraph, EveryLeftGapScansFromTheLastLinkedRightGap) {
    const SpacingScope spacings(40, 20, 5, 20);
    using P = Piece;
    RectangleGraphRun run({{{P::edgePiece, 30, 60}}, {}, {}});
    EXPECT_EQ(run.links(),
              (std::vector<std::string>{"0:[-100,30]->1:[-100,200]", "1:[-100,200]->0:[-100,30]",
                                        "0:[60,200]->1:[-100,200]", "1:[-100,200]->0:[60,200]",
                                        "1:[-100,200]->2:[-100,200]", "2:[-100,200]->1:[-100,200]",
                                        "source->0:[-100,30]", "0:[60,200]->sink",
                                        "source->1:[-100,200]", "1:[-100,200]->sink"}));
}

TEST(HorizontalRectangleGraph, SidewaysScanPassesRightGapsLyingAboveOrBetween) {
    const SpacingScope spacings(40, 20, 5, 20);
    // Left gaps [-100,10], [20,30], [40,200]; right gaps [-100,5], [12,18],
    // [25,35], [38,200]: [12,18] lies between two left gaps and meets none,
    // each of the others overlaps one left gap. The gap [20,30] lies between
    // two pieces of one edge, so 5 is enough room for both links.
    using P = Piece;
    RectangleGraphRun run(
        {{{P::edgePiece, 10, 20, 2}, {P::edgePiece, 30, 40, 2}},
         {{P::edgePiece, 5, 12, 2}, {P::edgePiece, 18, 25, 2}, {P::edgePiece, 35, 38, 2}}});
    EXPECT_EQ(run.links(),
              (std::vector<std::string>{"0:[-100,10]->1:[-100,5]", "1:[-100,5]->0:[-100,10]",
                                        "0:[20,30]->1:[25,35]", "1:[25,35]->0:[20,30]",
                                        "0:[40,200]->1:[38,200]", "1:[38,200]->0:[40,200]",
                                        "source->0:[-100,10]", "0:[40,200]->sink"}));
}

// The sideways links of two neighbouring columns, found by comparing every
// left gap with every right gap from the last one linked on.
std::vector<std::string> plainSidewaysLinks(RectangleGraphRun& run, int c) {
    using Gap = Compacter::RectangleColumnEntry;
    const Compacter::Column& left = run.columnEntries[c];
    const Compacter::Column& right = run.columnEntries[c + 1];
    std::vector<std::string> links;
    // Position in the right column where the scan for the next left gap begins. It stays put when
    // a left gap finds no partner.
    std::size_t scanStart = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const Gap* a = Compacter::entryAs<const Gap>(left[i]);
        if (a == nullptr) {
            continue;
        }
        auto edgeOf = [](const Compacter::ColumnEntry* entry) {
            auto piece = Compacter::entryAs<const Compacter::EdgeColumnEntry>(entry);
            return piece == nullptr ? nullptr : piece->edge;
        };
        // Gaps lie between the two sentinels, so a neighbour exists on either side and the index
        // cannot leave the vector.
        const ogdf::edge above = edgeOf(left[i - 1]);
        const ogdf::edge below = edgeOf(left[i + 1]);
        // Sentinels are edge entries and go through minSpacing like other pieces; the null case
        // stands for a box beside the gap.
        const double spacing = above == nullptr || below == nullptr
                                   ? largeEdgeEdgeSpacing
                                   : Compacter::minSpacing(above, below);
        for (std::size_t k = scanStart; k < right.size(); ++k) {
            const Gap* b = Compacter::entryAs<const Gap>(right[k]);
            if (b == nullptr) {
                continue;
            }
            bool toRight = false;
            bool toLeft = false;
            // The order of the branches matters: a gap a lying wholly inside b is handled here, so
            // its room is measured from its start to the end of b, even past its own end.
            if (b->startY <= a->startY && a->startY < b->endY) {
                toRight = true;
                toLeft = b->endY - a->startY >= spacing;
            } else if (b->startY < a->endY && a->endY <= b->endY) {
                toLeft = true;
                toRight = a->endY - b->startY >= spacing;
            } else if (a->startY <= b->startY && b->endY <= a->endY) {
                // Here b lies strictly within a, as [10,30] within [0,40]. Neither end of a falls
                // into b, and both links are made without looking at the spacing.
                toRight = toLeft = true;
            } else if (b->startY >= a->endY) {
                // Gaps of a column follow each other downward, so once one starts at or below the
                // end of a, the later ones do too.
                break;
            }
            const std::string from = run.name(a->rectangleNode);
            const std::string to = run.name(b->rectangleNode);
            if (toRight) {
                links.push_back(from + "->" + to);
                // The inner loop read scanStart at its beginning, so this takes effect with the
                // next left gap. It points at the linked gap itself, since a tall right gap may
                // meet several left ones.
                scanStart = k;
            }
            if (toLeft) {
                links.push_back(to + "->" + from);
                scanStart = k;
            }
        }
    }
    return links;
}

TEST(HorizontalRectangleGraph, SidewaysLinksMatchThePlainScan) {
    const SpacingScope spacings(40, 20, 5, 20);
    // The fixed seed gives the same columns on each run with one standard library, so a reported
    // round can be reproduced.
    std::mt19937 random(7);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<std::vector<Piece>> columns(2);
        for (auto& pieces : columns) {
            const int count = pick(0, 12);
            for (int i = 0; i < count; ++i) {
                // Starts from -120 to 220 go past both sentinels, and heights from -30 to 40
                // include upside-down and zero-height pieces.
                const double start = pick(-120, 220);
                pieces.push_back({Piece::edgePiece, start, start + pick(-30, 40), pick(0, 2)});
            }
            std::sort(pieces.begin(), pieces.end(), [](const Piece& x, const Piece& y) {
                return x.startY == y.startY ? x.endY < y.endY : x.startY < y.startY;
            });
        }
        RectangleGraphRun run(columns);
        std::vector<std::string> sideways;
        for (const std::string& link : run.links()) {
            // Keeps links between the two columns in either direction. Path-end links and downward
            // links within a column are dropped, because the plain scan does not produce them.
            if (link.rfind("0:", 0) == 0
                    ? link.find("->1:") != std::string::npos
                    : link.rfind("1:", 0) == 0 && link.find("->0:") != std::string::npos) {
                sideways.push_back(link);
            }
        }
        EXPECT_EQ(sideways, plainSidewaysLinks(run, 0)) << "round " << round;
    }
}

TEST(HorizontalRectangleGraph, PathEndsLinkTheFirstAndLastGapWhereverTheyStand) {
    // Entries beyond the sentinels, as negative spacings can give: the
    // entries next to the sentinels are no gaps.
    using P = Piece;
    RectangleGraphRun run(
        {{{P::edgePiece, -150, 20}, {P::edgePiece, 50, 60}, {P::edgePiece, 80, 250}}, {}});
    EXPECT_EQ(run.column(0), "S[-100] E0[-150,20] G[20,50] E0[50,60] G[60,80] E0[80,250] S[200]");
    const std::vector<std::string> links = run.links();
    // Stops the test before the index links.size() - 2 could wrap around on a short list.
    ASSERT_GE(links.size(), 2u);
    EXPECT_EQ(links[links.size() - 2], "source->0:[20,50]");
    EXPECT_EQ(links.back(), "0:[60,80]->sink");

    // One piece covers everything between the sentinels of column 0, so there is nothing to link
    // sideways or to the path ends. Column 1 has a gap, but as the last column it gets no path-end
    // links.
    RectangleGraphRun noGaps({{{P::edgePiece, -150, 250}}, {}});
    EXPECT_EQ(noGaps.links(), std::vector<std::string>{}) << "a column without gaps is not linked";
}

// With columns 0 and 1 the path ends carry column 2, one past the last. The source ends above and
// the sink starts below any y a drawing would use.
TEST(HorizontalRectangleGraph, PathEndsStandRightOfEveryColumnBeyondEveryY) {
    RectangleGraphRun run({{}, {}});
    const Compacter::RectangleColumnEntry* source =
        run.rectangleEntries.at(static_cast<std::size_t>(run.pathSource));
    const Compacter::RectangleColumnEntry* sink =
        run.rectangleEntries.at(static_cast<std::size_t>(run.pathSink));
    EXPECT_EQ(source->column, 2);
    EXPECT_EQ(sink->column, 2);
    EXPECT_LT(source->endY, -1e300);
    EXPECT_GT(sink->startY, 1e300);
    // One non-null entry per node, path ends included, is what lets name() use a node id as an
    // index.
    ASSERT_EQ(run.rectangleEntries.size(),
              static_cast<std::size_t>(run.rectangleGraph.numberOfNodes()));
    for (const Compacter::RectangleColumnEntry* entry : run.rectangleEntries) {
        EXPECT_NE(entry, nullptr);
    }
    EXPECT_EQ(run.columnEntries[1][1]->indexInColumn, 1);
    EXPECT_EQ(run.columnEntries[1][1]->column, 1);
}

TEST(HorizontalRectangleGraph, MinSpacing) {
    const SpacingScope spacings(40, 20, 5, 20);
    Edges edges;
    Compacter compacter;
    const ogdf::edge sentinel = compacter.getSentinelEdge();
    EXPECT_EQ(Compacter::minSpacing(edges.sharedA, edges.sharedB), 5.0) << "shared source";
    EXPECT_EQ(Compacter::minSpacing(edges.sharedB, edges.other), 5.0) << "shared target";
    EXPECT_EQ(Compacter::minSpacing(edges.sharedA, edges.other), 20.0);
    EXPECT_EQ(Compacter::minSpacing(edges.other, edges.sharedA), 20.0);
    // The sentinel edge shares its end nodes with itself and so gets the small spacing; next to an
    // edge of the drawing it counts as unrelated and gets 20.
    EXPECT_EQ(Compacter::minSpacing(sentinel, sentinel), 5.0);
    EXPECT_EQ(Compacter::minSpacing(sentinel, edges.sharedA), 20.0);
}

} // namespace
