#include "GmlWriter.h"

#include "Assertion.h"
#include "GmlRealFormat.h"

#include <cmath>
#include <string>
#include <string_view>

using namespace ogdf;

namespace {

// The text goes out in pieces of about this size.
const std::size_t chunkSize = 1 << 20;

// A long string breaks its line once this many characters are written.
const int longStringLineLength = 200;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n';
}

bool needsEscape(char c) {
    return c == '"' || c == '\\';
}

// Collects the output text and hands it to the stream in large pieces.
class GmlOutput {
public:
    explicit GmlOutput(std::ostream& out) : out(out) { text.reserve(chunkSize + chunkSize / 4); }

    void line(std::string_view item) {
        text.append(item);
        text.push_back('\n');
    }
    void integer(std::string_view key, long long value) {
        text.append(key);
        text.append(std::to_string(value));
        text.push_back('\n');
    }
    void real(std::string_view key, double value) {
        text.append(key);
        appendGmlReal(text, value);
        text.push_back('\n');
    }
    void append(std::string_view part) { text.append(part); }
    void append(char c) { text.push_back(c); }
    void appendReal(double value) { appendGmlReal(text, value); }

    void quoted(std::string_view key, std::string_view value);
    void longString(std::string_view key, std::string_view value);

    // Passes the text collected so far on once it is large.
    void pass() {
        if (text.size() >= chunkSize) {
            passAll();
        }
    }
    void passAll() {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
    }

private:
    std::ostream& out;
    std::string text;
};

// A one-line string: double quotes and backslashes escaped, nothing else
// changed, so that it reads back as it stands.
void GmlOutput::quoted(std::string_view key, std::string_view value) {
    text.append(key);
    text.push_back('"');
    for (char c : value) {
        if (needsEscape(c)) {
            text.push_back('\\');
        }
        text.push_back(c);
    }
    text.append("\"\n");
}

// A string that may run over several lines: tabs and line ends are dropped,
// and a backslash-line end is written once about 200 characters stand on the
// line. A break waits for the next character that is neither a blank nor a
// "#", so that no continuation line is blank or reads as a comment.
void GmlOutput::longString(std::string_view key, std::string_view value) {
    text.append(key);
    text.push_back('"');
    int written = 1;
    bool breakDue = false;
    for (char c : value) {
        if (c == '\t' || c == '\n' || c == '\r') {
            continue;
        }
        if (breakDue && !isBlank(c) && c != '#') {
            text.append("\\\n");
            written = 0;
            breakDue = false;
        }
        if (needsEscape(c)) {
            text.push_back('\\');
            ++written;
        }
        text.push_back(c);
        ++written;
        breakDue = breakDue || written >= longStringLineLength;
    }
    if (breakDue) {
        text.append("\\\n");
    }
    text.append("\"\n");
}

// A node read with a negative width or height has the box of its absolute
// size: otherwise even its centre would lie outside, and every further
// reading and writing would add the centre to its edges once more.
bool isOutsideBox(const DPoint& p, const GraphAttributes& GA, node v) {
    const double x = GA.x(v);
    const double y = GA.y(v);
    const double w = std::fabs(GA.width(v));
    const double h = std::fabs(GA.height(v));
    return p.m_x < x + (-0.5 * w) || p.m_x > x + 0.5 * w || p.m_y < y + (-0.5 * h) ||
           p.m_y > y + 0.5 * h;
}

void writePoint(GmlOutput& output, double x, double y) {
    output.append("point [ x ");
    output.appendReal(x);
    output.append(" y ");
    output.appendReal(y);
    output.append(" ]\n");
}

void writeCentre(GmlOutput& output, const GraphAttributes& GA, node v) {
    writePoint(output, GA.x(v), GA.y(v));
}

const char* shapeLine(Shape shape) {
    switch (shape) {
    case Shape::Ellipse:
        return "type \"oval\"";
    case Shape::Rect:
        return "type \"rectangle\"";
    default:
        return nullptr;
    }
}

void writeNode(GmlOutput& output, const GraphAttributes& GA, const GmlTexts& texts, node v,
               int number) {
    output.line("node [");
    output.integer("id ", number);
    output.longString("label ", GA.label(v));
    output.line("graphics [");
    output.real("x ", GA.x(v));
    output.real("y ", GA.y(v));
    output.real("w ", GA.width(v));
    output.real("h ", GA.height(v));
    output.quoted("fill ", texts.fillColor[v]);
    output.quoted("line ", texts.lineColor[v]);
    output.append("pattern \"");
    output.append(std::to_string(static_cast<int>(GA.fillPattern(v))));
    output.append("\"\n");
    output.integer("stipple ", static_cast<int>(GA.strokeType(v)));
    output.real("lineWidth ", texts.nodeLineWidth[v]);
    if (const char* type = shapeLine(GA.shape(v))) {
        output.line(type);
    }
    output.line("width 1.0");
    output.line("]");
    output.line("]");
}

// The bend points, framed by the end nodes' centres where the first or last
// bend lies outside the end node's box.
void writeLine(GmlOutput& output, const GraphAttributes& GA, edge e) {
    const DPolyline& bends = GA.bends(e);
    if (bends.empty()) {
        return;
    }
    output.line("Line [");
    if (isOutsideBox(bends.front(), GA, e->source())) {
        writeCentre(output, GA, e->source());
    }
    for (const DPoint& p : bends) {
        writePoint(output, p.m_x, p.m_y);
    }
    if (isOutsideBox(bends.back(), GA, e->target())) {
        writeCentre(output, GA, e->target());
    }
    output.line("]");
}

void writeEdge(GmlOutput& output, const GraphAttributes& GA, const GmlTexts& texts,
               const NodeArray<int>& number, edge e) {
    output.line("edge [");
    output.integer("source ", number[e->source()]);
    output.integer("target ", number[e->target()]);
    output.line("graphics [");
    output.line("type \"line\"");
    output.line("arrow \"last\"");
    output.integer("stipple ", static_cast<int>(GA.strokeType(e)));
    output.real("lineWidth ", texts.edgeLineWidth[e]);
    writeLine(output, GA, e);
    if (!texts.edgeColor[e].empty()) {
        output.quoted("fill ", texts.edgeColor[e]);
    }
    output.line("]");
    output.line("]");
}

} // namespace

void writeGML(const GraphAttributes& GA, const GmlTexts& texts, const std::vector<edge>& edgeOrder,
              std::ostream& out) {
    const Graph& G = GA.constGraph();
    GRIDWEAVER_ASSERT(edgeOrder.size() == static_cast<std::size_t>(G.numberOfEdges()), "writeGML",
                      "./pipeline/GmlWriter", __LINE__);
    out.setf(std::ios::showpoint);
    out.precision(10);
    GmlOutput output(out);
    output.line("Creator \"ogdf::GraphAttributes::writeGML\"");
    output.line("graph [");
    output.line(GA.directed() ? "directed 1" : "directed 0");
    NodeArray<int> number(G, 0);
    int next = 0;
    for (node v : G.nodes) {
        number[v] = next;
        writeNode(output, GA, texts, v, next++);
        output.pass();
    }
    for (edge e : edgeOrder) {
        writeEdge(output, GA, texts, number, e);
        output.pass();
    }
    output.line("]");
    output.passAll();
}

void writeGML(const GraphAttributes& GA, const GmlTexts& texts, std::ostream& out) {
    std::vector<edge> order;
    order.reserve(GA.constGraph().numberOfEdges());
    for (edge e : GA.constGraph().edges) {
        order.push_back(e);
    }
    writeGML(GA, texts, order, out);
}
