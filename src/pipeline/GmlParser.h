#pragma once

#include "GmlError.h"
#include "GmlTokenizer.h"
#include "GmlTree.h"

#include <string_view>
#include <vector>

// Reads a GML text into a key-value tree. The lists still open are kept on a
// stack of their own, so no depth of nesting can exhaust the call stack.
class GmlParser {
public:
    explicit GmlParser(std::string_view input) : input(input), tokenizer(input) {}

    // Returns false and fills error at the first lexical or syntax error.
    bool parse(GmlTree& tree, GmlError& error);

    // The number of the input's last line (0 for an empty input).
    int lastLine() const { return tokenizer.lastLine(); }

private:
    bool readValue(const GmlToken& key, GmlTree& tree, GmlError& error);
    static bool fail(GmlError& error, std::string_view message, int line);

    std::string_view input;
    GmlTokenizer tokenizer;
    std::vector<std::size_t> openLists; // the tree's places of the lists still open
};
