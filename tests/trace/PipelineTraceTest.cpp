/*
 * Runs the layout pipeline with std::cout redirected and compares the captured trace with expected
 * text. The first test goes through runGridweaver and compares only the start of the trace. The
 * second calls layout directly, splits the trace into lines and looks for five blocks in order,
 * each search starting behind the previous match, so that a stage may write lines of its own in
 * between.
 */
#include "CommandLine.h"
#include "GmlTexts.h"
#include "TrelvannoGridweaver.h"

#include <ogdf/basic/GraphAttributes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Catches what is written to std::cout while it lives.
class CoutCapture {
public:
    // rdbuf with an argument installs the new buffer and returns the old one, kept for the
    // destructor. The initializer already uses captured, so captured has to stay declared before
    // saved.
    CoutCapture() : saved(std::cout.rdbuf(captured.rdbuf())) {}
    // Runs before captured is destroyed, so std::cout is not left with a dead buffer.
    ~CoutCapture() { std::cout.rdbuf(saved); }
    std::string text() const { return captured.str(); }

private:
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
    // A trace shorter than expected makes substr return what there is, so the comparison fails
    // without an exception.
    EXPECT_EQ(trace.substr(0, expected.size()), expected);
    // rfind with position 0 can match only at the very start, so 0 means that the output begins
    // with this line.
    EXPECT_EQ(out.str().rfind("Creator \"ogdf::GraphAttributes::writeGML\"\n", 0), 0u)
        << "the drawing goes to its own stream";
}

// A line the pipeline writes: its exact text, or a timing label that a
// duration in decimal digits follows.
struct TraceLine {
    std::string text;
    bool timed = false;

    bool matches(const std::string& line) const {
        if (!timed) {
            return line == text;
        }
        // min keeps the position inside the line; for a line shorter than the label, substr could
        // otherwise throw.
        const std::string rest = line.substr(std::min(line.size(), text.size()));
        // The emptiness test is needed because all_of holds for an empty range. With the label
        // "x:", the line "x:12" matches, while "x:" and "x:1.5" do not.
        return line.compare(0, text.size(), text) == 0 && !rest.empty() &&
               std::all_of(rest.begin(), rest.end(),
                           [](unsigned char c) { return std::isdigit(c) != 0; });
    }
};

using TraceBlock = std::vector<TraceLine>;

TraceLine timing(const char* label) {
    return {label, true};
}

// The lines carry no newline, as linesOf strips it; the empty fourth entry is the blank line below
// the banner. A title needs its exact padding, because untimed lines are compared whole.
TraceBlock stageBanner(const char* title) {
    const std::string banner = " ============================== ";
    return {{banner}, {title}, {banner}, {""}};
}

TraceBlock operator+(TraceBlock first, const TraceBlock& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A newline at the end of the text yields no extra empty line, which the last check of the
    // stage test relies on.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Where the block matches, as a run of consecutive lines from `from` on.
struct BlockMatch {
    std::size_t start = 0;   // the first line of the longest run found
    std::size_t matched = 0; // how many of the block's lines that run matches
};

// Stops at the first full match; otherwise the earliest of the longest runs remains. For the block
// A B and the lines A C A B, start 0 matches one line and start 2 both, so the result is {2, 2}.
BlockMatch findBlock(const std::vector<std::string>& lines, std::size_t from,
                     const TraceBlock& block) {
    BlockMatch best;
    for (std::size_t start = from; start < lines.size(); ++start) {
        std::size_t i = 0;
        while (i < block.size() && start + i < lines.size() && block[i].matches(lines[start + i])) {
            ++i;
        }
        if (i > best.matched) {
            best = {start, i};
        }
        if (i == block.size()) {
            break;
        }
    }
    return best;
}

// Tabs written as \t.
std::string shown(const std::string& text) {
    std::string result;
    for (char c : text) {
        result += c == '\t' ? std::string("\\t") : std::string(1, c);
    }
    return "\"" + result + "\"";
}

// What the trace lacks of a block that did not match in full.
std::string mismatch(const std::vector<std::string>& lines, std::size_t from,
                     const TraceBlock& block, const BlockMatch& match) {
    // Needs a partial match, since a full one would index past the block. The caller evaluates
    // this only when its assertion has failed.
    const TraceLine& expected = block[match.matched];
    const std::string text =
        "expected " + shown(expected.text) + (expected.timed ? " and a duration" : "");
    if (match.matched == 0) {
        return text + " after line " + std::to_string(from);
    }
    const std::size_t at = match.start + match.matched;
    return text + " after " + shown(block[match.matched - 1].text) + " (line " +
           std::to_string(at) + "), found " +
           (at < lines.size() ? shown(lines[at]) : std::string("the end of the trace"));
}

// A two-cycle: one edge is reversed for the stages and turned back after
// them. Each stage opens with its banner and ends with its timing line, and
// the stages' own trace lies between these blocks.
TEST(PipelineTrace, StagesOpenWithTheirBannersAndCloseWithTheirTimings) {
    ogdf::Graph G;
    const ogdf::node a = G.newNode();
    const ogdf::node b = G.newNode();
    G.newEdge(a, b);
    G.newEdge(b, a);
    ogdf::GraphAttributes GA(G, gridweaverAttributeFlags());
    std::string trace;
    {
        CoutCapture capture;
        TrelvannoGridweaver(1, 1, 1).layout(G, GA);
        trace = capture.text();
    }
    // A stage's timing and the next stage's banner share a block, so no line may come between
    // them.
    const std::vector<TraceBlock> blocks = {
        stageBanner("  Computing a Feedback Arc Set  ") +
            TraceBlock{{"\tReverting 1 edges."}, {"\t\t0 -> 1"}, {""}},
        TraceBlock{timing("Elapsed time for preprocessing:\t\t")} +
            stageBanner("  Upward Planar Representation  "),
        TraceBlock{timing("Elapsed time for topology:\t\t")} +
            stageBanner("       Computing the Shape      "),
        TraceBlock{timing("Elapsed time for shape:\t\t\t")} +
            stageBanner("           Compaction           "),
        TraceBlock{timing("Elapsed time for metrics:\t\t")} +
            stageBanner("            Reversion           ") +
            TraceBlock{{"\tRemoving super source and super sink."},
                       {"\tRereverting 1 edges."},
                       {"\t\t1 -> 0"},
                       {""},
                       timing("Elapsed time for postprocessing:\t")},
    };
    const std::vector<std::string> lines = linesOf(trace);
    std::size_t next = 0;
    for (const TraceBlock& block : blocks) {
        const BlockMatch match = findBlock(lines, next, block);
        // Fatal, since a partial match gives no valid place to continue from.
        ASSERT_EQ(match.matched, block.size())
            << mismatch(lines, next, block, match) << "\ntrace:\n"
            << trace;
        if (next == 0) {
            EXPECT_EQ(match.start, 0u) << "the trace opens with the preprocessing banner";
        }
        next = match.start + block.size();
    }
    EXPECT_EQ(next, lines.size()) << "the postprocessing timing is the last line";
}

} // namespace
