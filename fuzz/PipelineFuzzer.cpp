// Fuzz target of the whole program: bytes decoded into a small graph and the
// eight arguments, drawn through the command line's entry and checked.
#include "CommandLine.h"
#include "DrawingChecker.h"
#include "FuzzCase.h"

#include <ogdf/basic/basic.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

[[noreturn]] void fail(const std::string& fault, const FuzzCase& fuzzCase,
                       const std::string& messages) {
    std::string arguments;
    for (const std::string& argument : fuzzCase.argumentTexts()) {
        arguments += argument + " ";
    }
    std::fprintf(stderr,
                 "pipeline fuzzer: %s\n--- arguments: %s\n--- input:\n%s--- messages:\n%s\n",
                 fault.c_str(), arguments.c_str(), fuzzCase.gml().c_str(), messages.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzCase fuzzCase = FuzzCase::decode(data, size);
    // The planarizer draws from OGDF's generator: the same case must give the
    // same run whatever ran before it.
    ogdf::setSeed(1);
    std::istringstream in(fuzzCase.gml());
    std::ostringstream out;
    std::ostringstream err;
    const int status = runGridweaver(fuzzCase.argumentTexts(), in, out, err);
    if (status != exitDrawn) {
        fail("exit status " + std::to_string(status), fuzzCase, err.str());
    }
    const std::string fault = DrawingChecker(fuzzCase).check(out.str());
    if (!fault.empty()) {
        fail(fault, fuzzCase, err.str());
    }
    return 0;
}
