/*
 * Chooses the OGDF attributes the program uses and gives nodes and edges their starting values.
 */
#include "GmlTexts.h"

long gridweaverAttributeFlags() {
    using GA = ogdf::GraphAttributes;
    return GA::nodeGraphics | GA::edgeGraphics | GA::nodeLabel | GA::nodeStyle | GA::nodeId |
           GA::edgeStyle;
}

GmlTexts::GmlTexts(const ogdf::Graph& G)
    : fillColor(G), lineColor(G), nodeLineWidth(G, 1.0), edgeColor(G), edgeLineWidth(G, 1.0) {}

// GA must have node graphics, labels, ids and styles enabled, as gridweaverAttributeFlags()
// requests, since the accessors need them.
void setEndpointDefaults(ogdf::GraphAttributes& GA, ogdf::node v) {
    GA.x(v) = 0.0;
    GA.y(v) = 0.0;
    GA.width(v) = 0.0;
    GA.height(v) = 0.0;
    GA.shape(v) = ogdf::Shape::Rect;
    GA.label(v).clear();
    GA.idNode(v) = -1;
    GA.fillPattern(v) = ogdf::FillPattern::None;
    GA.strokeType(v) = ogdf::StrokeType::Solid;
}
