#pragma once

#include "EdgeLengthCompacter.h"
#include "TestGraph.h"

#include <ogdf/basic/Graph.h>

// A drawing set up by hand as the vertical placement would leave it: columns
// and y values for every node and edge.
struct HandBuiltDrawing {
    ogdf::Graph graph;
    ogdf::NodeArray<int> nodeColumns{graph, 0};
    ogdf::EdgeArray<int> edgeColumns{graph, 0};
    ogdf::NodeArray<NodeCoordinates> nodeCoordinates{graph};
    ogdf::EdgeArray<EdgeCoordinates> edgeCoordinates{graph};

    ogdf::node addNode(int column, double topY, double bottomY) {
        const ogdf::node v = graph.newNode();
        nodeColumns[v] = column;
        nodeCoordinates[v] = NodeCoordinates(topY, bottomY, bottomY - topY);
        return v;
    }

    ogdf::edge addEdge(ogdf::node s, ogdf::node t, int column, double sourceSegmentY,
                       double targetSegmentY) {
        const ogdf::edge e = graph.newEdge(s, t);
        edgeColumns[e] = column;
        edgeCoordinates[e] = EdgeCoordinates(sourceSegmentY, targetSegmentY);
        return e;
    }
};
