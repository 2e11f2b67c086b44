/*
 * Checks that GML text is written exactly as expected and reads back with the same content. The
 * number tests compare appendGmlReal with fixed texts and with printf. The writer tests fill a
 * small graph, write it to a string, and either compare that string or pass it to ReadBack, which
 * parses it into a separate graph so that the comparison rests on the text alone. The last test
 * starts from text and writes, reads and writes again, to show that the second pass changes
 * nothing but the fill pattern.
 */
#include "GmlWriter.h"
#include "GmlReader.h"
#include "GmlRealFormat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>

using namespace ogdf;

namespace {

class GmlWriterTest : public ::testing::Test {
protected:
    // Goes through the overload without an edge list; the one that takes the edges in a chosen
    // order has its own test.
    std::string write() const {
        std::ostringstream out;
        writeGML(GA, texts, out);
        return out.str();
    }

    node addNode(double x, double y, double w, double h) {
        const node v = G.newNode();
        // Defaults come first so that the position and size set below are not overwritten. Tests
        // change further attributes on the returned node.
        setEndpointDefaults(GA, v);
        GA.x(v) = x;
        GA.y(v) = y;
        GA.width(v) = w;
        GA.height(v) = h;
        return v;
    }

    // The attributes and texts are built on G, so it must be declared before them. Tests that loop
    // over cases call G.clear() and go on using the same three objects.
    Graph G;
    GraphAttributes GA{G, gridweaverAttributeFlags()};
    GmlTexts texts{G};
};

// What the output reads back as, in a graph of its own.
struct ReadBack {
    // The members below are initialised before this body runs, so the graph is empty when the text
    // is parsed. Tests check ok first, as the graph is of no use after a failed read.
    explicit ReadBack(const std::string& text) {
        std::istringstream in(text);
        ok = readGML(G, GA, texts, in, error);
    }

    Graph G;
    GraphAttributes GA{G, gridweaverAttributeFlags()};
    GmlTexts texts{G};
    GmlError error;
    bool ok = false;
};

std::string printfReal(double value) {
    char buffer[64];
    // The # flag keeps the decimal point and trailing zeros, so 135 gives 135.0000000 and 1e9 ends
    // in a bare point. Ten significant digits with sign and exponent fit easily into the buffer.
    std::snprintf(buffer, sizeof buffer, "%#.10g", value);
    return buffer;
}

std::string gmlReal(double value) {
    std::string text;
    appendGmlReal(text, value);
    return text;
}

// The exponent form starts at 1e10 and below 0.0001, as with %g and ten digits. Exact ties go to
// the even digit: 12345678905 ends in ...890 and 12345678915 in ...892. Negative zero keeps its
// sign. Checking printf against the same texts shows that the table itself is right.
TEST(GmlRealFormat, WritesLikePrintf) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0.000000000"},
        {-0.0, "-0.000000000"},
        {135.0, "135.0000000"},
        {12.5, "12.50000000"},
        {175.5, "175.5000000"},
        {-0.5, "-0.5000000000"},
        {-350.0, "-350.0000000"},
        {1e10, "1.000000000e+10"},
        {1e9, "1000000000."},
        {0.0001, "0.0001000000000"},
        {0.00001, "1.000000000e-05"},
        {0.1, "0.1000000000"},
        {1.0 / 3.0, "0.3333333333"},
        {-2.0 / 3.0, "-0.6666666667"},
        {123456.789, "123456.7890"},
        {12345678905.0, "1.234567890e+10"},
        {12345678915.0, "1.234567892e+10"},
        {1e300, "1.000000000e+300"},
        {5e-324, "4.940656458e-324"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gmlReal(c.value), c.text) << c.text;
        EXPECT_EQ(printfReal(c.value), c.text) << c.text;
    }
}

// printf would write them as 1.797693135e+308, beyond the range of doubles,
// and the output would not read back.
TEST(GmlRealFormat, LargestDoublesAreWrittenWithinTheRangeOfDoubles) {
    // The largest double is about 1.79769313486e308. Rounded to ten digits it would become
    // 1.797693135e+308, so the last digit is cut down instead.
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(gmlReal(largest), "1.797693134e+308");
    EXPECT_EQ(gmlReal(-largest), "-1.797693134e+308");
    EXPECT_EQ(gmlReal(1.7976931345e308), "1.797693134e+308");
    // Values that round down to ...134 anyway must still agree with printf, so the special case
    // may not reach further than needed.
    EXPECT_EQ(gmlReal(1.797693134e308), printfReal(1.797693134e308));
    EXPECT_EQ(gmlReal(1.7976931344e308), printfReal(1.7976931344e308));
}

