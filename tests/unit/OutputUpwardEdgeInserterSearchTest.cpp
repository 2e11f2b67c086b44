#include "OutputUpwardEdgeInserter.h"
#include "UpwardTestGraphs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace ogdf;
using upwardtest::DrawnGraph;
using PathSearch = OutputUpwardEdgeInserter::PathSearch;

// The edges a path crosses, in crossing order: a drawn edge by its name, an
// edge that augmentation added by the node it leaves.
std::vector<std::string> crossedEdges(const DrawnGraph& drawn, const UpwardPlanRep& R,
                                      const SList<adjEntry>& path) {
    std::map<edge, std::string> names;
    for (const auto& [name, e] : drawn.edge) {
        names[e] = name;
    }
    std::map<node, std::string> nodeNames;
    for (const auto& [name, v] : drawn.node) {
        nodeNames[v] = name;
    }
    std::vector<std::string> crossed;
    for (auto it = path.begin().succ(); it.valid() && it.succ().valid(); ++it) {
        const edge e = (*it)->theEdge();
        crossed.push_back(R.original(e) != nullptr
                              ? names[R.original(e)]
                              : "sink arc of " + nodeNames[R.original(e->source())]);
    }
    return crossed;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

struct SearchResult {
    bool found;
    std::vector<std::string> crossed;
};

// The path search for the edge named insert on the drawing without it, every
// drawn edge at cost 1 unless costs says otherwise.
SearchResult search(const DrawnGraph& drawn, const std::string& insert,
                    const std::map<std::string, int>& costs, PathSearch mode) {
    const auto R = upwardtest::representation(drawn, {insert}, "src");
    EdgeArray<int> cost(drawn.G, 1);
    for (const auto& [name, c] : costs) {
        cost[drawn[name]] = c;
    }
    List<edge> pending;
    SList<adjEntry> path;
    OutputUpwardEdgeInserter inserter;
    const bool found = inserter.getPath(*R, pending, cost, drawn[insert], path, mode);
    return {found, crossedEdges(drawn, *R, path)};
}

// s = a has three start entries: a-e, whose right face is a-b-c-e, then a's
// entry of src-a and a-b, both on the external face. b-c lies on a-b-c-e and
// on the external face at a-b, so the first and the last start entry reach
// it, and the last one's entries stay: the search crosses b-c only into
// a-b-c-e, from where d costs more than across e's sink arc (cost 0). Across
// b-c the other way, onto the external face, and on across f's sink arc, d
// would cost -1; the search crosses e's sink arc alone.
TEST(OutputUpwardEdgeInserterSearch, AnEdgeOnTwoStartFacesIsEnteredFromTheLaterOne) {
    const DrawnGraph drawn({{"src", 0, -1},
                            {"a", 0, 0},
                            {"b", -1, 2},
                            {"c", -1, 3},
                            {"d", 0, 4},
                            {"e", 2, 5},
                            {"f", -1, 6}},
                           {"src-a", "a-b", "a-e", "b-c", "c-d", "c-e", "c-f", "a-d"});
    for (PathSearch mode : {PathSearch::Free, PathSearch::Constrained}) {
        const SearchResult result = search(drawn, "a-d", {{"b-c", -1}, {"c-e", 2}}, mode);
        ASSERT_TRUE(result.found);
        EXPECT_EQ(result.crossed, std::vector<std::string>{"sink arc of e"})
            << "crossed " << joined(result.crossed)
            << ": b-c keeps the entries of the last start entry that reaches it";
    }
}

// c lies below b, e on the other side of a-g. The search crosses b-g into the
// face b-d-g, then d's sink arc into the face a-d-g, which locks a-d behind
// that entry. The way across b-d into a-b-d and on across a-d (cost -2) is
// cheaper but would improve the locked a-d; the path crosses b-g, d's sink arc
// and a-g.
TEST(OutputUpwardEdgeInserterSearch, TheHeapSearchDoesNotImproveALockedEdge) {
    const DrawnGraph drawn(
        {{"src", 0, -1},
         {"a", 0, 0},
         {"b", 2, 2},
         {"c", 3, 3},
         {"d", 0, 4},
         {"e", -2, 5},
         {"g", -1, 7}},
        {"src-a", "a-b", "a-d", "a-e", "a-g", "b-c", "b-d", "b-g", "e-g", "c-e"});
    const SearchResult result = search(drawn, "c-e", {{"a-d", -2}, {"a-g", 3}}, PathSearch::Free);
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.crossed, (std::vector<std::string>{"b-g", "sink arc of d", "a-g"}))
        << "crossed " << joined(result.crossed) << ": a-d is locked once a-d-g is entered";
}

// b-c and x-y close the cycle b-c-x-y together, each alone does not. In the
// first pass each one's whole-path test counts the other as pending: the
// first sees the second behind it, the second sees the first deferred before
// it. So neither goes in, and then the first in the list is forced in. Had
// the second gone in during the pass, the first could not have followed
// without closing the cycle.
TEST(OutputUpwardEdgeInserterPasses, DeferredEdgesArePendingForTheEdgesBehindThem) {
    const DrawnGraph drawn({{"src", 0, -1},
                            {"a", 0, 0},
                            {"y", -2, 1},
                            {"b", -2, 2},
                            {"c", 2, 1},
                            {"x", 2, 2},
                            {"d", 0, 3}},
                           {"src-a", "a-y", "y-b", "a-c", "c-x", "b-d", "x-d", "b-c", "x-y"});
    const struct {
        const char* first;
        const char* second;
    } orders[] = {{"b-c", "x-y"}, {"x-y", "b-c"}};
    for (const auto& order : orders) {
        const auto R = upwardtest::representation(drawn, {order.first, order.second}, "src");
        EdgeArray<int> cost(drawn.G, 1);
        List<edge> edges;
        edges.pushBack(drawn[order.first]);
        edges.pushBack(drawn[order.second]);
        OutputUpwardEdgeInserter inserter;
        inserter.call(*R, cost, edges);
        EXPECT_FALSE(R->chain(drawn[order.first]).empty())
            << order.second << " went in before " << order.first
            << ": its whole-path test left out the deferred " << order.first;
    }
}

} // namespace
