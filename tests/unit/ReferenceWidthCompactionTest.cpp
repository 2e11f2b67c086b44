/*
 * Checks the width compaction in HorizontalEdgeLengthCompacter against ReferenceWidthCompaction, a
 * second implementation that serves as the oracle. The oracle is first held to a few drawings with
 * known columns; then both run on two streams of random drawings, one produced by the layout
 * stages and one drawn freely on a grid. Both streams end in compareOn, which starts the two
 * implementations from equal copies of the columns and compares them after each pass. A Figures
 * object collects which special cases the drawings reached, and a test fails if one of the
 * required cases never came up. The spacings reach the compacters through a live SpacingScope, not
 * as arguments, so one has to exist before a drawing is placed or compacted.
 */
#include "../reference/ReferenceWidthCompaction.h"
#include "../support/HandBuiltDrawing.h"
#include "../support/WidthCompactionFixtures.h"
#include "HorizontalEdgeLengthCompacter.h"
#include "PseudoUPRFourBendLayouter.h"
#include "RandomGraphs.h"
#include "UPRSupplier.h"
#include "UnrepresentedEdges.h"
#include "VerticalEdgeLengthCompacter.h"

#include <ogdf/basic/basic.h>
#include <ogdf/layered/GreedyCycleRemoval.h>
#include <ogdf/upward/UpwardPlanRep.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Compacter = HorizontalEdgeLengthCompacter;

// The oracle on the drawings whose width compaction is worked out by hand.
TEST(ReferenceWidthCompaction, HandWorkedDrawings) {
    // The order is boxBox, edgeBox, edgeEdge, largeEdgeEdge. The expected columns below are worked
    // out for these values, so the object has to outlive the four compactions.
    const SpacingScope spacings(40, 20, 5, 20);
    // The reference works in place on the column arrays it is constructed over, which is why the
    // expectations read their results from the drawing itself.
    auto compact = [](HandBuiltDrawing& drawing) {
        ReferenceWidthCompaction(drawing.graph, drawing.nodeColumns, drawing.edgeColumns,
                                 drawing.nodeCoordinates, drawing.edgeCoordinates)
            .compact();
    };
    TwoCrossedEdges crossed;
    compact(crossed);
    EXPECT_EQ(crossed.nodeColumns[crossed.b], 1) << "right-hand node";
    EXPECT_EQ(crossed.edgeColumns[crossed.e], 1) << "vertical segment right of the crossing";
    EXPECT_EQ(crossed.edgeColumns[crossed.f], 0) << "vertical segment left of the crossing";

    StraightenedBow bow;
    compact(bow);
    EXPECT_EQ(bow.edgeColumns[bow.e], 1) << "straightened bow";

    PathCrossingNothing nothing;
    compact(nothing);
    EXPECT_EQ(nothing.nodeColumns[nothing.c], 2) << "a path that crosses nothing moves nothing";

    BowCrossedTwice twice;
    compact(twice);
    EXPECT_EQ(twice.nodeColumns[twice.s], 0) << "bow crossed twice";
    EXPECT_EQ(twice.nodeColumns[twice.t], 0) << "bow crossed twice";
    EXPECT_EQ(twice.edgeColumns[twice.e], 1)
        << "bow crossed twice: its vertical segment moves once";
}

// The member order matches the arguments of SpacingScope, and the tests fill the struct by
// position, so swapping two members would silently give a random value to another spacing.
struct Spacings {
    int boxBox;
    int edgeBox;
    int edgeEdge;
    int largeEdgeEdge;

    // Zero does not count as negative, so a drawing with spacings 0, 0, 5, 20 is left out of
    // withNegativeSpacings.
    bool anyNegative() const {
        return boxBox < 0 || edgeBox < 0 || edgeEdge < 0 || largeEdgeEdge < 0;
    }
};

// A random graph through the program's stages up to the column assignment:
// cycles broken, super source and super sink added, every node and edge in
// its column.
struct ShapedGraph {
    // Declared before the arrays because they are attached to it: members are destroyed in reverse
    // order, so the arrays go while the graph still exists.
    ogdf::Graph graph;
    ogdf::NodeArray<int> nodeColumns;
    ogdf::EdgeArray<int> edgeColumns;

