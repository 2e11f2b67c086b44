/*
 * Drives runGridweaver and convertArgument through string streams and checks the returned status,
 * the exact error text and that a refused or failed run writes no drawing.
 */
#include "CommandLine.h"

#include <ogdf/basic/exceptions.h>

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <streambuf>

namespace {

TEST(CommandLine, WrongArgumentCountIsRefusedBeforeReading) {
    // No arguments at all, then one fewer and one more than the eight that are accepted.
    for (std::size_t count : {0, 7, 9}) {
        std::istringstream in("graph [ ]");
        std::ostringstream out;
        std::ostringstream err;
        const std::vector<std::string> arguments(count, "1");
        EXPECT_EQ(runGridweaver(arguments, in, out, err), exitWrongArguments);
        EXPECT_EQ(err.str(), "Wrong number of parameters!\n");
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(in.tellg(), 0) << "standard input must stay unread";
    }
}

// Conversion stops at the first character that does not fit, so "1e5" gives 1, and text without
// leading digits gives 0. Values beyond the int range end at the nearer limit.
TEST(CommandLine, ArgumentsConvertLikeAtoiAndSaturate) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"40", 40},
        {"abc", 0},
        {"12abc", 12},
        {"  -7", -7},
        {"+3", 3},
        {"", 0},
        {"-", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
        {"1e5", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convertArgument(c.text), c.value) << c.text;
    }
}

// Input that fails with an exception of OGDF's at the first read.
class ThrowingInput : public std::streambuf {
protected:
    int_type underflow() override {
        throw ogdf::AlgorithmFailureException(ogdf::AlgorithmFailureCode::NoFlow);
    }
};

// OGDF's exceptions derive from std::exception only privately, so they need
// a handler of their own on the way to the status.
TEST(CommandLine, AnOgdfExceptionEndsTheRunWithStatusThreeAndItsMessage) {
    ThrowingInput failing;
    std::istream in(&failing);
    // Stream reads catch what the buffer throws and set badbit; only with badbit in this mask do
    // they rethrow the original exception.
    in.exceptions(std::ios::badbit);
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> arguments = {"1", "1", "1", "40", "20", "5", "20", "135"};
    EXPECT_EQ(runGridweaver(arguments, in, out, err), exitFailed);
    // Taken from the library, so its wording is not fixed here; the string copies the text before
    // the temporary exception is gone.
    const std::string what =
        ogdf::AlgorithmFailureException(ogdf::AlgorithmFailureCode::NoFlow).what();
    EXPECT_EQ(err.str(), "gridweaver: the drawing could not be made: " + what + "\n");
    EXPECT_EQ(out.str(), "");
}

} // namespace
