/*
 * Reads the whole stream, parses it into a tree and has the first top-level graph list built into
 * G. Each step runs only if the one before it succeeded. The input text and the tree are local to
 * readGML, and the parser works on a view of the text, which must therefore outlive it.
 */
#include "GmlReader.h"

#include "GmlGraphBuilder.h"
#include "GmlParser.h"
#include "GmlTree.h"

#include <string>

namespace {

// The whole input in one piece; false if the stream failed other than by
// reaching its end.
bool readAll(std::istream& in, std::string& text) {
    const std::size_t chunk = 1 << 16;
    std::size_t size = 0;
    for (;;) {
        // Grows by one chunk for each read and is cut back at the end: 70000 bytes arrive as 65536
        // and 4464, and the short second read ends the loop.
        text.resize(size + chunk);
        in.read(&text[size], chunk);
        size += static_cast<std::size_t>(in.gcount());
        if (!in) {
            break;
        }
    }
    text.resize(size);
    return !in.bad();
}

// The kind is left unchecked, so that readGML can report the line of a graph key whose value is no
// list.
const GmlPair* findGraphPair(const GmlTree& tree) {
    for (const GmlPair& pair : tree.topLevel()) {
        if (pair.key == GmlKey::graph) {
            return &pair;
        }
    }
    return nullptr;
}

bool fail(GmlError& error, const char* message, int line) {
    error.message = message;
    error.line = line;
    return false;
}

} // namespace

bool readGML(ogdf::Graph& G, ogdf::GraphAttributes& GA, GmlTexts& texts, std::istream& in,
             GmlError& error) {
    G.clear();
    std::string input;
    if (!readAll(in, input)) {
        return fail(error, "input could not be read", 1);
    }
    GmlTree tree;
    GmlParser parser(input);
    if (!parser.parse(tree, error)) {
        return false;
    }
    const GmlPair* graph = findGraphPair(tree);
    if (graph == nullptr || graph->kind != GmlValueKind::List) {
        const int lastLine = parser.lastLine();
        return fail(error, "graph list expected",
                    graph != nullptr ? graph->line
                    : lastLine > 0   ? lastLine
                                     : 1);
    }
    return GmlGraphBuilder(tree, G, GA, texts).build(*graph, error);
}
