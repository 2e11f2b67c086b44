#include "OutputUpwardEdgeInserter.h"
#include "UpwardTestGraphs.h"

#include <ogdf/upward/UpwardPlanarity.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace ogdf;
using upwardtest::DrawnGraph;

// a above b, c and x; d below them; the edges left out are inserted or
// pending in the tests. extraEdges go in last.
DrawnGraph diamond(const std::vector<std::string>& extraEdges = {}) {
    std::vector<std::string> edges = {"src-a", "a-b", "a-c", "b-d", "c-d", "a-x",
                                      "x-d",   "b-c", "c-x", "d-b", "d-a"};
    edges.insert(edges.end(), extraEdges.begin(), extraEdges.end());
    return DrawnGraph(
        {{"src", 0, -1}, {"a", 0, 0}, {"b", -1, 1}, {"c", 1, 1}, {"x", 2, 1.5}, {"d", 0, 2}},
        edges);
}
const std::vector<std::string> diamondLeftOut = {"b-c", "c-x", "d-b", "d-a"};

// t sits between u and v inside two paths u-x-v and u-y-v; s lies left of
// that region, and a wall a-w1-z closes the drawing on the right. A path from
// s to t crosses either one edge of the left path or the edge a-u (or the
// wall) and then one edge of the right path. extraEdges go in after u-x.
DrawnGraph walls(const std::vector<std::string>& extraEdges = {}) {
    std::vector<std::string> edges = {"src-a", "a-s", "s-z", "a-w1", "w1-z", "a-u", "u-x"};
    edges.insert(edges.end(), extraEdges.begin(), extraEdges.end());
    // s-t belongs to the drawn graph so that tests can name it, but they leave it out of the
    // representation. The edges at t split the region between the two paths in half, and t borders
    // both halves, so reaching either one is enough.
    for (const char* edge : {"x-v", "u-y", "y-v", "v-z", "u-t", "t-v", "s-t"}) {
        edges.emplace_back(edge);
    }
    return DrawnGraph({{"src", 0, -1},
                       {"a", 0, 0},
                       {"s", -3, 2},
                       {"z", 0, 4},
                       {"w1", 3, 2},
                       {"u", 0, 1},
                       {"x", -1, 2},
                       {"y", 1, 2},
                       {"v", 0, 3},
                       {"t", 0, 2}},
                      edges);
}

// walls() with the left path's upper edge doubled: u-x and u-x#2 bound a face
// of their own, which a path from s across the pair has to pass through.
DrawnGraph doubledWall() {
    return walls({"u-x#2"});
}

List<edge> edgeList(const DrawnGraph& drawn, const std::vector<std::string>& names) {
    List<edge> edges;
    for (const std::string& name : names) {
        edges.pushBack(drawn[name]);
    }
    return edges;
}

std::set<std::string> lockedOriginals(const DrawnGraph& drawn, const UpwardPlanRep& R,
                                      const EdgeArray<bool>& locked) {
    std::set<std::string> names;
    for (const auto& [name, e] : drawn.edge) {
        // An input edge left out of R has no copy and must be skipped before locked is read, which
        // is indexed by edges of R. Edges that exist only in R are not reported, as the loop runs
        // over input edges.
        if (R.copy(e) != nullptr && locked[R.copy(e)]) {
            names.insert(name);
        }
    }
    return names;
}

// markDown goes against the edge direction and flags the edges on paths that end at the start;
// markUp goes along it and flags those on paths that leave the start. From b in the middle of the
// chain, the first gives a-b and the second b-c.
TEST(OutputUpwardEdgeInserter, MarkUpAndMarkDownFollowDirectedPaths) {
    const DrawnGraph chain({{"a", 0, 0}, {"b", 0, 1}, {"c", 0, 2}}, {"a-b", "b-c"});
    const struct {
        const char* start;
        bool down;
        std::set<std::string> flagged;
    } cases[] = {
        {"c", true, {"a-b", "b-c"}},  {"a", true, {}},  {"b", true, {"a-b"}},
        {"a", false, {"a-b", "b-c"}}, {"c", false, {}}, {"b", false, {"b-c"}},
    };
    OutputUpwardEdgeInserter inserter;
    for (const auto& c : cases) {
        EdgeArray<bool> flags(chain.G, false);
        if (c.down) {
            inserter.markDown(chain.G, chain.node.at(c.start), flags);
        } else {
            inserter.markUp(chain.G, chain.node.at(c.start), flags);
        }
        std::set<std::string> flagged;
        for (const auto& [name, e] : chain.edge) {
            if (flags[e]) {
                flagged.insert(name);
            }
        }
        EXPECT_EQ(flagged, c.flagged) << c.start << (c.down ? " down" : " up");
    }
}

