#pragma once

#include "GmlError.h"
#include "GmlTexts.h"
#include "GmlTree.h"

#include <unordered_map>

// Builds the graph that a graph list describes: nodes in the order in which
// their ids first complete a node list or an edge list, edges in the order of
// their edge lists, attributes as read with the dialect's defaults.
class GmlGraphBuilder {
public:
    GmlGraphBuilder(const GmlTree& tree, ogdf::Graph& G, ogdf::GraphAttributes& GA, GmlTexts& texts)
        : tree(tree), G(G), GA(GA), texts(texts) {}

    // Builds from the graph list; returns false and fills error at the first
    // node or edge list that cannot be built.
    bool build(const GmlPair& graphList, GmlError& error);

private:
    struct NodeValues;
    struct EdgeValues;

    void findIdRange(const GmlPair& graphList);
    bool readNode(const GmlPair& list, GmlError& error);
    bool readEdge(const GmlPair& list, GmlError& error);
    void readNodeGraphics(const GmlPair& graphics, NodeValues& values) const;
    void readEdgeGraphics(const GmlPair& graphics, EdgeValues& values) const;
    void setNodeAttributes(ogdf::node v, const NodeValues& values);
    void setEdgeAttributes(ogdf::edge e, const EdgeValues& values);
    void addPoint(const GmlPair& point, ogdf::DPolyline& bends) const;
    bool inIdRange(int id) const { return minId <= id && id <= maxId; }
    ogdf::node endpointNode(int id);

    const GmlTree& tree;
    ogdf::Graph& G;
    ogdf::GraphAttributes& GA;
    GmlTexts& texts;
    int minId = 0;
    int maxId = 0;
    std::unordered_map<int, ogdf::node> nodeOfId;
};
