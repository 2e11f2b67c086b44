#include "../support/TestGraph.h"
#include "GmlTexts.h"
#include "LoopRouter.h"
#include "RandomGraphs.h"
#include "TrelvannoGridweaver.h"

#include <ogdf/basic/GraphAttributes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Box {
    double left, right, top, bottom;
};

Box boxOf(const ogdf::GraphAttributes& GA, ogdf::node v) {
    const double w = GA.width(v) / 2.0;
    const double h = GA.height(v) / 2.0;
    return {GA.x(v) - w, GA.x(v) + w, GA.y(v) - h, GA.y(v) + h};
}

bool inside(const ogdf::DPoint& p, const Box& box) {
    return box.left <= p.m_x && p.m_x <= box.right && box.top <= p.m_y && p.m_y <= box.bottom;
}

// A loop as it runs outside its box: the leg down out of the bottom border
// at x down to the level under, the vertical line at x side beside the box,
// the level over above the box and the leg down into the top border at x up.
struct LoopShape {
    double down = NAN, under = NAN, side = NAN, over = NAN, up = NAN;
};

LoopShape shapeOf(const std::vector<ogdf::DPoint>& p, const Box& box) {
    LoopShape shape;
    for (std::size_t j = 1; j < p.size(); ++j) {
        const ogdf::DPoint& a = p[j - 1];
        const ogdf::DPoint& b = p[j];
        if (a.m_x != b.m_x) {
            continue;
        }
        if (inside(a, box) && b.m_y > box.bottom) {
            shape.down = b.m_x;
            shape.under = b.m_y;
        } else if (a.m_y < box.top && inside(b, box)) {
            shape.up = a.m_x;
            shape.over = a.m_y;
        } else if (a.m_x > box.right && std::min(a.m_y, b.m_y) < box.top &&
                   std::max(a.m_y, b.m_y) > box.bottom) {
            shape.side = a.m_x;
        }
    }
    return shape;
}

std::vector<ogdf::DPoint> pointsOf(const ogdf::GraphAttributes& GA, ogdf::edge e) {
    return {GA.bends(e).begin(), GA.bends(e).end()};
}

// A piece of a route on one line: at y = line if horizontal, x = line if not.
struct Stretch {
    bool horizontal;
    double line, low, high;
};

// The pieces of the route of e; of a loop only what lies outside its box.
std::vector<Stretch> stretchesOf(const ogdf::GraphAttributes& GA, ogdf::edge e) {
    const std::vector<ogdf::DPoint> p = pointsOf(GA, e);
    const Box box = boxOf(GA, e->source());
    std::vector<Stretch> stretches;
    for (std::size_t j = 1; j < p.size(); ++j) {
        const bool horizontal = p[j].m_y == p[j - 1].m_y;
        const double line = horizontal ? p[j].m_y : p[j].m_x;
        double low =
            horizontal ? std::min(p[j].m_x, p[j - 1].m_x) : std::min(p[j].m_y, p[j - 1].m_y);
        double high =
            horizontal ? std::max(p[j].m_x, p[j - 1].m_x) : std::max(p[j].m_y, p[j - 1].m_y);
        const double start = horizontal ? box.left : box.top;
        const double end = horizontal ? box.right : box.bottom;
        const bool acrossBox = horizontal ? box.top <= line && line <= box.bottom
                                          : box.left <= line && line <= box.right;
        if (e->isSelfLoop() && acrossBox) {
            stretches.push_back({horizontal, line, low, std::min(high, start)});
            low = std::max(low, end);
        }
        stretches.push_back({horizontal, line, low, high});
    }
    return stretches;
}

// Every stretch that a loop shares with another edge or loop, as text.
std::string loopsOnOtherEdges(const ogdf::Graph& G, const ogdf::GraphAttributes& GA) {
    std::ostringstream found;
    for (ogdf::edge loop : G.edges) {
        if (!loop->isSelfLoop()) {
            continue;
        }
        for (ogdf::edge other : G.edges) {
            if (other == loop) {
                continue;
            }
            for (const Stretch& a : stretchesOf(GA, loop)) {
                for (const Stretch& b : stretchesOf(GA, other)) {
                    const double shared = std::min(a.high, b.high) - std::max(a.low, b.low);
                    if (a.horizontal == b.horizontal && a.line == b.line && shared > 1e-9) {
                        found << "loop " << loop->index() << " and edge " << other->index()
                              << " share " << (a.horizontal ? "y = " : "x = ") << a.line << " from "
                              << std::max(a.low, b.low) << "; ";
                    }
                }
            }
        }
    }
    return found.str();
}

