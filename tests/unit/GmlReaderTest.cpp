/*
 * Feeds GML texts to the reader and checks the resulting graph, its attributes or the reported
 * error. The fixture owns one graph with its attributes and texts, and the table-driven tests read
 * into it again and again, so they depend on a read clearing what the previous one left. Taken
 * together, the cases describe a tolerant format: unknown keys are skipped, a value of the wrong
 * kind counts as absent, and the last of several repeated attributes wins.
 */
#include "GmlReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

using namespace ogdf;

namespace {

class GmlReaderTest : public ::testing::Test {
protected:
    // Node and edge handles taken before a call must not be used after it, since the graph is
    // emptied and filled anew.
    bool read(const std::string& text) {
        std::istringstream in(text);
        return readGML(G, GA, texts, in, error);
    }

    // The list follows creation order, which is what lets the tests address nodes as v[0], v[1]
    // and so on.
    std::vector<node> nodes() const {
        std::vector<node> result;
        for (node v : G.nodes) {
            result.push_back(v);
        }
        return result;
    }

    // The count is checked with EXPECT because GoogleTest's ASSERT macros return without a value
    // and so cannot be used in a function that returns a node.
    node onlyNode() {
        EXPECT_EQ(G.numberOfNodes(), 1);
        return G.firstNode();
    }