    ShapedGraph(const RandomGraphRecipe& recipe, int runs) {
        buildRandomGraph(graph, recipe);
        ogdf::List<ogdf::edge> reversed;
        // The cycle removal only lists the edges to turn round; the graph is acyclic once the loop
        // below has reversed them.
        ogdf::GreedyCycleRemoval().call(graph, reversed);
        for (ogdf::edge e : reversed) {
            graph.reverseEdge(e);
        }
        // Seeds OGDF's own generator from the recipe, so that random choices drawn from it in the
        // following stages depend on the recipe and not on the graphs handled before.
        ogdf::setSeed(static_cast<int>(recipe.seed));
        ogdf::UpwardPlanRep representation;
        UPRSupplier(runs, 1, 1).supply(graph, representation);
        UnrepresentedEdges unrepresented(graph, representation);
        // The arrays are attached only now, when the supplier has finished with the graph, and
        // start at column 0 throughout.
        nodeColumns.init(graph, 0);
        edgeColumns.init(graph, 0);
        PseudoUPRFourBendLayouter().computeShape(representation, nodeColumns, edgeColumns);
        // Comes after computeShape because it works on the columns that step has filled in, adding
        // those of the edges the representation lacks.
        unrepresented.placeInColumnsOfTheirOwn(nodeColumns, edgeColumns);
    }
};

// Places the shaped graph vertically under the spacings in force, with the
// given heights for the input nodes (the super source and the super sink
// keep height 0, as in the program), and copies the result, port offsets
// included, into the empty drawing, nodes and edges in list order.
void place(const ShapedGraph& shaped, const std::vector<double>& heights,
           HandBuiltDrawing& drawing) {
    const ogdf::Graph& graph = shaped.graph;
    ogdf::NodeArray<NodeCoordinates> nodeCoordinates(graph);
    ogdf::EdgeArray<EdgeCoordinates> edgeCoordinates(graph);
    std::size_t i = 0;
    for (ogdf::node v : graph.nodes) {
        // Heights are handed out in list order, so this relies on the input nodes preceding the
        // super source and the super sink. With 5 heights and 7 nodes, the sixth and seventh node
        // get 0.
        nodeCoordinates[v].height = i < heights.size() ? heights[i++] : 0.0;
    }
    VerticalEdgeLengthCompacter().compact(graph, shaped.nodeColumns, shaped.edgeColumns,
                                          nodeCoordinates, edgeCoordinates);
    // The shaped graph stays untouched because it is placed again under other spacings and
    // heights; this array leads from its nodes to their copies, so that edges can be attached to
    // the right ends.
    ogdf::NodeArray<ogdf::node> copy(graph);
    for (ogdf::node v : graph.nodes) {
        copy[v] = drawing.addNode(shaped.nodeColumns[v], nodeCoordinates[v].topY,
                                  nodeCoordinates[v].bottomY);
    }
    for (ogdf::edge e : graph.edges) {
        const ogdf::edge f =
            drawing.addEdge(copy[e->source()], copy[e->target()], shaped.edgeColumns[e],
                            edgeCoordinates[e].sourceSegmentY, edgeCoordinates[e].targetSegmentY);
        // addEdge takes only the column and the two segment levels. Copying the whole record
        // brings the port offsets along, without which both compactions would see other ports than
        // the program does.
        drawing.edgeCoordinates[f] = edgeCoordinates[e];
    }
}

// A box, or an edge piece from its node to a segment or between its
// segments, that runs upward.
bool hasNegativeHeightPiece(const HandBuiltDrawing& drawing) {
    for (ogdf::node v : drawing.graph.nodes) {
        if (drawing.nodeCoordinates[v].bottomY < drawing.nodeCoordinates[v].topY) {
            return true;
        }
    }
    for (ogdf::edge e : drawing.graph.edges) {
        const double y1 = drawing.edgeCoordinates[e].sourceSegmentY;
        const double y2 = drawing.edgeCoordinates[e].targetSegmentY;
        // y grows downward, so a regular edge has source bottom <= y1 <= y2 <= target top. With a
        // source bottom of 20, segments at 30 and 25 and a target top of 40, the middle piece runs
        // upward and the test holds. The comparisons are strict: a piece of height 0 does not
        // count.
        if (y1 < drawing.nodeCoordinates[e->source()].bottomY || y2 < y1 ||
            drawing.nodeCoordinates[e->target()].topY < y2) {
            return true;
        }
    }
    return false;
}

