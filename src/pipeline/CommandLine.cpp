/*
 * Turns eight text arguments and a GML stream into a drawn GML stream and an exit status. Three of
 * the numbers are passed down as parameters, while the spacings and the box width are put in
 * global variables, which must be set before they are traced and before the layout runs. Reading,
 * layout, the check for finite coordinates and writing then follow in that order, and the first
 * failure ends the run with a message on err.
 */
#include "CommandLine.h"

#include "GmlReader.h"
#include "GmlWriter.h"
#include "LayoutParameters.h"
#include "Trace.h"
#include "TrelvannoGridweaver.h"

#include <ogdf/basic/exceptions.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <exception>

using namespace ogdf;

// One index runs over blanks, a single sign and then digits, and whatever follows is ignored: "
// -12x7" gives -12, but "- 5" gives 0 because the blank after the sign ends the digits.
int convertArgument(const std::string& text) {
    std::size_t i = 0;
    // isspace and isdigit are undefined for negative values, which a plain char may hold, hence
    // the casts.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping after each digit keeps the next multiplication far from overflow, however long
        // the text. The cap is one above INT_MAX because that is the magnitude of INT_MIN: with
        // 32-bit int, "-2147483648" converts exactly and "99999999999" ends as 2147483647.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    return value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

namespace {

// The last five values are read from the globals, so this must run after they are assigned.
void traceParameters(int runs, int normalCost, int sourceSinkCost) {
    traceStageBanner("       Parameter Settings       ");
    trace("\truns:\t", runs);
    trace("\tnormalCost:\t", normalCost);
    trace("\tsourceSinkCost:\t", sourceSinkCost);
    trace("\tboxBoxSpacing:\t", boxBoxSpacing);
    trace("\tedgeBoxSpacing:\t", edgeBoxSpacing);
    trace("\tedgeEdgeSpacing:\t", edgeEdgeSpacing);
    trace("\tlargeEdgeEdgeSpacing:\t", largeEdgeEdgeSpacing);
    trace("\tboxWidth:\t", boxWidth);
    trace("");
}

void traceTitle() {
    trace(traceBanner);
    trace(" |                            | ");
    trace(" |     TrelvannoGridweaver    | ");
    trace(" |                            | ");
    trace(traceBanner);
    trace("");
}

std::vector<edge> edgeListOrder(const Graph& G) {
    std::vector<edge> order;
    order.reserve(G.numberOfEdges());
    for (edge e : G.edges) {
        order.push_back(e);
    }
    return order;
}

// False for NaN as well as for both infinities.
bool isFinite(const DPoint& p) {
    return std::isfinite(p.m_x) && std::isfinite(p.m_y);
}

// Whether every node centre and bend point is a finite number; huge node
// sizes can push them beyond the range of double, and the output would not
// read again.
bool hasFiniteCoordinates(const GraphAttributes& GA) {
    for (node v : GA.constGraph().nodes) {
        if (!isFinite(GA.point(v))) {
            return false;
        }
    }
    for (edge e : GA.constGraph().edges) {
        for (const DPoint& p : GA.bends(e)) {
            if (!isFinite(p)) {
                return false;
            }
        }
    }
    return true;
}

void reportNotMade(std::ostream& err, const char* reason) {
    err << "gridweaver: the drawing could not be made: " << reason << std::endl;
}

int drawAndWrite(int runs, int normalCost, int sourceSinkCost, std::istream& in, std::ostream& out,
                 std::ostream& err) {
    Graph G;
    // GA and texts are bound to G, so G is declared first and outlives them.
    GraphAttributes GA(G, gridweaverAttributeFlags());
    GA.directed() = true;
    GmlTexts texts(G);
    GmlError error;
    if (!readGML(G, GA, texts, in, error)) {
        err << "gridweaver: unreadable input, line " << error.line << ": " << error.message
            << std::endl;
        return exitUnreadableInput;
    }
    // Taken before the layout runs, so the writer is given the edges in the order they had after
    // reading. The vector holds handles into G, not copies of edges.
    const std::vector<edge> inputEdgeOrder = edgeListOrder(G);

    TrelvannoGridweaver gridweaver(runs, normalCost, sourceSinkCost);
    gridweaver.layout(G, GA);
    // Tested before anything is written, so this failure leaves out untouched.
    if (!hasFiniteCoordinates(GA)) {
        reportNotMade(err, "its coordinates are not finite");
        return exitFailed;
    }

    writeGML(GA, texts, inputEdgeOrder, out);
    // Buffered text may fail only when it is pushed out, so the stream's state is tested after the
    // flush, not before it.
    out.flush();
    if (!out) {
        err << "gridweaver: the drawing could not be written to standard output" << std::endl;
        return exitFailed;
    }
    return exitDrawn;
}

} // namespace

int runGridweaver(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    if (arguments.size() != 8) {
        err << "Wrong number of parameters!" << std::endl;
        return exitWrongArguments;
    }
    const int runs = convertArgument(arguments[0]);
    const int normalCost = convertArgument(arguments[1]);
    const int sourceSinkCost = convertArgument(arguments[2]);
    // These globals keep their values after the run; a further call with eight arguments
    // overwrites them.
    boxBoxSpacing = convertArgument(arguments[3]);
    edgeBoxSpacing = convertArgument(arguments[4]);
    edgeEdgeSpacing = convertArgument(arguments[5]);
    largeEdgeEdgeSpacing = convertArgument(arguments[6]);
    boxWidth = convertArgument(arguments[7]);
    traceParameters(runs, normalCost, sourceSinkCost);
    traceTitle();

    // Whatever is thrown while reading, laying out or writing becomes a message, and each handler
    // falls through to exitFailed. If writing had begun, out may already hold part of the drawing.
    try {
        return drawAndWrite(runs, normalCost, sourceSinkCost, in, out, err);
    } catch (const std::exception& exception) {
        reportNotMade(err, exception.what());
    } catch (const ogdf::Exception& exception) {
        reportNotMade(err, exception.what());
    } catch (...) {
        err << "gridweaver: the drawing could not be made" << std::endl;
    }
    return exitFailed;
}
