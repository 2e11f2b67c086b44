/*
 * Drives the command-line entry point through string streams and checks the conversion of single
 * arguments, without starting a process.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

namespace {

TEST(CommandLine, WrongArgumentCountIsRefusedBeforeReading) {
    for (std::size_t count : {0, 7, 9}) {
        std::istringstream in("graph [ ]");
        std::ostringstream out;
        std::ostringstream err;
        const std::vector<std::string> arguments(count, "1");
        EXPECT_EQ(runGridweaver(arguments, in, out, err), exitWrongArguments);
        EXPECT_EQ(err.str(), "Wrong number of parameters!\n");
        EXPECT_EQ(out.str(), "");
        // tellg() gives -1 on a failed stream, so 0 means that nothing was consumed and no read
        // failed.
        EXPECT_EQ(in.tellg(), 0) << "standard input must stay unread";
    }
}

TEST(CommandLine, ArgumentsConvertLikeAtoiAndSaturate) {
    // Text beyond the int range stops at the nearer limit, and digits before the first other
    // character count: 1e5 gives 1.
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

} // namespace