// Everything needed to build the drawing again by hand.
std::string describe(const HandBuiltDrawing& drawing, const Spacings& spacings) {
    // The columns printed are those of the drawing, which compareOn never changes, so the text
    // shows the starting state even if the disagreement appears in a later pass.
    std::ostringstream out;
    out << "spacings boxBox " << spacings.boxBox << ", edgeBox " << spacings.edgeBox
        << ", edgeEdge " << spacings.edgeEdge << ", largeEdgeEdge " << spacings.largeEdgeEdge
        << "\n";
    for (ogdf::node v : drawing.graph.nodes) {
        out << "node " << v->index() << ": column " << drawing.nodeColumns[v] << ", box ["
            << drawing.nodeCoordinates[v].topY << "," << drawing.nodeCoordinates[v].bottomY
            << "]\n";
    }
    for (ogdf::edge e : drawing.graph.edges) {
        out << "edge " << e->index() << " (" << e->source()->index() << "->" << e->target()->index()
            << "): column " << drawing.edgeColumns[e] << ", segments at "
            << drawing.edgeCoordinates[e].sourceSegmentY << " and "
            << drawing.edgeCoordinates[e].targetSegmentY << ", ports at "
            << drawing.edgeCoordinates[e].sourcePortOffset << " and "
            << drawing.edgeCoordinates[e].targetPortOffset << "\n";
    }
    return out.str();
}

// The columns where the two compactions disagree, or nothing.
std::string differences(const ogdf::Graph& graph, const ogdf::NodeArray<int>& fastNodes,
                        const ogdf::EdgeArray<int>& fastEdges,
                        const ogdf::NodeArray<int>& referenceNodes,
                        const ogdf::EdgeArray<int>& referenceEdges) {
    // The result is empty exactly when the columns agree, and callers use that as the test for
    // equality. The arrays must belong to the given graph.
    std::ostringstream out;
    for (ogdf::node v : graph.nodes) {
        if (fastNodes[v] != referenceNodes[v]) {
            out << "node " << v->index() << " in column " << fastNodes[v] << ", reference "
                << referenceNodes[v] << "\n";
        }
    }
    for (ogdf::edge e : graph.edges) {
        if (fastEdges[e] != referenceEdges[e]) {
            out << "edge " << e->index() << " in column " << fastEdges[e] << ", reference "
                << referenceEdges[e] << "\n";
        }
    }
    return out.str();
}

// How many drawings reached each case.
struct Figures {
    // Apart from passes, each counter rises by at most one per drawing, however many bows or
    // crossings the drawing has.
    int drawings = 0;
    int withPath = 0;
    int withBows = 0;
    int withStraightenedBows = 0;
    int withBowKeptOffALine = 0;
    int withNegativeSpacings = 0;
    int withNegativeHeightPieces = 0;
    int withEdgeCrossedTwice = 0;
    int withBowCrossedOnce = 0;
    // Counts the final pass that finds no path too, since its columns are compared like the
    // others.
    long long passes = 0;

    void print(const char* drawings) const;
    void expectEveryCase() const;
};

// The parameter must not be called drawings here, as it would hide the counter of that name that
// is printed and recorded below.
void Figures::print(const char* kind) const {
    std::cout << "width compaction against the reference, " << kind << ": " << drawings
              << " drawings, " << withPath << " with a compaction path, " << withBows
              << " with bows (" << withStraightenedBows << " with a bow straightened, "
              << withBowKeptOffALine << " with a bow kept off another edge's line), "
              << withNegativeSpacings << " with negative spacings, " << withNegativeHeightPieces
              << " with negative-height pieces, " << withEdgeCrossedTwice
              << " with an edge crossed twice, " << withBowCrossedOnce
              << " with a bow crossed once; " << passes << " passes compared" << std::endl;
    // Properties are attached to the test that is running, so print has to be called from within a
    // test body to make them appear in its report.
    testing::Test::RecordProperty("drawings", drawings);
    testing::Test::RecordProperty("withPath", withPath);
    testing::Test::RecordProperty("withBows", withBows);
    testing::Test::RecordProperty("withBowKeptOffALine", withBowKeptOffALine);
    testing::Test::RecordProperty("withNegativeSpacings", withNegativeSpacings);
    testing::Test::RecordProperty("withNegativeHeightPieces", withNegativeHeightPieces);
}

