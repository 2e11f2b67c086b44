/*
 * Turns columns and a vertical node order into coordinates, and holds helpers for medians and for
 * copying attributes. A node's x depends on its column alone, while y is accumulated from node to
 * node, so the order passed in decides it. The spacings are read from shared parameters during the
 * call and must be set beforehand.
 */
#include "Utilities.h"

#include "LayoutParameters.h"

#include <algorithm>

using namespace ogdf;

long long columnPitch() {
    return static_cast<long long>(boxWidth) + boxBoxSpacing;
}

double columnX(int column) {
    return static_cast<double>(column * columnPitch());
}

void assignXCoordinates(const NodeArray<int>& nodeColumns, GraphAttributes& GA) {
    for (node v : GA.constGraph().nodes) {
        GA.x(v) = columnX(nodeColumns[v]);
    }
}

void assignYCoordinates(const std::vector<node>& order, GraphAttributes& GA) {
    const long long e = edgeEdgeSpacing;
    double a = 0.0;
    for (node v : order) {
        // Here a is where the space for this node begins. With edgeEdgeSpacing 5 and boxBoxSpacing
        // 40, a first node of height 10 with two out-edges and one in-edge gets y = 0 + 5 + 10 =
        // 15, and the next node starts from 15 + 5 + 5 + 40 = 65.
        const double h = GA.height(v);
        GA.y(v) = (a + h / 2.0) + static_cast<double>(e * v->outdeg());
        a = ((GA.y(v) + h / 2.0) + static_cast<double>(e * v->indeg())) +
            static_cast<double>(boxBoxSpacing);
    }
}

int getMedian(std::vector<int>& values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void carryOverGraphAttributes(const GraphAttributes& GA, const GraphCopy& GC,
                              GraphAttributes& GCA) {
    // The defaults go in first, so nodes without an original, which the next loop skips, keep
    // them.
    for (node v : GC.nodes) {
        GCA.width(v) = 10.0;
        GCA.height(v) = 10.0;
    }
    for (node v : GC.nodes) {
        const node o = GC.original(v);
        if (o == nullptr) {
            continue;
        }
        GCA.width(v) = GA.width(o);
        GCA.height(v) = GA.height(o);
        GCA.label(v) = GA.label(o);
        GCA.fillColor(v) = GA.fillColor(o);
        GCA.idNode(v) = GA.idNode(o);
        GCA.strokeType(v) = GA.strokeType(o);
        GCA.strokeColor(v) = GA.strokeColor(o);
        GCA.shape(v) = GA.shape(o);
    }
    for (edge e : GC.edges) {
        const edge o = GC.original(e);
        if (o == nullptr) {
            continue;
        }
        GCA.strokeColor(e) = GA.strokeColor(o);
        GCA.strokeType(e) = GA.strokeType(o);
    }
}
