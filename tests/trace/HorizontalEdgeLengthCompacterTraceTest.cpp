/*
 * Runs the width compaction on small hand-built drawings and compares what it prints with text
 * worked out by hand. Each test first fixes the spacings through a SpacingScope that lives until
 * the test ends, then builds a drawing and passes it to compactionTrace, which returns the printed
 * text. The text shows the two phases in order: the treatment of bows, then one block for each
 * pass that found a compaction path.
 */
#include "../support/WidthCompactionFixtures.h"
#include "HorizontalEdgeLengthCompacter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string compactionTrace(HandBuiltDrawing& drawing) {
    HorizontalEdgeLengthCompacter compacter;
    // Capturing starts right before the call and ends right after it, so the returned text holds
    // the output of this one compaction.
    testing::internal::CaptureStdout();
    compacter.compact(drawing.graph, drawing.nodeColumns, drawing.edgeColumns,
                      drawing.nodeCoordinates, drawing.edgeCoordinates);
    return testing::internal::GetCapturedStdout();
}

// Neither edge is a bow, since columns 2 and 0 are the columns of the end nodes, so the first
// section stays empty. Both edges run from node 0 to node 1, which makes the two crossing lines
// identical: the text shows that two edges were crossed, not which came first.
TEST(HorizontalTrace, CompactionPathNamesTheCrossedEdges) {
    const SpacingScope spacings(40, 20, 5, 20);
    TwoCrossedEdges drawing;
    EXPECT_EQ(compactionTrace(drawing), "\tCompacting width:\n"
                                        "\t\tTreatment of bows:\n"
                                        "\n"
                                        "\t\tCompaction path:\n"
                                        "\t\t\t0->1\t(column 1)\n"
                                        "\t\t\t0->1\t(column 1)\n"
                                        "\n");
}

TEST(HorizontalTrace, StraightenedBow) {
    const SpacingScope spacings(40, 20, 5, 20);
    StraightenedBow drawing;
    // The goal of this right bow is the larger end node column, max(0, 1) = 1. No path block
    // follows, because nothing is left to compact after the bow has moved there.
    EXPECT_EQ(compactionTrace(drawing), "\tCompacting width:\n"
                                        "\t\tTreatment of bows:\n"
                                        "\t\t\tTreating bow (0,1)\n"
                                        "\t\t\t\tGoal column index is 1\n"
                                        "\t\t\t\tColumn 1 is free.\n"
                                        "\n");
}

TEST(HorizontalTrace, BowBlockedByABox) {
    const SpacingScope spacings(40, 20, 5, 20);
    HandBuiltDrawing drawing;
    const ogdf::node a = drawing.addNode(0, 0, 10);
    const ogdf::node b = drawing.addNode(-1, 50, 60);
    // This box [20,30] stands in the goal column min(0, -1) = -1, inside the range [15,40] that
    // the bow's vertical segment would need there, so no line reports the column as free.
    drawing.addNode(-1, 20, 30);
    drawing.addEdge(a, b, -3, 15, 40);
    const std::string trace = compactionTrace(drawing);
    // Keeps the text up to and including the first blank line, so the passes after the treatment
    // of bows are not compared. If there were no blank line, npos + 2 would wrap to 1 and the
    // comparison would fail on a single character.
    EXPECT_EQ(trace.substr(0, trace.find("\n\n") + 2), "\tCompacting width:\n"
                                                       "\t\tTreatment of bows:\n"
                                                       "\t\t\tTreating bow (0,1)\n"
                                                       "\t\t\t\tGoal column index is -1\n"
                                                       "\n");
}

TEST(HorizontalTrace, BowCrossedOnBothSegments) {
    const SpacingScope spacings(40, 20, 5, 20);
    BowCrossedTwice drawing;
    // The box of m, [60,80], blocks goal column 1 within [30,120], so the bow remains for the path
    // search. The first path meets both of its segments in column 2 and prints it twice; the
    // second meets one segment in column 1.
    EXPECT_EQ(compactionTrace(drawing), "\tCompacting width:\n"
                                        "\t\tTreatment of bows:\n"
                                        "\t\t\tTreating bow (0,1)\n"
                                        "\t\t\t\tGoal column index is 1\n"
                                        "\n"
                                        "\t\tCompaction path:\n"
                                        "\t\t\t0->1\t(column 2)\n"
                                        "\t\t\t0->1\t(column 2)\n"
                                        "\n"
                                        "\t\tCompaction path:\n"
                                        "\t\t\t0->1\t(column 1)\n"
                                        "\n");
}

TEST(HorizontalTrace, PathCrossingNothingIsFoundInEveryPass) {
    const SpacingScope spacings(40, 20, 5, 20);
    PathCrossingNothing drawing;
    // A path that crosses no edge prints its heading and a blank line. The three blocks match the
    // bound of three passes for columns 0 to 2.
    EXPECT_EQ(compactionTrace(drawing), "\tCompacting width:\n"
                                        "\t\tTreatment of bows:\n"
                                        "\n"
                                        "\t\tCompaction path:\n"
                                        "\n"
                                        "\t\tCompaction path:\n"
                                        "\n"
                                        "\t\tCompaction path:\n"
                                        "\n");
}

} // namespace
