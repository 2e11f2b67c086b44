#include "UnrepresentedEdges.h"

#include "BetterHeuristicLayouter.h"

#include <algorithm>

using namespace ogdf;

UnrepresentedEdges::UnrepresentedEdges(Graph& G, const UpwardPlanRep& representation) : hidden(G) {
    if (representation.numberOfNodes() == 0) {
        return; // no representation was made: the graph has no edges to draw
    }
    for (edge e : G.edges) {
        if (representation.chain(e).empty()) {
            edges.push_back(e);
        }
    }
    for (edge e : edges) {
        hidden.hide(e);
    }
}

void UnrepresentedEdges::placeInColumnsOfTheirOwn(NodeArray<int>& nodeColumns,
                                                  EdgeArray<int>& edgeColumns) {
    BetterHeuristicLayouter columns;
    for (edge e : edges) {
        hidden.restore(e);
        // Free the column right of the farther end node: everything beyond it
        // moves one column to the right, the rest stays.
        const int farther = std::max(nodeColumns[e->source()], nodeColumns[e->target()]);
        columns.shift(farther, 0, 1, nodeColumns, edgeColumns);
        edgeColumns[e] = farther + 1;
    }
}