    // The graph is declared first because the attributes and texts below are constructed from it.
    Graph G;
    GraphAttributes GA{G, gridweaverAttributeFlags()};
    GmlTexts texts{G};
    GmlError error;
};

TEST_F(GmlReaderTest, UnreadableInputNamesErrorAndLine) {
    const struct {
        const char* text;
        const char* message;
        int line;
    } cases[] = {
        {"", "graph list expected", 1},
        {"Creator \"x\"\n\n", "graph list expected", 2},
        {"Creator \"x\"\ngraph 5\n", "graph list expected", 2},
        {"graph [ x 1e5 ]", "malformed number", 1},
        {"graph [ x 12abc ]", "malformed number", 1},
        {"graph [ x - ]", "malformed number", 1},
        {"graph [ x -x ]", "malformed number", 1},
        {"graph [ x 2147483648 ]", "malformed number", 1},
        {"graph [ x -2147483649 ]", "malformed number", 1},
        {"graph [\n x\n 1.0e999 ]", "malformed number", 3},
        {"graph [ x -1.0e999 ]", "malformed number", 1},
        {"graph [ x -. ]", "malformed number", 1},
        {"graph [ x -.x ]", "malformed number", 1},
        {"graph [ x 12] ]", "malformed number", 1},
        {"graph [ x @ ]", "unknown symbol", 1},
        {"graph [ x 1 # not a comment here\n]", "unknown symbol", 1},
        {"graph [ x 1 ]\n_key 2", "unknown symbol", 2},
        {"graph [\nnode [ id 1 ]\n", "key expected", 2},
        {"graph [ ] ]", "key expected", 1},
        {"graph [ 5 ]", "key expected", 1},
        {"graph [ \"text\" ]", "key expected", 1},
        {"graph [ x ] ]", "unexpected end of list", 1},
        {"graph [ x\n y 1 ]", "unexpected key", 2},
        {"graph", "missing value", 1},
        {"graph [\n  node [ label \"a\" ]\n]", "node id not defined", 2},
        {"graph [ node [ id 1.0 ] ]", "node id not defined", 1},
        {"graph [ node [ id \"1\" ] ]", "node id not defined", 1},
        {"graph [ node [ id 1 ]\nedge [ source 1 ] ]", "source or target id not defined", 2},
        {"graph [ node [ id 1 ] edge [ source 1 target 1.0 ] ]", "source or target id not defined",
         1},
        {"graph [ node [ id 5 ] node [ id 7 ]\nedge [ source 7\ntarget 8 ] ]",
         "source or target id out of range", 3},
        {"graph [ node [ id 1 weight 99 ] edge [ source 1 target 99 ] ]",
         "source or target id out of range", 1},
        {"graph [ edge [ source 0 target 1 ] ]", "source or target id out of range", 1},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(read(c.text)) << c.text;
        EXPECT_EQ(error.message, c.message) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
    }
}

// The ids 5 and 7 span a range that contains 6, so the edge may name node 6 although no node list
// defines it. The edge creates that node third, with the defaults for endpoints: no fill pattern,
// where a node list gives a solid one.
TEST_F(GmlReaderTest, NodesAreCreatedInOrderOfFirstUse) {
    ASSERT_TRUE(read("graph [ node [ id 5 ] node [ id 7 ] edge [ source 7 target 6 ] ]"));
    const std::vector<node> v = nodes();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(GA.idNode(v[0]), 5);
    EXPECT_EQ(GA.idNode(v[1]), 7);
    EXPECT_EQ(GA.fillPattern(v[2]), FillPattern::None) << "an endpoint node's default";
    EXPECT_EQ(GA.fillPattern(v[0]), FillPattern::Solid);
    EXPECT_EQ(GA.width(v[2]), 0.0);
    EXPECT_EQ(GA.height(v[2]), 0.0);
    ASSERT_EQ(G.numberOfEdges(), 1);
    EXPECT_EQ(G.firstEdge()->source(), v[1]);
    EXPECT_EQ(G.firstEdge()->target(), v[2]);
}

// The two ids are 4294967295 apart, a distance that overflows an int and rules out a table with
// one slot per possible id. The endpoint 0 lies between them without a node list, so it becomes
// the third node, and naming it twice creates it once.
TEST_F(GmlReaderTest, IdsSpanAnyRange) {
    ASSERT_TRUE(read("graph [ node [ id -2147483648 ] node [ id 2147483647 ]\n"
                     "edge [ source 2147483647 target -2147483648 ]\n"
                     "edge [ source 0 target 0 ] ]"));
    const std::vector<node> v = nodes();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(GA.idNode(v[0]), INT_MIN);
    EXPECT_EQ(GA.idNode(v[1]), INT_MAX);
    EXPECT_EQ(G.firstEdge()->source(), v[1]);
    EXPECT_EQ(G.lastEdge()->source(), v[2]);
    EXPECT_TRUE(G.lastEdge()->isSelfLoop());
}

// A decimal point makes a number real, so "x 10" leaves the default 0.0 and "x 1.0 x 2" keeps 1.0.
// Unlike integers, reals may have trailing characters: "1.5abc" gives 1.5. A value too small for a
// double, such as 1.0e-400, becomes zero, while the too large 1.0e999 is an error in the table of
// unreadable inputs.
TEST_F(GmlReaderTest, NodeGraphicsTakeRealsOnly) {
    const struct {
        const char* graphics;
        double x;
    } cases[] = {
        {"x 10", 0.0},        {"x 10.0", 10.0},   {"x 2.5e2", 250.0},  {"x -.5", -0.5},
        {"x 7.", 7.0},        {"x 1.5abc", 1.5},  {"x 1.5]", 1.5},     {"x \"3.0\"", 0.0},
        {"x 1.0 x 2.0", 2.0}, {"x 1.0 x 2", 1.0}, {"x 1.0e-400", 0.0}, {"x -0.0", 0.0},
    };
    for (const auto& c : cases) {
        const std::string text =
            std::string("graph [ node [ id 1 graphics [ ") + c.graphics + " ] ] ]";
        ASSERT_TRUE(read(text)) << c.graphics << ": " << error.message;
        // The comparison treats -0.0 and 0.0 as equal, so the sign of a zero is not checked.
        EXPECT_EQ(GA.x(onlyNode()), c.x) << c.graphics;
    }
}

TEST_F(GmlReaderTest, NodeAttributesAndDefaults) {
    ASSERT_TRUE(read("graph [ node [ id 1 label \"A\" template \"t\" graphics [ x 1.0 y 2.0 "
                     "w 30.0 h 40.0 type \"oval\" fill \"#FF0000\" line \"blue\" "
                     "lineWidth 0.1 ] ] node [ id 2 ] ]"));
    const std::vector<node> v = nodes();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(GA.label(v[0]), "A");
    EXPECT_EQ(GA.x(v[0]), 1.0);
    EXPECT_EQ(GA.y(v[0]), 2.0);
    EXPECT_EQ(GA.width(v[0]), 30.0);
    EXPECT_EQ(GA.height(v[0]), 40.0);
    EXPECT_EQ(GA.shape(v[0]), Shape::Ellipse);
    EXPECT_EQ(texts.fillColor[v[0]], "#FF0000");
    EXPECT_EQ(texts.lineColor[v[0]], "blue");
    // The comparison is exact, so the text 0.1 must convert to the same double as the literal in
    // the source.
    EXPECT_EQ(texts.nodeLineWidth[v[0]], 0.1);

    // The second node list holds nothing but an id, so these values are the defaults of a node
    // list.
    EXPECT_EQ(GA.label(v[1]), "");
    EXPECT_EQ(GA.width(v[1]), 0.0);
    EXPECT_EQ(GA.height(v[1]), 0.0);
    EXPECT_EQ(GA.shape(v[1]), Shape::Rect);
    EXPECT_EQ(texts.fillColor[v[1]], "");
    EXPECT_EQ(GA.fillPattern(v[1]), FillPattern::Solid);
    EXPECT_EQ(GA.strokeType(v[1]), StrokeType::Solid);
    EXPECT_EQ(texts.nodeLineWidth[v[1]], 1.0);
}

// The comparison is case-sensitive, and a later type replaces an earlier one even if it is
// unknown: "oval" followed by "box" ends as a rectangle.
TEST_F(GmlReaderTest, ShapeIsOvalOnlyForTheExactText) {
    const struct {
        const char* type;
        Shape shape;
    } cases[] = {
        {"type \"oval\"", Shape::Ellipse},
        {"type \"Oval\"", Shape::Rect},
        {"type \"rectangle\"", Shape::Rect},
        {"type \"oval\" type \"box\"", Shape::Rect},
        {"type 1", Shape::Rect},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(std::string("graph [ node [ id 1 graphics [ ") + c.type + " ] ] ]"));
        EXPECT_EQ(GA.shape(onlyNode()), c.shape) << c.type;
    }
}