// The graph of the edge pairs with every node a width × 20 box, drawn.
struct LoopDrawing {
    LoopDrawing(int n, const std::vector<std::pair<int, int>>& pairs, double width = 40.0) {
        edges = buildGraph(G, n, pairs);
        for (ogdf::node v : G.nodes) {
            nodes.push_back(v);
            GA.width(v) = width;
            GA.height(v) = 20.0;
        }
        TrelvannoGridweaver(1, 1, 1).layout(G, GA);
    }

    LoopShape shape(int edge) const {
        return shapeOf(pointsOf(GA, edges[edge]), boxOf(GA, edges[edge]->source()));
    }

    ogdf::Graph G;
    ogdf::GraphAttributes GA{G, gridweaverAttributeFlags()};
    std::vector<ogdf::node> nodes;
    std::vector<ogdf::edge> edges;
};

// Draws G with every node a 40 × 20 box and checks every loop's route: from
// the centre down out of the bottom border, orthogonal all the way, up
// beside the box and down into the top border back to the centre, on no
// stretch of another edge or loop.
void drawAndCheckLoops(ogdf::Graph& G, const std::vector<ogdf::edge>& edges) {
    ogdf::GraphAttributes GA(G, gridweaverAttributeFlags());
    double x = 0.0;
    for (ogdf::node v : G.nodes) {
        GA.width(v) = 40.0;
        GA.height(v) = 20.0;
        GA.x(v) = x += 100.0;
    }
    std::vector<std::pair<ogdf::node, ogdf::node>> ends;
    for (ogdf::edge e : edges) {
        ends.push_back({e->source(), e->target()});
    }
    const int nodes = G.numberOfNodes();

    TrelvannoGridweaver(1, 1, 1).layout(G, GA);

    ASSERT_EQ(G.numberOfNodes(), nodes);
    ASSERT_EQ(G.numberOfEdges(), static_cast<int>(edges.size()));
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const ogdf::edge e = edges[i];
        ASSERT_EQ(e->source(), ends[i].first);
        ASSERT_EQ(e->target(), ends[i].second);
        if (!e->isSelfLoop()) {
            continue;
        }
        const ogdf::node v = e->source();
        const std::vector<ogdf::DPoint> p = pointsOf(GA, e);
        const ogdf::DPoint centre(GA.x(v), GA.y(v));
        EXPECT_EQ(p.front(), centre);
        EXPECT_EQ(p.back(), centre);
        for (std::size_t j = 1; j < p.size(); ++j) {
            EXPECT_TRUE(p[j].m_x == p[j - 1].m_x || p[j].m_y == p[j - 1].m_y)
                << "segment " << j << " is not orthogonal";
        }
        const LoopShape shape = shapeOf(p, boxOf(GA, v));
        EXPECT_FALSE(std::isnan(shape.under)) << "leaves the bottom border downward";
        EXPECT_FALSE(std::isnan(shape.over)) << "enters the top border downward";
        EXPECT_FALSE(std::isnan(shape.side)) << "runs up beside the box";
    }
    EXPECT_EQ(loopsOnOtherEdges(G, GA), "");
}

TEST(SelfLoops, OnlyEdgeIsALoop) {
    ogdf::Graph G;
    const auto edges = buildGraph(G, 1, {{0, 0}});
    drawAndCheckLoops(G, edges);
}

TEST(SelfLoops, LoopsOnASourceASinkAndAnInnerNode) {
    // v0 -> v1 -> v2, a loop on v0 and v2, two on v1 and a parallel edge.
    ogdf::Graph G;
    const auto edges = buildGraph(G, 3, {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 1}, {2, 2}, {0, 1}});
    drawAndCheckLoops(G, edges);
}