// Rounding can lengthen the number: 9999999999.9 becomes 10000000000, which has eleven digits
// before the point and must switch to 1.000000000e+10. The form therefore has to be chosen after
// rounding.
TEST(GmlRealFormat, AgreesWithPrintfOnRoundingCarries) {
    for (double value : {9999999999.5, 9999999999.9, 999999999.95, 9.9999999995, 0.000099999999995,
                         99999.999995, -9999999999.5}) {
        EXPECT_EQ(gmlReal(value), printfReal(value)) << printfReal(value);
    }
}

TEST(GmlRealFormat, AgreesWithPrintfOnSampledValues) {
    // The fixed seed gives the same samples on every run.
    std::mt19937_64 generator(7);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = generator();
        double value;
        // Raw bit patterns reach all magnitudes, including tiny subnormal numbers; infinities and
        // NaN are skipped.
        if (i % 3 == 0) {
            std::memcpy(&value, &bits, sizeof value);
            if (!std::isfinite(value)) {
                continue;
            }
        } else if (i % 3 == 1) {
            // Whole numbers from -1e12 up to just below 1e12, divided by a power of two from 1 to
            // 2^63, give signed values with long fractions.
            value = static_cast<double>(static_cast<std::int64_t>(bits % 2000000000000ULL) -
                                        1000000000000LL) /
                    static_cast<double>(1ULL << (bits >> 58));
        } else {
            // Eighths hit exact ties: 8000000004 / 8 is 1000000000.5, which lies halfway between
            // two ten-digit numbers.
            value = static_cast<double>(bits % 100000000000ULL) / 8.0;
        }
        ASSERT_EQ(gmlReal(value), printfReal(value));
    }
}

TEST_F(GmlWriterTest, WritesEveryItemOnALine) {
    const node u = addNode(0.0, -12.5, 135.0, 40.0);
    const node v = addNode(135.0, 100.0, 20.0, 30.0);
    GA.label(u) = "A";
    GA.shape(v) = Shape::Ellipse;
    GA.fillPattern(u) = FillPattern::Solid;
    GA.strokeType(v) = StrokeType::Dash;
    texts.fillColor[u] = "#FFFFFF";
    texts.lineColor[v] = "black";
    texts.nodeLineWidth[v] = 0.1;
    GA.directed() = false;
    const edge e = G.newEdge(u, v);
    // The box of u spans y -32.5 to 7.5, so this bend is outside and the centre of u is written
    // before it. The box of v begins at y 85, so the next bend is on its border and adds no
    // centre: two bends give three points.
    GA.bends(e).pushBack(DPoint(0.0, 20.0));
    GA.bends(e).pushBack(DPoint(135.0, 85.0));
    texts.edgeColor[e] = "red";
    GA.strokeType(e) = StrokeType::Dot;
    texts.edgeLineWidth[e] = 2.0;
    // An edge without bends or colour: its expected block has neither a Line nor a fill entry,
    // whereas a node writes an empty fill.
    G.newEdge(v, u);

    EXPECT_EQ(write(), "Creator \"ogdf::GraphAttributes::writeGML\"\n"
                       "graph [\n"
                       "directed 0\n"
                       "node [\n"
                       "id 0\n"
                       "label \"A\"\n"
                       "graphics [\n"
                       "x 0.000000000\n"
                       "y -12.50000000\n"
                       "w 135.0000000\n"
                       "h 40.00000000\n"
                       "fill \"#FFFFFF\"\n"
                       "line \"\"\n"
                       "pattern \"1\"\n"
                       "stipple 1\n"
                       "lineWidth 1.000000000\n"
                       "type \"rectangle\"\n"
                       "width 1.0\n"
                       "]\n"
                       "]\n"
                       "node [\n"
                       "id 1\n"
                       "label \"\"\n"
                       "graphics [\n"
                       "x 135.0000000\n"
                       "y 100.0000000\n"
                       "w 20.00000000\n"
                       "h 30.00000000\n"
                       "fill \"\"\n"
                       "line \"black\"\n"
                       "pattern \"0\"\n"
                       "stipple 2\n"
                       "lineWidth 0.1000000000\n"
                       "type \"oval\"\n"
                       "width 1.0\n"
                       "]\n"
                       "]\n"
                       "edge [\n"
                       "source 0\n"
                       "target 1\n"
                       "graphics [\n"
                       "type \"line\"\n"
                       "arrow \"last\"\n"
                       "stipple 3\n"
                       "lineWidth 2.000000000\n"
                       "Line [\n"
                       "point [ x 0.000000000 y -12.50000000 ]\n"
                       "point [ x 0.000000000 y 20.00000000 ]\n"
                       "point [ x 135.0000000 y 85.00000000 ]\n"
                       "]\n"
                       "fill \"red\"\n"
                       "]\n"
                       "]\n"
                       "edge [\n"
                       "source 1\n"
                       "target 0\n"
                       "graphics [\n"
                       "type \"line\"\n"
                       "arrow \"last\"\n"
                       "stipple 1\n"
                       "lineWidth 1.000000000\n"
                       "]\n"
                       "]\n"
                       "]\n");
}

