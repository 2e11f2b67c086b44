// Fuzz target of the GML reader: any bytes either read into a graph or give
// an input error; what reads is written, and the written text reads again
// and writes the same text. One exception: the dialect writes a node's fill
// pattern as a quoted string, which its reader ignores, so the second reading
// gives every node the node-list default; apart from the pattern lines the
// second writing equals the first, and the third the second entirely.
#include "GmlReader.h"
#include "GmlWriter.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

struct ReadResult {
    bool read;
    GmlError error;
    std::string written;
};

ReadResult readAndWrite(const std::string& text) {
    ogdf::Graph G;
    ogdf::GraphAttributes GA(G, gridweaverAttributeFlags());
    GA.directed() = true;
    GmlTexts texts(G);
    std::istringstream in(text);
    ReadResult result{false, GmlError(), ""};
    result.read = readGML(G, GA, texts, in, result.error);
    if (result.read) {
        std::ostringstream out;
        writeGML(GA, texts, out);
        result.written = out.str();
    }
    return result;
}

std::string withoutPatternLines(const std::string& text) {
    std::istringstream lines(text);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("pattern \"", 0) != 0) {
            kept += line + "\n";
        }
    }
    return kept;
}

[[noreturn]] void fail(const char* fault, const std::string& text) {
    std::fprintf(stderr, "gml fuzzer: %s\n--- text:\n%s\n---\n", fault, text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const ReadResult first = readAndWrite(input);
    if (!first.read) {
        if (first.error.message.empty() || first.error.line < 1) {
            fail("an unreadable input gives no error text or no line", input);
        }
        return 0;
    }
    const ReadResult second = readAndWrite(first.written);
    if (!second.read) {
        fail(("the written text does not read: " + second.error.message).c_str(), first.written);
    }
    if (withoutPatternLines(second.written) != withoutPatternLines(first.written)) {
        fail("the written text, read and written again, changes", first.written);
    }
    const ReadResult third = readAndWrite(second.written);
    if (!third.read || third.written != second.written) {
        fail("the text written a second time, read and written again, changes", second.written);
    }
    return 0;
}
