/*
 * Checks the text that the vertical compaction prints for its group order and its y coordinates.
 * Groups are printed by address, which differs from run to run, so no test can hold a fixed text:
 * one builds it from the groups it got back, the other matches a regular expression. The graphs
 * come from TestGraph, whose super source and super sink take the two highest indices.
 */
#include "../support/TestGraph.h"
#include "VerticalEdgeLengthCompacter.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

using namespace ogdf;

namespace {

std::string addressText(const NodeGroup* group) {
    std::ostringstream text;
    // The cast makes the stream print the address, in the same form as the trace.
    text << static_cast<const void*>(group);
    return text.str();
}

// Nodes a, b, u with edges a -> u and b -> u, then the super source (3) and
// the super sink (4).
TEST(VerticalTrace, GroupOrder) {
    TestGraph t(3, {{0, 2}, {1, 2}});
    VerticalEdgeLengthCompacter compacter;
    NodeBitMatrix transitiveHull;
    NodeBitMatrix directHull;
    NodeArray<NodeGroup*> nodeGroups;
    GroupStore groups;
    List<NodeGroup*> groupOrder;
    // The steps build on each other: the direct hull needs the transitive one, the groups need
    // both, and the order needs the groups. Capturing starts after the hulls, so the text begins
    // with the group order.
    compacter.computeTransitiveHull(t.graph, transitiveHull);
    compacter.computeDirectHull(t.graph, transitiveHull, directHull);
    testing::internal::CaptureStdout();
    compacter.computeGroups(t.graph, transitiveHull, directHull, nodeGroups, groups);
    compacter.computeGroupOrder(t.graph, nodeGroups, groups, groupOrder);
    const std::string output = testing::internal::GetCapturedStdout();

    // Stops the test here on a wrong size, because the loop below would otherwise read past the
    // four entries of members.
    ASSERT_EQ(groupOrder.size(), 4);
    // The order runs from the super sink to the super source. Nodes 0 and 1 share a group: both
    // have 3 as their one predecessor and 2 as their one successor.
    const std::vector<const char*> members = {"\t4", "\t2", "\t0\t1", "\t3"};
    std::string expected = "\tGroup order:\n\t\tgroup\t\tnodes\n";
    int i = 0;
    for (const NodeGroup* group : groupOrder) {
        expected += "\t\t" + addressText(group) + members[i++] + "\n";
    }
    expected += "\n";
    EXPECT_EQ(output, expected);
}

// A single node of height 5 between the super sink (placed at 0) and the
// super source, whose bottom -85 prints in the default number format.
TEST(VerticalTrace, AssignYCoordinates) {
    SpacingScope spacings(40, 20, 5, 20);
    TestGraph t(1, {});
    NodeArray<int> nodeColumns(t.graph, 0);
    EdgeArray<int> edgeColumns(t.graph, 0);
    NodeArray<NodeCoordinates> nodeCoordinates(t.graph, NodeCoordinates());
    EdgeArray<EdgeCoordinates> edgeCoordinates(t.graph, EdgeCoordinates());
    nodeCoordinates[t.nodes[0]].height = 5.0;
    testing::internal::CaptureStdout();
    VerticalEdgeLengthCompacter().compact(t.graph, nodeColumns, edgeColumns, nodeCoordinates,
                                          edgeCoordinates);
    const std::string output = testing::internal::GetCapturedStdout();

    // The groups captured as \1 to \3 in the first table must return in the same order in the
    // second. The sink stands at 0, the node at 0 - 40 = -40, and the source at -40 - 5 - 40 =
    // -85, after the node's height and another boxBoxSpacing.
    const std::regex expected("\tGroup order:\n"
                              "\t\tgroup\t\tnodes\n"
                              "\t\t(0x[0-9a-f]+)\t2\n"
                              "\t\t(0x[0-9a-f]+)\t0\n"
                              "\t\t(0x[0-9a-f]+)\t1\n"
                              "\n"
                              "\tAssign y coordinates:\n"
                              "\t\tgroup\ty coordinate\n"
                              "\t\t\\1\t0\n"
                              "\t\t\\2\t-40\n"
                              "\t\t\\3\t-85\n"
                              "\n");
    EXPECT_TRUE(std::regex_match(output, expected)) << output;
}

} // namespace