TEST(OutputUpwardEdgeInserter, MarkingReturnsToTheStartOverACycle) {
    const DrawnGraph cycle({{"a", 0, 0}, {"b", 0, 1}, {"c", 1, 1}}, {"a-b", "b-c", "c-a"});
    OutputUpwardEdgeInserter inserter;
    EdgeArray<bool> flags(cycle.G, false);
    // c-a leads back to a, where the marking began: it has to be flagged like the others, yet the
    // walk must not go round again.
    inserter.markUp(cycle.G, cycle.node.at("a"), flags);
    for (edge e : cycle.G.edges) {
        EXPECT_TRUE(flags[e]);
    }
}

TEST(OutputUpwardEdgeInserter, StaticLockCountsPendingEdgesAsEdges) {
    const DrawnGraph drawn = diamond();
    const auto R = upwardtest::representation(drawn, diamondLeftOut, "src");
    // For b-c, an edge is locked if it lies on a path into b or on a path out of c, because a
    // crossing there would close a cycle. With nothing pending these are src-a and a-b on the one
    // side and c-d on the other. A pending c-x extends the paths from c by x-d. A pending d-a or
    // d-b joins d to a or b, so that all seven input edges present lie on such paths.
    const struct {
        std::vector<std::string> pending;
        std::set<std::string> locked;
    } cases[] = {
        {{}, {"src-a", "a-b", "c-d"}},
        {{"c-x"}, {"src-a", "a-b", "c-d", "x-d"}},
        {{"d-a"}, {"src-a", "a-b", "c-d", "a-x", "x-d", "a-c", "b-d"}},
        {{"d-b"}, {"src-a", "a-b", "c-d", "a-x", "x-d", "a-c", "b-d"}},
    };
    OutputUpwardEdgeInserter inserter;
    for (const auto& c : cases) {
        EdgeArray<bool> locked(*R, false);
        inserter.staticLock(*R, locked, edgeList(drawn, c.pending), drawn["b-c"]);
        EXPECT_EQ(lockedOriginals(drawn, *R, locked), c.locked) << c.pending.size();
    }
}

// Every face of two representations, entered through each of its entries.
TEST(OutputUpwardEdgeInserter, FeasibleEdgesLocksBehindTheEntryOnlyWhenUnconstrained) {
    // The representations refer to these graphs as their originals, so the graphs are declared
    // first and destroyed last.
    const DrawnGraph drawnDiamond = diamond();
    const DrawnGraph drawnWalls = walls();
    const DrawnGraph drawnDoubledWall = doubledWall();
    const std::unique_ptr<UpwardPlanRep> representations[] = {
        upwardtest::representation(drawnDiamond, diamondLeftOut, "src"),
        upwardtest::representation(drawnWalls, {"s-t"}, "src"),
        upwardtest::representation(drawnDoubledWall, {"s-t"}, "src"),
    };
    OutputUpwardEdgeInserter inserter;
    for (const auto& R : representations) {
        const CombinatorialEmbedding& Gamma = R->getEmbedding();
        for (face f : Gamma.faces) {
            for (adjEntry a : f->entries) {
                for (bool constrained : {true, false}) {
                    EdgeArray<bool> locked(*R, false);
                    List<adjEntry> candidates;
                    inserter.feasibleEdges(*R, f, a, locked, candidates, constrained);
                    int lockCount = 0;
                    for (edge e : R->edges) {
                        lockCount += locked[e] ? 1 : 0;
                    }
                    EXPECT_LT(candidates.size(), f->size());
                    for (adjEntry c : candidates) {
                        // A candidate is the far side of an edge of f: its twin belongs to f, and
                        // the candidate itself to the face reached by crossing. The twin of a
                        // would lead straight back over the edge just crossed.
                        EXPECT_NE(c, a->twin());
                        EXPECT_EQ(Gamma.rightFace(c->twin()), f);
                    }
                    if (constrained) {
                        EXPECT_EQ(lockCount, 0);
                        continue;
                    }
                    EXPECT_TRUE(locked[a->theEdge()]);
                    // True when both edges of f that meet at the node of a leave it, which makes
                    // this node a source of the face. No edge of f then lies behind the entry, so
                    // the entry edge is the only one locked. The external face is exempt from this
                    // exact count.
                    const bool leavesFaceSource =
                        a->theEdge()->source() == a->theNode() &&
                        a->faceCyclePred()->theEdge()->source() == a->theNode();
                    if (f != Gamma.externalFace() && leavesFaceSource) {
                        EXPECT_EQ(lockCount, 1);
                    }
                }
            }
        }
    }
}