TEST(SelfLoops, LoopsInACycle) {
    ogdf::Graph G;
    const auto edges = buildGraph(G, 3, {{0, 1}, {1, 2}, {2, 0}, {2, 2}, {0, 0}});
    drawAndCheckLoops(G, edges);
}

struct Spacings {
    const char* name;
    int boxBox, edgeBox, edgeEdge, largeEdgeEdge;
};

class TwoNodesWithLoops : public testing::TestWithParam<Spacings> {};

// 1 -> 2, 1 -> 1 and 2 -> 2 in one column: the loops keep off the edge
// between the boxes and off each other, there where the two nodes' bands
// meet; with a box spacing under twice the edge-box spacing they overlap.
TEST_P(TwoNodesWithLoops, LoopsKeepOffTheEdgeAndEachOther) {
    const Spacings& s = GetParam();
    const SpacingScope scope(s.boxBox, s.edgeBox, s.edgeEdge, s.largeEdgeEdge);
    const LoopDrawing drawing(2, {{0, 1}, {0, 0}, {1, 1}}, 30.0);

    EXPECT_EQ(loopsOnOtherEdges(drawing.G, drawing.GA), "");
    const LoopShape upper = drawing.shape(1);
    const LoopShape lower = drawing.shape(2);
    EXPECT_LT(upper.under, lower.over) << "the upper loop's level lies above the lower one's";
    EXPECT_NE(upper.down, drawing.GA.x(drawing.nodes[0])) << "the loop has a port of its own";
}

INSTANTIATE_TEST_SUITE_P(SelfLoops, TwoNodesWithLoops,
                         testing::Values(Spacings{"BuiltIn", 40, 20, 5, 20},
                                         Spacings{"BoxSpacingUnderTwoEdgeBoxSpacings", 15, 20, 5,
                                                  20},
                                         Spacings{"Tight", 10, 4, 1, 3}),
                         [](const auto& info) { return info.param.name; });

// Four loops at the middle node of a -> b -> c, in edge order innermost
// first: each one's ports right of the next's, its vertical line and its
// levels nearer to the box.
TEST(SelfLoops, LoopsOfOneNodeNest) {
    const LoopDrawing drawing(3, {{0, 1}, {1, 1}, {1, 1}, {1, 2}, {1, 1}, {1, 1}});
    const std::vector<int> loops = {1, 2, 4, 5};

    EXPECT_EQ(loopsOnOtherEdges(drawing.G, drawing.GA), "");
    for (std::size_t i = 1; i < loops.size(); ++i) {
        const LoopShape inner = drawing.shape(loops[i - 1]);
        const LoopShape outer = drawing.shape(loops[i]);
        EXPECT_GT(inner.down, outer.down) << "loop " << i;
        EXPECT_GT(inner.up, outer.up) << "loop " << i;
        EXPECT_LT(inner.side, outer.side) << "loop " << i;
        EXPECT_LT(inner.under, outer.under) << "loop " << i;
        EXPECT_GT(inner.over, outer.over) << "loop " << i;
    }
}

// A hub with three in-edges, three out-edges and a loop, on a box wide
// enough for all ports: the loop's legs lie right of every other port on
// their border, its vertical line right of the box.
TEST(SelfLoops, LoopPortsLieBesideEveryOtherPort) {
    const LoopDrawing drawing(7, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 4}, {3, 5}, {3, 6}}, 135.0);
    const ogdf::node hub = drawing.nodes[3];
    double rightmostOut = -INFINITY;
    double rightmostIn = -INFINITY;
    for (ogdf::edge e : drawing.edges) {
        if (e->isSelfLoop()) {
            continue;
        }
        if (e->source() == hub) {
            rightmostOut = std::max(rightmostOut, drawing.GA.bends(e).front().m_x);
        } else {
            rightmostIn = std::max(rightmostIn, drawing.GA.bends(e).back().m_x);
        }
    }
    const LoopShape loop = drawing.shape(3);
    const Box box = boxOf(drawing.GA, hub);

    EXPECT_EQ(loopsOnOtherEdges(drawing.G, drawing.GA), "");
    EXPECT_GT(loop.down, rightmostOut);
    EXPECT_LT(loop.down, box.right) << "leaves through the bottom border";
    EXPECT_GT(loop.up, rightmostIn);
    EXPECT_LT(loop.up, box.right) << "enters through the top border";
    EXPECT_GT(loop.side, box.right);
}