// Guards against a comparison that passes because the random drawings have stopped reaching the
// difficult cases, for instance after a change to the generators or the value lists.
void Figures::expectEveryCase() const {
    EXPECT_GT(withPath, 0) << "no drawing had a compaction path";
    EXPECT_GT(withStraightenedBows, 0) << "no drawing had a bow straightened";
    EXPECT_GT(withBowKeptOffALine, 0) << "no drawing had a bow kept off another edge's line";
    EXPECT_GT(withNegativeSpacings, 0) << "no drawing had negative spacings";
    EXPECT_GT(withNegativeHeightPieces, 0) << "no drawing had negative-height pieces";
    EXPECT_GT(withEdgeCrossedTwice, 0) << "no drawing had an edge crossed twice";
    EXPECT_GT(withBowCrossedOnce, 0) << "no drawing had a bow crossed once";
}

// Runs both width compactions on the drawing, pass by pass, and expects the
// same columns after each pass. The program's passes are driven as its
// compact drives them; compact itself must end with the same columns.
void compareOn(const HandBuiltDrawing& drawing, const Spacings& spacings, const std::string& name,
               Figures& figures) {
    // Must happen before any return: the loop over the program's drawings ends only when this
    // counter reaches the wanted number.
    ++figures.drawings;
    // The spacings passed in serve only this count and the failure text. The compactions use those
    // of the SpacingScope in force, so the caller has to keep the two equal.
    figures.withNegativeSpacings += spacings.anyNegative() ? 1 : 0;
    figures.withNegativeHeightPieces += hasNegativeHeightPiece(drawing) ? 1 : 0;
    const ogdf::Graph& graph = drawing.graph;
    // Each side gets its own copy of the starting columns, because both change them in place from
    // pass to pass.
    ogdf::NodeArray<int> fastNodes = drawing.nodeColumns;
    ogdf::EdgeArray<int> fastEdges = drawing.edgeColumns;
    ogdf::NodeArray<int> referenceNodes = drawing.nodeColumns;
    ogdf::EdgeArray<int> referenceEdges = drawing.edgeColumns;
    Compacter fast;
    ReferenceWidthCompaction reference(graph, referenceNodes, referenceEdges,
                                       drawing.nodeCoordinates, drawing.edgeCoordinates);
    ReferenceWidthCompaction::PassReport seen;
    // The reference's bound limits both sides. Comparing compact at the end then also shows
    // whether the program's own loop stops at the same result.
    const int passes = reference.passBound();
    for (int pass = 0; pass < passes; ++pass) {
        // Filled in the first pass only. Later passes hand an empty list to compactWidth, just as
        // the reference is told by its first argument whether this is the first pass.
        std::vector<ColumnEntries::StraightenedBow> straightened;
        if (pass == 0) {
            straightened = fast.treatBows(graph, fastNodes, fastEdges, drawing.nodeCoordinates,
                                          drawing.edgeCoordinates);
        }
        const bool fastFound =
            fast.compactWidth(graph, fastNodes, fastEdges, drawing.nodeCoordinates,
                              drawing.edgeCoordinates, straightened);
        ReferenceWidthCompaction::PassReport report;
        const bool referenceFound = reference.pass(pass == 0, report);
        ++figures.passes;
        // Each pass fills a fresh report, so the findings are gathered over the whole drawing. The
        // last pass often finds no path, and the or-assignment keeps the earlier finds.
        seen.bows += report.bows;
        seen.straightenedBows += report.straightenedBows;
        seen.bowsKeptOffALine += report.bowsKeptOffALine;
        seen.pathFound |= report.pathFound;
        seen.edgesCrossedTwice += report.edgesCrossedTwice;
        seen.bowsCrossedOnce += report.bowsCrossedOnce;
        const std::string differing =
            differences(graph, fastNodes, fastEdges, referenceNodes, referenceEdges);
        // Both the answer and the columns are checked, since a side could report a path and yet
        // leave the columns as they were.
        if (fastFound != referenceFound || !differing.empty()) {
            ADD_FAILURE() << name << ", pass " << pass << ": path found " << fastFound
                          << ", reference " << referenceFound << "\n"
                          << differing << "drawing before the width compaction:\n"
                          << describe(drawing, spacings);
            // Later passes would start from different columns and only repeat the disagreement.
            // ADD_FAILURE does not end the test, so the caller goes on with the next drawing; this
            // one is missing from the path, bow and crossing counts.
            return;
        }
        // Looking at one side is enough, as the check above has established that both gave the
        // same answer. The columns of this last pass have been compared already.
        if (!fastFound) {
            break;
        }
    }
    figures.withPath += seen.pathFound ? 1 : 0;
    figures.withBows += seen.bows > 0 ? 1 : 0;
    figures.withStraightenedBows += seen.straightenedBows > 0 ? 1 : 0;
    figures.withBowKeptOffALine += seen.bowsKeptOffALine > 0 ? 1 : 0;
    figures.withEdgeCrossedTwice += seen.edgesCrossedTwice > 0 ? 1 : 0;
    figures.withBowCrossedOnce += seen.bowsCrossedOnce > 0 ? 1 : 0;

    ogdf::NodeArray<int> compactNodes = drawing.nodeColumns;
    ogdf::EdgeArray<int> compactEdges = drawing.edgeColumns;
    Compacter().compact(graph, compactNodes, compactEdges, drawing.nodeCoordinates,
                        drawing.edgeCoordinates);
    // Here the word "reference" in the difference text stands for the columns of the passes driven
    // one by one, which have just matched the oracle.
    EXPECT_EQ(differences(graph, compactNodes, compactEdges, fastNodes, fastEdges), "")
        << name << ": compact ends elsewhere than its passes driven one by one";
}

