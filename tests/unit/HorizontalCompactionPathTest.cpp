#include "HorizontalEdgeLengthCompacter.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Compacter = HorizontalEdgeLengthCompacter;
using Node = RectangleGraph::Node;

// A hand-made gap graph: pathSource in column 1 at a given depth, pathSink,
// and gaps that pathSource links to in the order given.
class GapGraph {
public:
    explicit GapGraph(double sourceDepth) {
        pathSource = addGap(1, sourceDepth, sourceDepth);
        pathSink = addGap(9, infinity, infinity);
    }

    Node addGap(int column, double startY, double endY) {
        const Node g = rectangleGraph.newNode();
        rectangleEntries.push_back(
            columnEntries.make<Compacter::RectangleColumnEntry>(g, startY, endY));
        rectangleEntries.back()->column = column;
        return g;
    }

    std::vector<Node> search() {
        std::vector<bool> deadEdges(static_cast<std::size_t>(rectangleGraph.numberOfEdges()),
                                    false);
        std::vector<Node> path{pathSink};
        found = Compacter::findCompactionPath(rectangleGraph, pathSource, pathSink, deadEdges,
                                              rectangleEntries, path);
        return path;
    }

    static constexpr double infinity = std::numeric_limits<double>::infinity();
    Compacter::ColumnEntries columnEntries;
    RectangleGraph rectangleGraph;
    Compacter::RectangleEntries rectangleEntries;
    Node pathSource;
    Node pathSink;
    bool found = false;
};

// pathSource (column 1) links to each candidate gap in the order given; the
// candidates that reach the sink link to it. The path must go through the
// expected candidate.
TEST(HorizontalCompactionPath, CandidateOrder) {
    struct Candidate {
        int column;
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
        {"right before same before left", -50, {{0, 0, 100}, {1, 0, 100}, {2, 0, 100}}, 2},
        {"same before left", -50, {{1, 0, 100}, {0, 0, 100}}, 0},
        {"rightmost column first", -50, {{2, 10, 100}, {3, 60, 100}}, 1},
        {"then the highest gap on the right", -50, {{2, 50, 100}, {2, 10, 100}}, 1},
        {"a full tie on the right keeps the first", -50, {{2, 10, 100}, {2, 10, 100}}, 0},
        {"nearest column on the left", -50, {{-1, 50, 100}, {0, 10, 100}}, 1},
        {"then the lowest gap on the left", -50, {{0, 10, 100}, {0, 50, 100}}, 1},
        {"a full tie on the left keeps the first", -50, {{0, 10, 100}, {0, 10, 100}}, 0},
        {"the last same step wins", -50, {{1, 0, 100}, {1, 0, 100}}, 1},
        {"a gap wholly above the depth is passed over", 60, {{2, 0, 50}, {0, 0, 100}}, 1},
        {"a gap ending at the depth may be entered", 50, {{2, 0, 50}, {0, 0, 100}}, 0},
        {"a dead end is left again", -50, {{2, 0, 100, false}, {0, 0, 100}}, 1},
    };
    for (const auto& c : cases) {
        GapGraph gaps(c.depth);
        std::vector<Node> candidates;
        for (const Candidate& candidate : c.candidates) {
            candidates.push_back(gaps.addGap(candidate.column, candidate.startY, candidate.endY));
            gaps.rectangleGraph.newEdge(gaps.pathSource, candidates.back());
        }
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (c.candidates[i].reachesSink) {
                gaps.rectangleGraph.newEdge(candidates[i], gaps.pathSink);
            }
        }
        const std::vector<Node> path = gaps.search();
        EXPECT_TRUE(gaps.found) << c.name;
        EXPECT_EQ(path, (std::vector<Node>{gaps.pathSource, candidates[c.chosen], gaps.pathSink}))
            << c.name;
    }
}

TEST(HorizontalCompactionPath, LinksIntoThePathAreNeverTaken) {
    // a -> b -> a would close a cycle; b's only way on leads back onto the
    // path, so the search backtracks to a and goes down to c.
    GapGraph gaps(-50);
    const Node a = gaps.addGap(0, 0, 100);
    const Node b = gaps.addGap(1, 0, 100);
    const Node c = gaps.addGap(0, 100, 200);
    gaps.rectangleGraph.newEdge(gaps.pathSource, a);
    gaps.rectangleGraph.newEdge(a, c);
    gaps.rectangleGraph.newEdge(a, b);
    gaps.rectangleGraph.newEdge(b, a);
    gaps.rectangleGraph.newEdge(c, gaps.pathSink);
    EXPECT_EQ(gaps.search(), (std::vector<Node>{gaps.pathSource, a, c, gaps.pathSink}));
}

TEST(HorizontalCompactionPath, DepthCarriesAlongThePath) {
    // Going down to b (startY 80) makes the gap d, which ends at 70, unusable
    // from b, although a could have entered it.
    GapGraph gaps(-50);
    const Node a = gaps.addGap(0, 0, 100);
    const Node b = gaps.addGap(0, 80, 100);
    const Node d = gaps.addGap(1, 0, 70);
    const Node e = gaps.addGap(-1, 0, 200);
    gaps.rectangleGraph.newEdge(gaps.pathSource, a);
    gaps.rectangleGraph.newEdge(a, b);
    gaps.rectangleGraph.newEdge(b, d);
    gaps.rectangleGraph.newEdge(b, e);
    gaps.rectangleGraph.newEdge(d, gaps.pathSink);
    gaps.rectangleGraph.newEdge(e, gaps.pathSink);
    EXPECT_EQ(gaps.search(), (std::vector<Node>{gaps.pathSource, a, b, e, gaps.pathSink}));
}

TEST(HorizontalCompactionPath, NoPathLeavesTheVectorEmpty) {
    GapGraph gaps(-50);
    const Node a = gaps.addGap(0, 0, 100);
    gaps.rectangleGraph.newEdge(gaps.pathSource, a);
    EXPECT_EQ(gaps.search(), std::vector<Node>{});
    EXPECT_FALSE(gaps.found);

    GapGraph lonely(-50);
    EXPECT_EQ(lonely.search(), std::vector<Node>{}) << "pathSource without edges";
    EXPECT_FALSE(lonely.found);
}

} // namespace