// Two entries of s and t on one face: a path without crossings.
SList<adjEntry> directPath(const UpwardPlanRep& R, node s, node t) {
    const CombinatorialEmbedding& Gamma = R.getEmbedding();
    // The first pair of entries with the same right face is taken. If s and t share no face the
    // path stays empty, so the caller asserts a length of 2 before using it.
    for (adjEntry first : s->adjEntries) {
        for (adjEntry last : t->adjEntries) {
            if (Gamma.rightFace(first) == Gamma.rightFace(last)) {
                SList<adjEntry> path;
                path.pushBack(first);
                path.pushBack(last);
                return path;
            }
        }
    }
    return {};
}

TEST(OutputUpwardEdgeInserter, WholePathWithoutCrossingsFailsOnPathsFromTargetToSource) {
    const DrawnGraph drawn = diamond();
    const auto R = upwardtest::representation(drawn, diamondLeftOut, "src");
    // A path is infeasible if the present and pending edges lead from the target of the inserted
    // edge to its source. For b-c with d-b pending that is c, d, b; for d-a it is a, b, d with
    // nothing pending; for c-x with d-a it is x, d, a, c. A pending b-c gives no way from x to c,
    // so c-x stays feasible.
    const struct {
        const char* insert;
        std::vector<std::string> pending;
        bool feasible;
    } cases[] = {
        {"b-c", {}, true},  {"b-c", {"c-x"}, true}, {"b-c", {"d-b"}, false},
        {"d-a", {}, false}, {"c-x", {"b-c"}, true}, {"c-x", {"d-a"}, false},
    };
    OutputUpwardEdgeInserter inserter;
    for (const auto& c : cases) {
        const edge e = drawn[c.insert];
        SList<adjEntry> path = directPath(*R, R->copy(e->source()), R->copy(e->target()));
        ASSERT_EQ(path.size(), 2);
        List<edge> pending = edgeList(drawn, c.pending);
        EXPECT_EQ(inserter.isConstraintFeasible(*R, pending, e, path), c.feasible)
            << c.insert << " with " << c.pending.size() << " pending";
    }
}

TEST(OutputUpwardEdgeInserter, PartialPathFailsOnAnEdgeOnAPathFromTheTarget) {
    const DrawnGraph drawn = diamond();
    const auto R = upwardtest::representation(drawn, diamondLeftOut, "src");
    // c-d leaves the target of b-c, so a crossing on it would come both before and after c. It
    // fails as the next edge in the first row and as an edge already crossed in the third. a-x,
    // a-c and x-d cannot be reached from c.
    const struct {
        const char* crossedFirst;
        const char* next;
        bool feasible;
    } cases[] = {
        {"a-x", "c-d", false},
        {"a-x", "x-d", true},
        {"c-d", "x-d", false},
        {"a-c", "x-d", true},
    };
    const edge e = drawn["b-c"];
    OutputUpwardEdgeInserter inserter;
    for (const auto& c : cases) {
        EdgeArray<adjEntry> predecessor(*R, nullptr);
        const adjEntry last = R->copy(drawn[c.crossedFirst])->adjSource();
        // Only the edge of last has a predecessor, an entry at b, so the path so far is that entry
        // followed by last.
        predecessor[last->theEdge()] = R->copy(e->source())->firstAdj();
        const adjEntry next = R->copy(drawn[c.next])->adjTarget();
        EXPECT_EQ(inserter.isConstraintFeasible(*R, List<edge>(), e, last, next, predecessor),
                  c.feasible)
            << c.crossedFirst << " then " << c.next;
    }
}

TEST(OutputUpwardEdgeInserter, TargetOnAStartFaceGivesATwoEntryPath) {
    const DrawnGraph drawn = diamond();
    for (bool constrained : {false, true}) {
        // b and c both border the face a, b, d, c, so either mode must find a path that crosses
        // nothing and has just its two end entries.
        const auto R = upwardtest::representation(drawn, diamondLeftOut, "src");
        OutputUpwardEdgeInserter inserter;
        EdgeArray<int> cost(drawn.G, 1);
        List<edge> pending;
        SList<adjEntry> path;
        const auto mode = constrained ? OutputUpwardEdgeInserter::PathSearch::Constrained
                                      : OutputUpwardEdgeInserter::PathSearch::Free;
        ASSERT_TRUE(inserter.getPath(*R, pending, cost, drawn["b-c"], path, mode));
        ASSERT_EQ(path.size(), 2);
        EXPECT_EQ(path.front()->theNode(), R->copy(drawn.node.at("b")));
        EXPECT_EQ(path.back()->theNode(), R->copy(drawn.node.at("c")));
        EXPECT_EQ(R->getEmbedding().rightFace(path.front()),
                  R->getEmbedding().rightFace(path.back()));

        inserter.call(*R, cost, edgeList(drawn, {"b-c"}));
        EXPECT_EQ(R->numberOfCrossings(), 0);
        EXPECT_EQ(R->chain(drawn["b-c"]).size(), 1);
    }
}