// How many drawings each comparison runs: GRIDWEAVER_REFERENCE_DRAWINGS, by
// default enough for a few seconds.
int drawingCount(int otherwise) {
    // The variable replaces the default of both random tests. A small number may leave a case
    // unreached, and text that atoi reads as 0 gives no drawings at all; expectEveryCase then
    // fails.
    const char* wanted = std::getenv("GRIDWEAVER_REFERENCE_DRAWINGS");
    return wanted != nullptr ? std::atoi(wanted) : otherwise;
}

// Random graphs drawn as the program draws them, under spacings and node
// heights chosen at random: half of the drawings under spacings that may be
// negative or zero, a third with node heights that may be negative. Every
// graph is placed under several choices.
TEST(ReferenceWidthCompaction, SameColumnsOnTheProgramsDrawings) {
    const int count = drawingCount(1000);
    constexpr int choicesPerGraph = 4;
    const int anySpacing[] = {-40, -20, -5, -1, 0, 0, 1, 5, 20, 40};
    const int saneSpacing[] = {0, 1, 5, 10, 20, 40};
    const double anyHeight[] = {-30, -10, -1, 0, 1, 10, 30};
    const double saneHeight[] = {0, 10, 20, 30, 40};
    // The fixed seed lets a failing graph and choice be found again by running the same build.
    // Adding, removing or moving a pick changes all drawings that follow it.
    std::mt19937 random(20261105);
    auto pick = [&](int low, int high) {
        // Both ends are included, so the upper bound for an array is its size less one: pick(0, 9)
        // for the ten entries of anySpacing.
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    Figures figures;
    // Counts graphs, while the condition counts drawings. The default of 1000 drawings at 4
    // choices each takes 250 graphs, and the inner condition cuts the last graph short if the
    // number is not a multiple of 4.
    for (int graphIndex = 0; figures.drawings < count; ++graphIndex) {
        RandomGraphRecipe recipe;
        recipe.nodes = pick(2, 14);
        // Needs the node count picked just before: 14 nodes allow up to 28 edges.
        recipe.edges = pick(1, 2 * recipe.nodes);
        recipe.acyclic = pick(0, 1) == 0;
        recipe.parallelEdges = pick(0, 2);
        recipe.seed = static_cast<unsigned>(graphIndex + 1);
        const ShapedGraph shaped(recipe, pick(0, 2));
        for (int choice = 0; choice < choicesPerGraph && figures.drawings < count; ++choice) {
            // Allows negative spacings without forcing them. Four of the ten entries are negative,
            // so four picks miss them all with a chance of 0.6^4, about 13 percent; that is why
            // compareOn counts by the values themselves.
            const bool negativeSpacings = pick(0, 1) == 0;
            auto spacing = [&]() {
                return negativeSpacings ? anySpacing[pick(0, 9)] : saneSpacing[pick(0, 5)];
            };
            // Braces evaluate their entries from left to right, so the four picks go to the same
            // spacings on each run.
            const Spacings spacings{spacing(), spacing(), spacing(), spacing()};
            const bool negativeHeights = pick(0, 2) == 0;
            std::vector<double> heights;
            for (int i = 0; i < recipe.nodes; ++i) {
                heights.push_back(negativeHeights ? anyHeight[pick(0, 6)] : saneHeight[pick(0, 4)]);
            }
            // Has to stand before place, since the vertical compaction depends on the spacings as
            // well, and stays alive until compareOn is done.
            const SpacingScope scope(spacings.boxBox, spacings.edgeBox, spacings.edgeEdge,
                                     spacings.largeEdgeEdge);
            HandBuiltDrawing drawing;
            place(shaped, heights, drawing);
            compareOn(drawing, spacings,
                      "graph " + std::to_string(graphIndex) + ", choice " + std::to_string(choice),
                      figures);
        }
    }
    figures.print("the program's drawings");
    figures.expectEveryCase();
}

// Drawings with columns, y values and port offsets at random, on a coarse
// grid so that entries tie, touch and overlap and edges share lines: they
// reach corners of the gap graph and the search (tied entries, gaps that
// overlap within a column, sideways scans that pass gaps, the depth bound)
// and bows on other edges' lines that the program's drawings reach seldom.
TEST(ReferenceWidthCompaction, SameColumnsOnFreeDrawings) {
    const int count = drawingCount(3000);
    const int anySpacing[] = {-20, -5, 0, 0, 5, 10, 20};
    std::mt19937 random(20261106);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    Figures figures;
    for (int round = 0; round < count; ++round) {
        const Spacings spacings{anySpacing[pick(0, 6)], anySpacing[pick(0, 6)],
                                anySpacing[pick(0, 6)], anySpacing[pick(0, 6)]};
        const SpacingScope scope(spacings.boxBox, spacings.edgeBox, spacings.edgeEdge,
                                 spacings.largeEdgeEdge);
        HandBuiltDrawing drawing;
        std::vector<ogdf::node> nodes;
        const int nodeCount = pick(2, 8);
        for (int i = 0; i < nodeCount; ++i) {
            // Bottoms lie between -100 and 20 in steps of 5. The height is 5 times a pick from -3
            // to 6: a bottom of 20 with -3 puts the top at 35, a box of height -15.
            const double bottom = 5 * pick(-20, 4);
            nodes.push_back(drawing.addNode(pick(-3, 3), bottom - 5 * pick(-3, 6), bottom));
        }
        const int edgeCount = pick(1, 12);
        for (int i = 0; i < edgeCount; ++i) {
            const int source = pick(0, nodeCount - 1);
            // The offset runs from 1 to nodeCount - 1, so the target never equals the source and
            // no self-loop arises. With 5 nodes, source 3 and offset 4 give 7 % 5 = 2. At least
            // two nodes are needed for the range to be valid; parallel edges and cycles can occur.
            const int target = (source + pick(1, nodeCount - 1)) % nodeCount;
            // The two segment levels are picked independently, from -110 to 30, so an edge may run
            // upward or pass its own boxes. Edge columns reach one further than node columns on
            // either side, which puts some edges outside all boxes.
            const ogdf::edge e = drawing.addEdge(nodes[source], nodes[target], pick(-4, 4),
                                                 5 * pick(-22, 6), 5 * pick(-22, 6));
            // Offsets of -5, 0 or 5 fit the grid of the y values and are set after addEdge, which
            // does not take them.
            drawing.edgeCoordinates[e].sourcePortOffset = 5 * pick(-1, 1);
            drawing.edgeCoordinates[e].targetPortOffset = 5 * pick(-1, 1);
        }
        compareOn(drawing, spacings, "round " + std::to_string(round), figures);
    }
    figures.print("free drawings");
    figures.expectEveryCase();
}

} // namespace
