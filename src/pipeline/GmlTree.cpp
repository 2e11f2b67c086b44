/*
 * Turns key texts into GmlKey values and builds the flat pair list with its shared text buffer.
 * For a list, the caller keeps the index add() returns, adds the inner pairs and passes that index
 * to closeList().
 */
#include "GmlTree.h"

#include <utility>

namespace {

const std::pair<std::string_view, GmlKey> knownKeys[] = {
    {"graph", GmlKey::graph},
    {"directed", GmlKey::directed},
    {"node", GmlKey::node},
    {"edge", GmlKey::edge},
    {"id", GmlKey::id},
    {"label", GmlKey::label},
    {"graphics", GmlKey::graphics},
    {"x", GmlKey::x},
    {"y", GmlKey::y},
    {"w", GmlKey::w},
    {"h", GmlKey::h},
    {"type", GmlKey::type},
    {"fill", GmlKey::fill},
    {"line", GmlKey::line},
    {"pattern", GmlKey::pattern},
    {"stipple", GmlKey::stipple},
    {"lineWidth", GmlKey::lineWidth},
    {"source", GmlKey::source},
    {"target", GmlKey::target},
    {"Line", GmlKey::Line},
    {"point", GmlKey::point},
};

} // namespace

GmlKey gmlKeyOf(std::string_view key) {
    if (key.empty()) {
        return GmlKey::Other;
    }
    // Case matters: "line" and "Line" are different keys.
    for (const auto& known : knownKeys) {
        if (known.first[0] == key[0] && known.first == key) {
            return known.second;
        }
    }
    return GmlKey::Other;
}

std::size_t GmlTree::add(const GmlPair& pair) {
    pairs.push_back(pair);
    return pairs.size() - 1;
}

// Returns an offset, which stays valid when the buffer grows: with "ab" stored, adding "cde"
// returns 2.
std::size_t GmlTree::addText(std::string_view text) {
    const std::size_t first = texts.size();
    texts.append(text);
    return first;
}
