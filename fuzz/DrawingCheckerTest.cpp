// The pipeline fuzzer's drawing checker on hand-written drawings in the form
// the program writes: the sound ones pass, every planted fault is reported
// by its text, and the shared lines that the drawing rules allow pass.
#include "DrawingChecker.h"
#include "FuzzCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Point {
    double x, y;
};

struct DrawnNode {
    double x, y, w, h;
};

struct DrawnEdge {
    int source, target;
    std::vector<Point> points;
};

struct Drawing {
    std::vector<DrawnNode> nodes;
    std::vector<DrawnEdge> edges;
};

// runs, the two costs, boxBoxSpacing 40, edgeBoxSpacing 20, edgeEdgeSpacing
// 5, largeEdgeEdgeSpacing 20 and boxWidth 135: columns lie 175 apart.
const std::vector<int> arguments{1, 1, 1, 40, 20, 5, 20, 135};

// The case that the drawing answers: its graph, its node sizes and the
// arguments.
FuzzCase caseOf(const Drawing& drawing) {
    FuzzCase fuzzCase;
    fuzzCase.arguments = arguments;
    for (const DrawnNode& v : drawing.nodes) {
        fuzzCase.widths.push_back(v.w);
        fuzzCase.heights.push_back(v.h);
    }
    for (const DrawnEdge& e : drawing.edges) {
        fuzzCase.edges.emplace_back(e.source, e.target);
    }
    return fuzzCase;
}

std::string real(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%#.10g", value);
    return text;
}

// The drawing as the program writes it.
std::string gml(const Drawing& drawing) {
    std::string text = "Creator \"ogdf::GraphAttributes::writeGML\"\ngraph [\ndirected 1\n";
    for (std::size_t i = 0; i < drawing.nodes.size(); ++i) {
        const DrawnNode& v = drawing.nodes[i];
        text += "node [\nid " + std::to_string(i) + "\nlabel \"\"\ngraphics [\nx " + real(v.x) +
                "\ny " + real(v.y) + "\nw " + real(v.w) + "\nh " + real(v.h) +
                "\nfill \"\"\nline \"\"\npattern \"1\"\nstipple 1\nlineWidth " + real(1.0) +
                "\ntype \"rectangle\"\nwidth 1.0\n]\n]\n";
    }
    for (const DrawnEdge& e : drawing.edges) {
        text += "edge [\nsource " + std::to_string(e.source) + "\ntarget " +
                std::to_string(e.target) +
                "\ngraphics [\ntype \"line\"\narrow \"last\"\nstipple 1\nlineWidth " + real(1.0) +
                "\nLine [\n";
        for (const Point& p : e.points) {
            text += "point [ x " + real(p.x) + " y " + real(p.y) + " ]\n";
        }
        text += "]\n]\n]\n";
    }
    return text + "]\n";
}

// Nodes a (30 high) over b, a self-loop at c, and d alone.
const Drawing sound{
    {{0, -115, 40, 30}, {0, -50, 40, 20}, {175, -50, 40, 10}, {350, -50, 40, 10}},
    {{0,
      1,
      {{0, -115}, {0, -99.999}, {0, -80}, {0, -80}, {0, -80}, {5, -80}, {5, -60.001}, {0, -50}}},
     {2,
      2,
      {{175, -50},
       {175, -44.999},
       {175, -35},
       {205, -35},
       {205, -65},
       {175, -65},
       {175, -55.001},
       {175, -50}}}}};

// A cyclic graph for the rule that no two edges run on one line: s (0) leads
// to t (3), u (1) and w (2), and the edge from u to s, turned back, leaves s
// as drawn; u, w and s lead into t, w also into r (4); t carries two
// self-loops. Columns lie at x = 0, 175 and 350; every edge lies on lines of
// its own.
const Drawing lines{
    {{0, -250, 40, 20},
     {175, -150, 40, 20},
     {350, -150, 40, 20},
     {0, -50, 40, 20},
     {175, -50, 40, 20}},
    {{0,
      3,
      {{0, -250}, {0, -239.999}, {0, -220}, {0, -220}, {0, -80}, {0, -80}, {0, -60.001}, {0, -50}}},
     {0,
      1,
      {{0, -250},
       {5, -239.999},
       {5, -215},
       {175, -215},
       {175, -180},
       {175, -180},
       {175, -160.001},
       {175, -150}}},
     // Drawn from s down to u, written from u.
     {1,
      0,
      {{175, -150},
       {180, -160.001},
       {180, -180},
       {180, -180},
       {180, -210},
       {10, -210},
       {10, -239.999},
       {0, -250}}},
     {0,
      2,
      {{0, -250},
       {15, -239.999},
       {15, -220},
       {350, -220},
       {350, -180},
       {350, -180},
       {350, -160.001},
       {350, -150}}},
     {1,
      3,
      {{175, -150},
       {175, -139.999},
       {175, -120},
       {175, -120},
       {175, -80},
       {5, -80},
       {5, -60.001},
       {0, -50}}},
     {2,
      3,
      {{350, -150},
       {350, -139.999},
       {350, -120},
       {350, -120},
       {350, -90},
       {10, -90},
       {10, -60.001},
       {0, -50}}},
     {2,
      4,
      {{350, -150},
       {345, -139.999},
       {345, -70},
       {175, -70},
       {175, -70},
       {175, -70},
       {175, -60.001},
       {175, -50}}},
     {3,
      3,
      {{0, -50}, {-10, -50}, {-10, -30}, {-30, -30}, {-30, -70}, {-10, -70}, {-10, -50}, {0, -50}}},
     {3,
      3,
      {{0, -50}, {15, -50}, {15, -30}, {30, -30}, {30, -70}, {15, -70}, {15, -50}, {0, -50}}}}};

