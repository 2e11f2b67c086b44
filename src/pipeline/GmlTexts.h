#pragma once

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphAttributes.h>

#include <string>

// The attribute set the program reads and writes: node position, size and
// shape, edge bend points, node label, node colours, fill pattern and line
// style, node id, edge colour and line style.
long gridweaverAttributeFlags();

// What the GML dialect carries that GraphAttributes cannot hold as read:
// colours are free texts there, and line widths are doubles. Kept beside the
// attributes on the same graph, so nodes and edges added later get the
// defaults (empty colours, width 1.0).
struct GmlTexts {
    explicit GmlTexts(const ogdf::Graph& G);

    ogdf::NodeArray<std::string> fillColor;
    ogdf::NodeArray<std::string> lineColor;
    ogdf::NodeArray<double> nodeLineWidth;
    ogdf::EdgeArray<std::string> edgeColor;
    ogdf::EdgeArray<double> edgeLineWidth;
};

// Gives v the attributes of a node that no node list describes (a node
// created for an edge endpoint, or one a stage adds): centre and size 0,
// rectangle, empty label, id -1, fill pattern none, solid line. Its texts
// need nothing: GmlTexts' defaults are already those of such a node.
void setEndpointDefaults(ogdf::GraphAttributes& GA, ogdf::node v);