// A second edge beside an existing one between the same nodes goes in without
// crossings, on whichever side of it the search finds first.
TEST(OutputUpwardEdgeInserter, ParallelEdgesGoInBesideTheirTwins) {
    const std::vector<std::string> parallel = {"a-b#2",   "a-d#2", "b-d#2",
                                               "src-a#2", "c-d#2", "a-c#2"};
    for (const std::string& name : parallel) {
        const DrawnGraph drawn(
            {{"src", 0, -1}, {"a", 0, 0}, {"b", -1, 1}, {"c", 1, 1}, {"d", 0, 2}},
            {"src-a", "a-b", "a-c", "b-d", "c-d", "a-d", "a-b#2", "b-d#2", "a-d#2", "src-a#2",
             "c-d#2", "a-c#2"});
        // All six second edges are left out but only the named one is inserted, so each position
        // is tested on its own.
        const auto R = upwardtest::representation(drawn, parallel, "src");
        OutputUpwardEdgeInserter inserter;
        EdgeArray<int> cost(drawn.G, 1);
        inserter.call(*R, cost, edgeList(drawn, {name}));
        EXPECT_EQ(R->chain(drawn[name]).size(), 1) << name;
        EXPECT_EQ(R->numberOfCrossings(), 0) << name;
        SList<face> externalFaces;
        // A zero crossing count alone would not show that the new edge sits at a place in the
        // embedding that keeps it upward.
        EXPECT_TRUE(
            UpwardPlanarity::isUpwardPlanar_singleSource_embedded(R->getEmbedding(), externalFaces))
            << name;
    }
}

// The first crossing costs what the crossed edge costs: with the left path
// at cost left and every other edge at cost w, s reaches t across one left
// edge or across two others, whichever is cheaper. The search takes a
// negative cost as 1, while the crossing counter adds the cost as given.
TEST(OutputUpwardEdgeInserter, PathLengthIsTheSumOfAllCrossingCosts) {
    const DrawnGraph drawn = walls();
    const struct {
        int left;
        int w;
        bool forbidLeft;
        int crossings;
        int counter;
    } cases[] = {
        {1, 1, false, 1, 1},   {7, 7, false, 1, 7},   {100, 1, false, 2, 2}, {5, 3, false, 1, 5},
        {7, 3, false, 2, 6},   {1, 1, true, 2, 2},    {0, 4, false, 1, 0},   {1, -1, false, 1, 1},
        {-5, 1, false, 1, -5}, {3, -1, false, 2, -2},
    };
    for (const auto& c : cases) {
        EdgeArray<int> cost(drawn.G, c.w);
        EdgeArray<bool> forbidden(drawn.G, false);
        for (const char* name : {"u-x", "x-v"}) {
            cost[drawn[name]] = c.left;
            forbidden[drawn[name]] = c.forbidLeft;
        }
        const auto R = upwardtest::representation(drawn, {"s-t"}, "src");
        OutputUpwardEdgeInserter inserter;
        inserter.call(*R, cost, forbidden, edgeList(drawn, {"s-t"}));
        EXPECT_EQ(R->chain(drawn["s-t"]).size(), c.crossings + 1) << c.left << " " << c.w;
        EXPECT_EQ(R->numberOfCrossings(), c.counter) << c.left << " " << c.w;
    }
}