TEST_F(GmlWriterTest, EmptyGraph) {
    EXPECT_EQ(write(), "Creator \"ogdf::GraphAttributes::writeGML\"\ngraph [\ndirected 1\n]\n");
}

TEST_F(GmlWriterTest, OtherShapesHaveNoTypeLine) {
    const node v = addNode(0.0, 0.0, 1.0, 1.0);
    GA.shape(v) = Shape::Triangle;
    const std::string text = write();
    // The graph must have no edges here, because an edge writes a type line of its own.
    EXPECT_EQ(text.find("type \""), std::string::npos);
    EXPECT_NE(text.find("lineWidth 1.000000000\nwidth 1.0\n"), std::string::npos);
}

// The border counts as inside: a bend at y 5 adds no centre, one at 5.001 does. Both coordinates
// are tested, and each end decides for itself, as the last case shows with a centre at the source
// only.
TEST_F(GmlWriterTest, EndCentresOnlyForBendsOutsideTheBoxes) {
    // Source box: x in [-10, 10], y in [-5, 5]; target box: x in [90, 110], y in [95, 105].
    const struct {
        DPoint first;
        DPoint last;
        bool sourceCentre;
        bool targetCentre;
    } cases[] = {
        {DPoint(0.0, 5.0), DPoint(100.0, 95.0), false, false},
        {DPoint(0.0, 5.001), DPoint(100.0, 94.999), true, true},
        {DPoint(10.0, -5.0), DPoint(110.0, 105.0), false, false},
        {DPoint(-10.001, 0.0), DPoint(110.001, 100.0), true, true},
        {DPoint(0.0, -5.001), DPoint(100.0, 96.0), true, false},
    };
    for (const auto& c : cases) {
        G.clear();
        const node u = addNode(0.0, 0.0, 20.0, 10.0);
        const node v = addNode(100.0, 100.0, 20.0, 10.0);
        const edge e = G.newEdge(u, v);
        GA.bends(e).pushBack(c.first);
        GA.bends(e).pushBack(c.last);
        ReadBack back(write());
        ASSERT_TRUE(back.ok);
        const DPolyline& points = back.GA.bends(back.G.firstEdge());
        // Each flag counts as 0 or 1 on top of the two bends. None of the bends lies on a centre,
        // so the comparisons below can tell an added point from a given one.
        ASSERT_EQ(points.size(), 2 + c.sourceCentre + c.targetCentre);
        EXPECT_EQ(points.front() == DPoint(0.0, 0.0), c.sourceCentre) << c.first;
        EXPECT_EQ(points.back() == DPoint(100.0, 100.0), c.targetCentre) << c.last;
    }
}

TEST_F(GmlWriterTest, NegativeSizesGiveTheBoxOfTheirAbsoluteSize) {
    // A node read with w -20.0 and h -10.0: its centre and its border are
    // inside, so writing what was read does not add the centre again.
    const node u = addNode(0.0, 0.0, -20.0, -10.0);
    const node v = addNode(100.0, 100.0, 20.0, 10.0);
    const edge e = G.newEdge(u, v);
    // Taken literally, a width of -20 would give a box from 10 to -10 that contains nothing, and
    // even the centre would count as outside.
    GA.bends(e).pushBack(DPoint(0.0, 0.0));
    GA.bends(e).pushBack(DPoint(10.0, 5.0));
    ReadBack back(write());
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.GA.bends(back.G.firstEdge()).size(), 3) << "only the target centre is added";
}

TEST_F(GmlWriterTest, EdgesInTheGivenOrder) {
    const node u = addNode(0.0, 0.0, 1.0, 1.0);
    const node v = addNode(0.0, 0.0, 1.0, 1.0);
    const edge first = G.newEdge(u, v);
    const edge second = G.newEdge(v, u);
    std::ostringstream out;
    // The list reverses the order of creation, so output in graph order would fail.
    writeGML(GA, texts, {second, first}, out);
    const std::string text = out.str();
    EXPECT_LT(text.find("source 1\ntarget 0"), text.find("source 0\ntarget 1"));
}