// Out of range and absent give different results. A pattern of 20 or -1 becomes 0, but a quoted
// "5" is not an integer and leaves the default 1. The largest pattern kept here is 14 and the
// largest stipple is 5.
TEST_F(GmlReaderTest, PatternAndStippleOutOfRangeAreZero) {
    const struct {
        const char* graphics;
        int pattern;
        int stipple;
    } cases[] = {
        {"pattern 5", 5, 1},  {"stipple 9", 1, 0},     {"pattern 20", 0, 1},
        {"pattern -1", 0, 1}, {"pattern 14", 14, 1},   {"stipple 5", 1, 5},
        {"stipple -3", 1, 0}, {"pattern \"5\"", 1, 1}, {"stipple 3 pattern 0", 0, 3},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(std::string("graph [ node [ id 1 graphics [ ") + c.graphics + " ] ] ]"));
        const node v = onlyNode();
        EXPECT_EQ(static_cast<int>(GA.fillPattern(v)), c.pattern) << c.graphics;
        EXPECT_EQ(static_cast<int>(GA.strokeType(v)), c.stipple) << c.graphics;
    }
}

// A second list with the same id reuses the node and starts again from the defaults, so nothing of
// the first list remains, even though the second has no graphics at all.
TEST_F(GmlReaderTest, RepeatedNodeListResetsToNodeListDefaults) {
    ASSERT_TRUE(read("graph [ node [ id 3 label \"a\" graphics [ x 1.0 y 2.0 w 3.0 h 4.0 "
                     "type \"oval\" fill \"red\" line \"blue\" pattern 5 stipple 2 "
                     "lineWidth 3.0 ] ]\n"
                     "node [ id 3 label \"b\" ] ]"));
    const node v = onlyNode();
    EXPECT_EQ(GA.label(v), "b");
    EXPECT_EQ(GA.x(v), 0.0);
    EXPECT_EQ(GA.y(v), 0.0);
    EXPECT_EQ(GA.width(v), 0.0);
    EXPECT_EQ(GA.height(v), 0.0);
    EXPECT_EQ(GA.shape(v), Shape::Rect);
    EXPECT_EQ(texts.fillColor[v], "");
    EXPECT_EQ(texts.lineColor[v], "");
    EXPECT_EQ(GA.fillPattern(v), FillPattern::Solid);
    EXPECT_EQ(GA.strokeType(v), StrokeType::Solid);
    EXPECT_EQ(texts.nodeLineWidth[v], 1.0);
}

