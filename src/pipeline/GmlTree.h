#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The keys the reader looks for; every other key is Other.
enum class GmlKey : unsigned char {
    Other,
    graph,
    directed,
    node,
    edge,
    id,
    label,
    graphics,
    x,
    y,
    w,
    h,
    type,
    fill,
    line,
    pattern,
    stipple,
    lineWidth,
    source,
    target,
    Line,
    point
};

GmlKey gmlKeyOf(std::string_view key);

enum class GmlValueKind : unsigned char { Integer, Real, String, List };

// One key-value pair. The tree keeps all pairs in input order, each list
// directly followed by the pairs inside it; a list's count is the number of
// those pairs (nested ones included). A string's text stands in the tree's
// text buffer from first on, count characters long.
struct GmlPair {
    GmlKey key = GmlKey::Other;
    GmlValueKind kind = GmlValueKind::Integer;
    int line = 0; // input line of the key
    union {
        int integer;
        double real;
        std::size_t first;
    };
    std::size_t count = 0;

    GmlPair() : first(0) {}
    bool is(GmlKey k, GmlValueKind v) const { return key == k && kind == v; }
    // The pair after this one and everything inside it.
    const GmlPair* next() const { return this + 1 + (kind == GmlValueKind::List ? count : 0); }
};

// The pairs of one list, in input order, without the pairs nested deeper.
class GmlPairRange {
public:
    class Iterator {
    public:
        explicit Iterator(const GmlPair* pair) : pair(pair) {}
        const GmlPair& operator*() const { return *pair; }
        Iterator& operator++() {
            pair = pair->next();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return pair != other.pair; }

    private:
        const GmlPair* pair;
    };

    GmlPairRange(const GmlPair* begin, const GmlPair* end) : first(begin), last(end) {}
    Iterator begin() const { return Iterator(first); }
    Iterator end() const { return Iterator(last); }

private:
    const GmlPair* first;
    const GmlPair* last;
};

// A GML text as a tree of key-value pairs, the texts of all strings in one
// buffer.
class GmlTree {
public:
    GmlPairRange topLevel() const {
        return GmlPairRange(pairs.data(), pairs.data() + pairs.size());
    }
    GmlPairRange pairsOf(const GmlPair& list) const {
        return GmlPairRange(&list + 1, &list + 1 + list.count);
    }
    std::string_view textOf(const GmlPair& string) const {
        return std::string_view(texts).substr(string.first, string.count);
    }

    // Building, in input order: a list is added when it opens and closed
    // after its last pair.
    void reserve(std::size_t pairCount) { pairs.reserve(pairCount); }
    std::size_t add(const GmlPair& pair);
    void closeList(std::size_t list) { pairs[list].count = pairs.size() - list - 1; }
    std::size_t addText(std::string_view text);

private:
    std::vector<GmlPair> pairs;
    std::string texts;
};