// The break follows the 199th character even when the label ends there, and the next one comes 200
// later, at 399. An escaped quote is not split by it. It also waits while blanks or # follow, so
// that no continued line can look like a comment. Tabs and line ends are dropped.
TEST_F(GmlWriterTest, LongLabelsBreakAfter199Characters) {
    const struct {
        std::string label;
        std::string written;
    } cases[] = {
        {std::string(199, 'a'), std::string(199, 'a') + "\\\n"},
        {std::string(198, 'a'), std::string(198, 'a')},
        {std::string(399, 'a'), std::string(199, 'a') + "\\\n" + std::string(200, 'a') + "\\\n"},
        {std::string(198, 'a') + "\"b", std::string(198, 'a') + "\\\"\\\nb"},
        {"a\tb\nc\rd", "abcd"},
        {std::string(199, 'a') + "  #b", std::string(199, 'a') + "  #\\\nb"},
        {std::string(250, ' '), std::string(250, ' ') + "\\\n"},
    };
    for (const auto& c : cases) {
        G.clear();
        GA.label(addNode(0.0, 0.0, 1.0, 1.0)) = c.label;
        EXPECT_NE(write().find("label \"" + c.written + "\"\n"), std::string::npos) << c.label;
    }
}

TEST_F(GmlWriterTest, LabelsAndColoursReadBackEqual) {
    // No label here contains a tab or line end, because the writer drops those and the label would
    // not come back equal.
    std::vector<std::string> labels = {
        std::string(199, 'x'),
        std::string(250, ' '),
        std::string(199, 'x') + "#" + std::string(300, 'y'),
        std::string(199, 'x') + std::string(50, ' ') + "# not a comment",
        std::string(1000, '#'),
        std::string(199, 'x') + "\\" + std::string(10, 'y'),
        "quote \" and backslash \\ and \\\" both",
        "",
    };
    std::mt19937 generator(3);
    // Just the characters that matter for breaks and escapes, plus one plain letter. Lengths up to
    // 699 reach past several breaks.
    const std::string alphabet = "a #\"\\";
    for (int i = 0; i < 200; ++i) {
        std::string label(generator() % 700, ' ');
        for (char& c : label) {
            c = alphabet[generator() % alphabet.size()];
        }
        labels.push_back(label);
    }
    for (const std::string& label : labels) {
        G.clear();
        const node v = addNode(0.0, 0.0, 1.0, 1.0);
        GA.label(v) = label;
        texts.fillColor[v] = label;
        texts.lineColor[v] = "\"\\";
        const edge e = G.newEdge(v, v);
        texts.edgeColor[e] = "a\\\"b";
        ReadBack back(write());
        ASSERT_TRUE(back.ok) << back.error.message;
        const node w = back.G.firstNode();
        EXPECT_EQ(back.GA.label(w), label);
        EXPECT_EQ(back.texts.fillColor[w], label);
        EXPECT_EQ(back.texts.lineColor[w], "\"\\");
        EXPECT_EQ(back.texts.edgeColor[back.G.firstEdge()], "a\\\"b");
    }
}

TEST(GmlRoundTrip, WritingWhatWasReadIsStable) {
    // The first edge names id 6, which no node declares. Its output line is expected as source 1,
    // target 2: ids are renumbered from 0, and the undeclared endpoint becomes a third node.
    const std::string input = "Creator \"test\"\n"
                              "graph [ directed 0\n"
                              "node [ id 5 label \"five\" graphics [ x 1.5 y -2.0 w 30.0 h 20.0 "
                              "type \"oval\" fill \"#00FF00\" line \"a\\\\b\" pattern 7 "
                              "stipple 4 lineWidth 0.25 ] ]\n"
                              "node [ id 7 ]\n"
                              "edge [ source 7 target 6 graphics [ fill \"c\\\"d\" stipple 2 "
                              "lineWidth 3.5 Line [ point [ x 100.0 y 100.0 ] ] ] ]\n"
                              "edge [ source 5 target 5 ] ]\n";
    ReadBack first(input);
    ASSERT_TRUE(first.ok);
    std::ostringstream once;
    writeGML(first.GA, first.texts, once);
    // Centres added by the first writing are read as ordinary bends here. They lie inside their
    // boxes, so the second writing must not add them again.
    ReadBack second(once.str());
    ASSERT_TRUE(second.ok) << second.error.message;
    std::ostringstream twice;
    writeGML(second.GA, second.texts, twice);
    // The pattern is written as a string and reads back as 1; everything
    // else stays.
    std::string expected = once.str();
    for (const char* pattern : {"pattern \"7\"", "pattern \"0\""}) {
        // Replaces the first match only, so the text may hold each of these patterns just once.
        // The 11 is the length of the pattern entry with its quotes, and the replacement is
        // equally long.
        expected.replace(expected.find(pattern), 11, "pattern \"1\"");
    }
    EXPECT_EQ(twice.str(), expected);
    EXPECT_NE(once.str().find("directed 0\n"), std::string::npos);
    EXPECT_NE(once.str().find("source 1\ntarget 2\n"), std::string::npos);
}

} // namespace