// The edge comes before both node lists, yet its endpoints are in range, so the range must take in
// ids that appear later in the text. Creation order follows the edge: id 1 is first although the
// list for id 2 is read earlier. The late list then replaces the endpoint defaults of its node.
TEST_F(GmlReaderTest, NodeListAfterEndpointKeepsTheNode) {
    ASSERT_TRUE(read("graph [ edge [ source 1 target 2 ] node [ id 2 label \"late\" ] "
                     "node [ id 1 ] ]"));
    const std::vector<node> v = nodes();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(GA.idNode(v[0]), 1);
    EXPECT_EQ(GA.label(v[1]), "late");
    EXPECT_EQ(GA.fillPattern(v[1]), FillPattern::Solid);
}

// Only an escaped quote and an escaped backslash are decoded; a backslash before n stays as two
// characters. A line break inside a string vanishes, together with blank lines and lines that
// start with #, while the indentation of a kept line remains: "one" followed by "  two" gives "one
// two". A single backslash at a line end vanishes with the break, but a doubled one gives a
// backslash.
TEST_F(GmlReaderTest, StringsFollowTheLexicalRules) {
    const struct {
        const char* value;
        const char* label;
    } cases[] = {
        {"\"plain\"", "plain"},
        {"\"a\\\"b\"", "a\"b"},
        {"\"a\\\\b\"", "a\\b"},
        {"\"a\\nb\"", "a\\nb"},
        {"\"\"", ""},
        {"\"a#b\"", "a#b"},
        {"\"one\n  two\"", "one  two"},
        {"\"one\n# dropped\n\n   \ntwo\"", "onetwo"},
        {"\"one\\\ntwo\"", "onetwo"},
        {"\"one\\\\\ntwo\"", "one\\two"},
        {"\"x\"graphics [ ]", "x"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(std::string("graph [ node [ id 1 label ") + c.value + " ] ]"))
            << c.value << ": " << error.message;
        EXPECT_EQ(GA.label(onlyNode()), c.label) << c.value;
    }
}

// In the first text the graph list is already closed, so the open string does no harm. In the
// second the string swallows both closing brackets, and the node list is left without an end.
TEST_F(GmlReaderTest, InputEndingInsideStringEndsIt) {
    EXPECT_TRUE(read("graph [ ] Creator \"unterminated\nstill the string"));
    EXPECT_FALSE(read("graph [ node [ id 1 label \"open ] ]"));
    EXPECT_EQ(error.message, "key expected");
}

// The 300 leading spaces and the label of 100000 characters would overrun or be cut by a line
// buffer of fixed size. The second node shows that reading goes on correctly behind the long
// string.
TEST_F(GmlReaderTest, LinesHaveNoLengthLimit) {
    const std::string label(100000, 'a');
    ASSERT_TRUE(read(std::string(300, ' ') + "graph [ node [ id 1 label \"" + label +
                     "\" ] node [ id 2 ] ]"));
    EXPECT_EQ(G.numberOfNodes(), 2);
    EXPECT_EQ(GA.label(G.firstNode()), label);
}

// "node[" and "Node" are unknown keys, so their lists are skipped and no node appears. "x]" is
// likewise a key with the value 5. Where a token starts with a bracket, it closes one list however
// many brackets follow, so "]]]" ends only the node list.
TEST_F(GmlReaderTest, KeysAreWholeTokens) {
    ASSERT_TRUE(read("graph [ node[ [ id 1 ] Node [ id 2 ] ]"));
    EXPECT_EQ(G.numberOfNodes(), 0);
    ASSERT_TRUE(read("graph [ node [ id 1 x] 5 ] ]"));
    EXPECT_EQ(G.numberOfNodes(), 1) << "a bracket behind a key is part of it";
    ASSERT_TRUE(read("graph [ node [ id 1 ]]] ]"));
    EXPECT_EQ(G.numberOfNodes(), 1) << "the rest of a bracket token is ignored";
}