// The cheap way from s to t leads across both parallel edges and so through
// the face between them; every other way crosses an edge of cost 100.
TEST(OutputUpwardEdgeInserter, PathsPassThroughTheFaceBetweenParallelEdges) {
    const DrawnGraph drawn = doubledWall();
    EdgeArray<int> cost(drawn.G, 100);
    for (const char* name : {"u-x", "u-x#2"}) {
        cost[drawn[name]] = 1;
    }
    const auto R = upwardtest::representation(drawn, {"s-t"}, "src");
    const CombinatorialEmbedding& Gamma = R->getEmbedding();
    // Makes sure that the drawing has the face of two edges at all; otherwise the counts below
    // would not prove a path through it.
    ASSERT_EQ(Gamma.rightFace(R->copy(drawn["u-x"])->adjSource())->size(), 2);
    OutputUpwardEdgeInserter inserter;
    inserter.call(*R, cost, edgeList(drawn, {"s-t"}));
    EXPECT_EQ(R->chain(drawn["s-t"]).size(), 3);
    EXPECT_EQ(R->numberOfCrossings(), 2);
    SList<face> externalFaces;
    EXPECT_TRUE(
        UpwardPlanarity::isUpwardPlanar_singleSource_embedded(R->getEmbedding(), externalFaces));
}

TEST(OutputUpwardEdgeInserter, AugmentsOnlyWhenThereIsSomethingToInsert) {
    const DrawnGraph drawn = diamond();
    for (bool empty : {true, false}) {
        // Built directly from a copy without the left-out edges, so R is not augmented when call
        // starts. An empty list must leave it that way and add no edge.
        GraphCopy GC(drawn.G);
        for (const std::string& e : diamondLeftOut) {
            GC.delEdge(GC.copy(drawn[e]));
        }
        UpwardPlanRep R(GC, GC.copy(drawn.node.at("src"))->firstAdj());
        const int edgesBefore = R.numberOfEdges();
        OutputUpwardEdgeInserter inserter;
        inserter.call(R, edgeList(drawn, empty ? std::vector<std::string>{}
                                               : std::vector<std::string>{"b-c"}));
        EXPECT_EQ(R.augmented(), !empty);
        if (empty) {
            EXPECT_EQ(R.numberOfEdges(), edgesBefore);
        } else {
            EXPECT_FALSE(R.chain(drawn["b-c"]).empty());
        }
    }
}

// Each fallback of the forced insertion finds a path for b -> a along the
// edge a -> b, which would close a cycle, and must refuse it; b -> c it
// takes.
TEST(OutputUpwardEdgeInserter, FallbacksRefusePathsThatCloseACycle) {
    using Search = OutputUpwardEdgeInserter::PathSearch;
    const DrawnGraph drawn = diamond({"b-a"});
    std::vector<std::string> leftOut = diamondLeftOut;
    leftOut.emplace_back("b-a");
    const struct {
        Search fallback;
        const char* insert;
        bool taken;
    } cases[] = {
        {Search::Free, "b-a", false},
        {Search::AnyDirection, "b-a", false},
        {Search::Free, "b-c", true},
        {Search::AnyDirection, "b-c", true},
    };
    OutputUpwardEdgeInserter inserter;
    for (const auto& c : cases) {
        const auto R = upwardtest::representation(drawn, leftOut, "src");
        EdgeArray<int> cost(drawn.G, 1);
        List<edge> pending;
        const edge e = drawn[c.insert];
        const char* name = c.fallback == Search::Free ? "free" : "any direction";
        SList<adjEntry> path;
        ASSERT_TRUE(inserter.getPath(*R, pending, cost, e, path, c.fallback))
            << "the " << name << " search finds a path for " << c.insert;
        EXPECT_EQ(inserter.fallbackPath(*R, pending, cost, e, path, c.fallback), c.taken)
            << "the " << name << " fallback for " << c.insert;
        EXPECT_EQ(path.empty(), !c.taken) << name << " " << c.insert;
    }
}

// Pending edges that close cycles make every pass insert nothing: the first
// remaining edge then goes in along a constrained path. An edge whose target
// lies above its source has no path at all; the call still ends.
TEST(OutputUpwardEdgeInserter, ForcedInsertionsEndAlsoWhenEdgesCloseCycles) {
    const DrawnGraph drawn = diamond();
    const auto R = upwardtest::representation(drawn, diamondLeftOut, "src");
    OutputUpwardEdgeInserter inserter;
    EdgeArray<int> cost(drawn.G, 1);
    // As the whole-path test shows, b-c is infeasible while d-b is pending, and c-x while d-a is,
    // so neither can go in before the edges that block them are set aside.
    inserter.call(*R, cost, edgeList(drawn, diamondLeftOut));
    for (const char* name : {"b-c", "c-x"}) {
        EXPECT_FALSE(R->chain(drawn[name]).empty()) << name;
    }
    // The representation leads from b and from a down to d, so an edge from d back up would close
    // a cycle. It is left without a chain.
    for (const char* name : {"d-b", "d-a"}) {
        EXPECT_TRUE(R->chain(drawn[name]).empty()) << name;
    }
}

} // namespace
