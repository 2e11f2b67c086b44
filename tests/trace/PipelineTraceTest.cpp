/*
 * Runs the whole program through runGridweaver on a one-node graph and checks how its trace
 * begins. The trace goes to std::cout, which CoutCapture redirects, while the drawing goes to the
 * stream passed as out, so the two can be checked apart.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

// Catches what is written to std::cout while it lives.
class CoutCapture {
public:
    CoutCapture() : saved(std::cout.rdbuf(captured.rdbuf())) {}
    // The old buffer must be back before captured is destroyed, or std::cout would keep pointing
    // at a dead one.
    ~CoutCapture() { std::cout.rdbuf(saved); }
    std::string text() const { return captured.str(); }

private:
    // Must stay declared before saved, whose initializer already uses this stream's buffer.
    std::ostringstream captured;
    std::streambuf* saved;
};

TEST(PipelineTrace, ParameterDumpAndTitleComeFirst) {
    std::istringstream in("graph [ node [ id 1 graphics [ w 10.0 h 10.0 ] ] ]");
    std::ostringstream out;
    std::ostringstream err;
    std::string trace;
    {
        CoutCapture capture;
        EXPECT_EQ(runGridweaver({"3", "2", "7", "40", "20", "5", "-20", "135"}, in, out, err), 0)
            << err.str();
        // Copied here because the capture ends with this block.
        trace = capture.text();
    }
    const std::string banner = " ============================== \n";
    const std::string expected = banner + "       Parameter Settings       \n" + banner + "\n" +
                                 "\truns:\t3\n"
                                 "\tnormalCost:\t2\n"
                                 "\tsourceSinkCost:\t7\n"
                                 "\tboxBoxSpacing:\t40\n"
                                 "\tedgeBoxSpacing:\t20\n"
                                 "\tedgeEdgeSpacing:\t5\n"
                                 "\tlargeEdgeEdgeSpacing:\t-20\n"
                                 "\tboxWidth:\t135\n"
                                 "\n" +
                                 banner + " |                            | \n" +
                                 " |     TrelvannoGridweaver    | \n" +
                                 " |                            | \n" + banner + "\n";
    // Just the beginning is compared, since the traces of the stages follow it.
    EXPECT_EQ(trace.substr(0, expected.size()), expected);
    // Searching backwards from position 0 can match at the very start alone, so this tests for a
    // prefix.
    EXPECT_EQ(out.str().rfind("Creator \"ogdf::GraphAttributes::writeGML\"\n", 0), 0u)
        << "the drawing goes to its own stream";
}

} // namespace
