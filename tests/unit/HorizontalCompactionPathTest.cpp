#include "CompactionPathSearch.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// A hand-made graph for the search: nodes with a start and an end, each with
// its steps in the order of preference.
class HandMadeGraph {
public:
    using Node = int;
    static constexpr Node noNode = -1;

    explicit HandMadeGraph(double sourceDepth) {
        source = addGap(sourceDepth, sourceDepth);
        sink = addGap(infinity, infinity);
    }

    Node addGap(double startY, double endY) {
        gaps.push_back({startY, endY, {}});
        return static_cast<Node>(gaps.size()) - 1;
    }
    void addStep(Node from, Node to) { gaps[static_cast<std::size_t>(from)].steps.push_back(to); }

    void appendSteps(Node v, std::vector<Node>& steps) const {
        steps.insert(steps.end(), at(v).steps.begin(), at(v).steps.end());
    }
    Node resolve(Node step) const { return step; }
    double startY(Node v) const { return at(v).startY; }
    double endY(Node v) const { return at(v).endY; }
    int numberOfNodes() const { return static_cast<int>(gaps.size()); }
    int nodeBound() const { return numberOfNodes(); }

    std::vector<Node> search() {
        std::vector<Node> path{sink};
        found = CompactionPathSearch<HandMadeGraph>(*this).findCompactionPath(source, sink, path);
        return path;
    }

    static constexpr double infinity = std::numeric_limits<double>::infinity();
    Node source;
    Node sink;
    bool found = false;

private:
    struct Gap {
        double startY;
        double endY;
        std::vector<Node> steps;
    };
    const Gap& at(Node v) const { return gaps[static_cast<std::size_t>(v)]; }

    std::vector<Gap> gaps;
};

using Node = HandMadeGraph::Node;

// The source steps to each candidate gap in the order given; the candidates
// that reach the sink step to it. The path must go through the expected
// candidate.
TEST(HorizontalCompactionPath, CandidateChoice) {
    struct Candidate {
        double startY;
        double endY;
        bool reachesSink = true;
    };
    const struct {
        const char* name;
        double depth;
        std::vector<Candidate> candidates;
        int chosen;
    } cases[] = {
        {"the first preferred step", -50, {{0, 100}, {0, 100}}, 0},
        {"a gap wholly above the depth is passed over", 60, {{0, 50}, {0, 100}}, 1},
        {"a gap ending at the depth may be entered", 50, {{0, 50}, {0, 100}}, 0},
        {"a dead end is left again", -50, {{0, 100, false}, {0, 100}}, 1},
    };
    for (const auto& c : cases) {
        HandMadeGraph graph(c.depth);
        std::vector<Node> candidates;
        for (const Candidate& candidate : c.candidates) {
            candidates.push_back(graph.addGap(candidate.startY, candidate.endY));
            graph.addStep(graph.source, candidates.back());
        }
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (c.candidates[i].reachesSink) {
                graph.addStep(candidates[i], graph.sink);
            }
        }
        const std::vector<Node> path = graph.search();
        EXPECT_TRUE(graph.found) << c.name;
        EXPECT_EQ(path, (std::vector<Node>{graph.source, candidates[c.chosen], graph.sink}))
            << c.name;
    }
}

TEST(HorizontalCompactionPath, StepsLeadingNowhereArePassedOver) {
    HandMadeGraph graph(-50);
    const Node a = graph.addGap(0, 100);
    graph.addStep(graph.source, HandMadeGraph::noNode);
    graph.addStep(graph.source, a);
    graph.addStep(a, graph.sink);
    EXPECT_EQ(graph.search(), (std::vector<Node>{graph.source, a, graph.sink}));
}

TEST(HorizontalCompactionPath, LinksIntoThePathAreNeverTaken) {
    // a -> b -> a would close a cycle; b's only way on leads back onto the
    // path, so the search backtracks to a and goes down to c.
    HandMadeGraph graph(-50);
    const Node a = graph.addGap(0, 100);
    const Node b = graph.addGap(0, 100);
    const Node c = graph.addGap(100, 200);
    graph.addStep(graph.source, a);
    graph.addStep(a, b);
    graph.addStep(a, c);
    graph.addStep(b, a);
    graph.addStep(c, graph.sink);
    EXPECT_EQ(graph.search(), (std::vector<Node>{graph.source, a, c, graph.sink}));
}

TEST(HorizontalCompactionPath, DepthCarriesAlongThePath) {
    // Going down to b (startY 80) makes the gap d, which ends at 70, unusable
    // from b, although a could have entered it.
    HandMadeGraph graph(-50);
    const Node a = graph.addGap(0, 100);
    const Node b = graph.addGap(80, 100);
    const Node d = graph.addGap(0, 70);
    const Node e = graph.addGap(0, 200);
    graph.addStep(graph.source, a);
    graph.addStep(a, b);
    graph.addStep(b, d);
    graph.addStep(b, e);
    graph.addStep(d, graph.sink);
    graph.addStep(e, graph.sink);
    EXPECT_EQ(graph.search(), (std::vector<Node>{graph.source, a, b, e, graph.sink}));
}

TEST(HorizontalCompactionPath, AStepTakenOnceIsDeadForGood) {
    // a is first reached through x at depth 90: its step to c is taken and
    // fails (e ends above the depth), its step to d is passed over (d ends
    // above it). Reached again through b at depth 0, a passes over the dead
    // step to c, although c would now reach the sink, and goes on through d.
    HandMadeGraph graph(-50);
    const Node x = graph.addGap(90, 200);
    const Node a = graph.addGap(0, 200);
    const Node b = graph.addGap(0, 200);
    const Node c = graph.addGap(0, 200);
    const Node d = graph.addGap(0, 80);
    const Node e = graph.addGap(0, 85);
    graph.addStep(graph.source, x);
    graph.addStep(graph.source, b);
    graph.addStep(x, a);
    graph.addStep(b, a);
    graph.addStep(a, c);
    graph.addStep(a, d);
    graph.addStep(c, e);
    graph.addStep(e, graph.sink);
    graph.addStep(d, graph.sink);
    EXPECT_EQ(graph.search(), (std::vector<Node>{graph.source, b, a, d, graph.sink}));
}

TEST(HorizontalCompactionPath, NoPathLeavesTheVectorEmpty) {
    HandMadeGraph graph(-50);
    const Node a = graph.addGap(0, 100);
    graph.addStep(graph.source, a);
    EXPECT_EQ(graph.search(), std::vector<Node>{});
    EXPECT_FALSE(graph.found);

    HandMadeGraph lonely(-50);
    EXPECT_EQ(lonely.search(), std::vector<Node>{}) << "a source without steps";
    EXPECT_FALSE(lonely.found);
}

} // namespace