// A drawing set up by hand for the router: boxes where they are put, other
// edges along the points given.
struct RoutedByHand {
    ogdf::node addBox(double x, double y, double width, double height) {
        const ogdf::node v = G.newNode();
        GA.x(v) = x;
        GA.y(v) = y;
        GA.width(v) = width;
        GA.height(v) = height;
        return v;
    }

    void addEdge(ogdf::node s, ogdf::node t, const std::vector<std::pair<double, double>>& points) {
        const ogdf::edge e = G.newEdge(s, t);
        for (const auto& [x, y] : points) {
            GA.bends(e).pushBack(ogdf::DPoint(x, y));
        }
    }

    LoopShape loop(ogdf::node v, int index = 0, int count = 1) const {
        const LoopRouter router(GA, G.maxNodeIndex() + 1, G.maxEdgeIndex() + 1);
        const ogdf::DPolyline route = router.routes(v, count)[index];
        return shapeOf({route.begin(), route.end()}, boxOf(GA, v));
    }

    ogdf::Graph G;
    ogdf::GraphAttributes GA{G, gridweaverAttributeFlags()};
};

// Segments of other edges that pass 4 under and 6 over the box, nearer than
// edgeBoxSpacing: the loop's levels lie between them and the box.
TEST(LoopRouter, LevelsLieBetweenTheBoxAndSegmentsPassingIt) {
    RoutedByHand drawing;
    const ogdf::node v = drawing.addBox(0.0, 0.0, 40.0, 20.0);
    const ogdf::node a = drawing.addBox(-175.0, -100.0, 40.0, 20.0);
    const ogdf::node b = drawing.addBox(175.0, 100.0, 40.0, 20.0);
    drawing.addEdge(a, b, {{-175.0, -89.999}, {-175.0, 14.0}, {175.0, 14.0}, {175.0, 89.999}});
    drawing.addEdge(a, b, {{-170.0, -89.999}, {-170.0, -16.0}, {170.0, -16.0}, {170.0, 89.999}});

    const LoopShape loop = drawing.loop(v);

    EXPECT_GT(loop.under, 10.0);
    EXPECT_LT(loop.under, 14.0);
    EXPECT_LT(loop.over, -10.0);
    EXPECT_GT(loop.over, -16.0);
}

// Two boxes 6 apart in one column: the loops of each keep to their half of
// the gap, so that the lower box's loop runs above the upper box's.
TEST(LoopRouter, NodesOfOneColumnShareTheGapBetweenThem) {
    RoutedByHand drawing;
    const ogdf::node upper = drawing.addBox(0.0, 0.0, 40.0, 20.0);
    const ogdf::node lower = drawing.addBox(0.0, 26.0, 10.0, 20.0);

    const LoopShape above = drawing.loop(upper, 1, 2);
    const LoopShape below = drawing.loop(lower, 1, 2);

    EXPECT_LT(above.under, 13.0);
    EXPECT_GT(below.over, 13.0);
}

// A box 5 wide whose out-edges leave at -5, 0 and 5, beyond its border: the
// loop still leaves through the bottom border, on a line of its own.
TEST(LoopRouter, NarrowBoxKeepsTheLegOnItsBorder) {
    RoutedByHand drawing;
    const ogdf::node v = drawing.addBox(0.0, 0.0, 5.0, 20.0);
    const ogdf::node t = drawing.addBox(0.0, 100.0, 40.0, 20.0);
    for (double port : {-5.0, 0.0, 5.0}) {
        drawing.addEdge(v, t, {{port, 10.001}, {port, 30.0}, {0.0, 30.0}, {0.0, 89.999}});
    }

    const LoopShape loop = drawing.loop(v);

    EXPECT_GT(loop.down, 0.0);
    EXPECT_LT(loop.down, 2.5);
    EXPECT_GT(loop.side, 5.0) << "right of every port";
}

} // namespace