TEST_F(GmlReaderTest, GraphListChoiceAndDirectedFlag) {
    const struct {
        const char* text;
        bool directed;
        int nodes;
    } cases[] = {
        {"graph [ ]", true, 0},
        {"graph [ directed 0 ]", false, 0},
        {"graph [ directed 5 ]", true, 0},
        {"graph [ directed -1 ]", false, 0},
        {"graph [ directed \"0\" ]", true, 0},
        {"graph [ directed 0 directed 1 ]", true, 0},
        {"Creator \"c\" graph [ node [ id 1 ] ] graph [ node [ id 1 ] node [ id 2 ] ]", true, 1},
        {"# comment\n   \ngraph [ node 5 edge 5 node [ id 1 ] ]", true, 1},
        {"graph [\r\n directed 0\r\n node [ id 1 ]\r\n]\r\n", false, 1},
    };
    for (const auto& c : cases) {
        // The flag starts as the opposite of the expected result, so a reader that left it alone
        // would fail, also where the text has no directed key.
        GA.directed() = !c.directed;
        ASSERT_TRUE(read(c.text)) << c.text << ": " << error.message;
        EXPECT_EQ(GA.directed(), c.directed) << c.text;
        EXPECT_EQ(G.numberOfNodes(), c.nodes) << c.text;
    }
}

// The second Line list replaces the first, so the bend at 9, 9 is gone. In its first point the
// later x wins, giving 3, 2; in the next the integer 4 is no real and x stays 0, giving 0, 5; the
// empty point gives 0, 0; and "point 7" is not a list and adds nothing.
TEST_F(GmlReaderTest, EdgeAttributes) {
    ASSERT_TRUE(read("graph [ node [ id 1 ] node [ id 2 ]\n"
                     "edge [ source 1 target 2 label \"l\" graphics [ "
                     "Line [ point [ x 9.0 y 9.0 ] ] "
                     "Line [ point [ x 1.0 y 2.0 x 3.0 ] point [ x 4 y 5.0 ] point [ ] "
                     "point 7 ] fill \"a\\\"b\" stipple 3 lineWidth 2.5 arrow \"last\" ] ]\n"
                     "edge [ source 2 target 2 ]\n"
                     "edge [ source 2 target 2 graphics [ stipple 7 ] ] ]"));
    ASSERT_EQ(G.numberOfEdges(), 3);
    const edge e = G.firstEdge();
    const std::vector<DPoint> expected = {DPoint(3.0, 2.0), DPoint(0.0, 5.0), DPoint(0.0, 0.0)};
    const std::vector<DPoint> bends(GA.bends(e).begin(), GA.bends(e).end());
    EXPECT_EQ(bends, expected);
    EXPECT_EQ(texts.edgeColor[e], "a\"b");
    EXPECT_EQ(GA.strokeType(e), StrokeType::Dot);
    EXPECT_EQ(texts.edgeLineWidth[e], 2.5);

    const edge loop = e->succ();
    EXPECT_TRUE(loop->isSelfLoop());
    EXPECT_TRUE(GA.bends(loop).empty());
    EXPECT_EQ(texts.edgeColor[loop], "");
    EXPECT_EQ(GA.strokeType(loop), StrokeType::Solid);
    EXPECT_EQ(texts.edgeLineWidth[loop], 1.0);
    // Stipple 7 is out of range and becomes 0, which is no stroke, whereas the loop before it has
    // no stipple and is solid.
    EXPECT_EQ(GA.strokeType(G.lastEdge()), StrokeType::None);
}

// A parser that called itself for nested lists, or freed them that way, would exhaust the call
// stack at 200000 levels.
TEST_F(GmlReaderTest, DeepNestingNeedsNoCallStack) {
    const int depth = 200000;
    std::string nested;
    for (int i = 0; i < depth; ++i) {
        nested += "a [\n";
    }
    std::string closing;
    for (int i = 0; i < depth; ++i) {
        closing += " ]";
    }
    EXPECT_FALSE(read("graph [ " + nested));
    EXPECT_EQ(error.message, "key expected");
    EXPECT_EQ(error.line, depth);
    ASSERT_TRUE(read("graph [ node [ id 1 ] " + nested + closing + "\n ]")) << error.message;
    EXPECT_EQ(G.numberOfNodes(), 1);
}

// Without the clearing, the second read would leave three nodes and the old edge.
TEST_F(GmlReaderTest, ReadingEmptiesTheGraphFirst) {
    ASSERT_TRUE(read("graph [ node [ id 1 ] node [ id 2 ] edge [ source 1 target 2 ] ]"));
    ASSERT_TRUE(read("graph [ node [ id 4 ] ]"));
    EXPECT_EQ(G.numberOfNodes(), 1);
    EXPECT_EQ(G.numberOfEdges(), 0);
}

} // namespace