using Change = std::function<void(Drawing&)>;

Change setPoints(int edge, std::size_t first, std::vector<Point> points) {
    return [=](Drawing& drawing) {
        std::copy(points.begin(), points.end(), drawing.edges[edge].points.begin() + first);
    };
}

Change setRoute(int edge, std::vector<Point> points) {
    return [=](Drawing& drawing) { drawing.edges[edge].points = points; };
}

Change moveNode(int node, double x, double y) {
    return [=](Drawing& drawing) {
        drawing.nodes[node].x = x;
        drawing.nodes[node].y = y;
    };
}

Change both(Change first, Change second) {
    return [=](Drawing& drawing) {
        first(drawing);
        second(drawing);
    };
}

// The edge from w to r with its horizontal segment at y and its port at x.
Change wToRAt(double y, double port) {
    return setRoute(6, {{350, -150},
                        {345, -139.999},
                        {345, y},
                        {port, y},
                        {port, y},
                        {port, y},
                        {port, -60.001},
                        {175, -50}});
}

struct Planted {
    const char* name;
    const Drawing& sound;
    Change change;
    std::string fault; // empty where the change is allowed
};

std::string checkPlanted(const Planted& planted) {
    Drawing drawing = planted.sound;
    planted.change(drawing);
    const FuzzCase fuzzCase = caseOf(planted.sound);
    return DrawingChecker(fuzzCase).check(gml(drawing));
}

const Change edgesOfTwoNodesIntoT = setPoints(5, 4, {{350, -80}, {10, -80}});

// Both loops of t leave and enter it at its centre, on each other and on
// the edge from s.
const Change loopsOfTAtItsCentre =
    both(setRoute(7, {{0, -50}, {0, -35}, {20, -35}, {20, -65}, {0, -65}, {0, -50}}),
         setRoute(8, {{0, -50}, {0, -30}, {30, -30}, {30, -70}, {0, -70}, {0, -50}}));

// The lines drawing with t a box without width, which has no border beside
// its ports.
Drawing withPointT() {
    Drawing drawing = lines;
    drawing.nodes[3].w = 0;
    return drawing;
}
const Drawing pointT = withPointT();

const std::vector<Planted> plantedCases{
    {"edge through a third box", sound, moveNode(3, 0, -80),
     "edge 0 (0,1) runs through the box of node 3"},
    {"overlapping boxes", sound, moveNode(3, 20, -50), "the boxes of nodes 1 and 3 overlap"},
    {"non-orthogonal step", sound, setPoints(0, 3, {{7, -70}}),
     "edge 0 (0,1) is not orthogonal between its ports"},
    {"loop leg on a port leg", lines, setPoints(7, 4, {{-30, -70}, {0, -70}, {0, -50}}),
     "edge 0 (0,3) and edge 7 (3,3) run on one line at x = 0 from y -70 to -60.001"},
    {"loop leg on a loop leg", lines, setPoints(8, 1, {{-10, -50}, {-10, -30}}),
     "edge 7 (3,3) and edge 8 (3,3) run on one line at x = -10 from y -40 to -30"},
    {"two edges into one node on one line", lines, edgesOfTwoNodesIntoT,
     "edge 4 (1,3) and edge 5 (2,3) run on one line at y = -80 from x 10 to 175"},
    {"middle segment on another node's port leg", lines, setPoints(5, 3, {{175, -120}, {175, -90}}),
     "edge 4 (1,3) and edge 5 (2,3) run on one line at x = 175 from y -120 to -90"},
    {"horizontal segments of two sources", lines, wToRAt(-80, 170),
     "edge 4 (1,3) and edge 6 (2,4) run on one line at y = -80 from x 170 to 175"},
    {"bundle on one line", lines, setPoints(1, 2, {{5, -220}, {175, -220}}), ""},
    {"reversed edge in the bundle of the node it leaves", lines,
     setPoints(2, 4, {{180, -215}, {10, -215}}), ""},
    {"segments touching at a point", lines, wToRAt(-80, 175), ""},
    {"loop inside its box along another loop", lines,
     setRoute(8, {{0, -50},
                  {-10, -50},
                  {-10, -45},
                  {15, -45},
                  {15, -30},
                  {30, -30},
                  {30, -70},
                  {15, -70},
                  {15, -50},
                  {0, -50}}),
     ""},
    {"loops at a box without width leave it along its edges", pointT, loopsOfTAtItsCentre, ""},
    {"loops at a box with width leave it along its edges", lines, loopsOfTAtItsCentre,
     "edge 0 (0,3) and edge 8 (3,3) run on one line at x = 0 from y -70 to -60.001"},
    // The port of the edge from s to w lies 90 from the centre of s, beyond
    // half the pitch: the lines are not checked.
    {"edges on one line with a port beyond half the pitch", lines,
     both(setPoints(3, 1, {{90, -239.999}, {90, -220}}), edgesOfTwoNodesIntoT), ""},
};

TEST(DrawingCheckerTest, SoundDrawingsPass) {
    for (const Drawing* drawing : {&sound, &lines}) {
        EXPECT_EQ(DrawingChecker(caseOf(*drawing)).check(gml(*drawing)), "");
    }
}

TEST(DrawingCheckerTest, PlantedFaultsAreFoundAndAllowedChangesPass) {
    for (const Planted& planted : plantedCases) {
        EXPECT_EQ(checkPlanted(planted), planted.fault) << planted.name;
    }
}

} // namespace
