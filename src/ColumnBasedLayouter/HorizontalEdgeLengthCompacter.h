#pragma once

#include "ColumnEntries.h"
#include "CompactionPathSearch.h"
#include "EdgeLengthCompacter.h"
#include "RectangleGraph.h"

#include <ogdf/basic/Graph.h>

#include <vector>

// The width compaction: lowers node and edge columns along compaction paths.
//
// Each pass takes a picture of the drawing column by column (the vertical
// stretches that boxes and edge pieces occupy), looks for a path through the
// free stretches from above the drawing to below it and moves everything
// right of that path one column to the left.
class HorizontalEdgeLengthCompacter {
public:
    // Where a compaction path steps down across a zero-height edge piece: the
    // piece's edge, column and y.
    struct PathCrossing {
        ogdf::edge edge;
        int column;
        double y;
    };

    HorizontalEdgeLengthCompacter();
    HorizontalEdgeLengthCompacter(const HorizontalEdgeLengthCompacter&) = delete;
    HorizontalEdgeLengthCompacter& operator=(const HorizontalEdgeLengthCompacter&) = delete;

    // Runs the passes: at most one per column of the range the columns span
    // now, ending at the first pass that finds no compaction path.
    void compact(const ogdf::Graph& graph, ogdf::NodeArray<int>& nodeColumns,
                 ogdf::EdgeArray<int>& edgeColumns,
                 const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                 const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates);

    // The steps of a pass, open for tests.

    // The range of all node and edge columns, widened to contain column 0.
    static void getMinMaxColumn(const ogdf::Graph& graph, const ogdf::NodeArray<int>& nodeColumns,
                                const ogdf::EdgeArray<int>& edgeColumns, int& minColumn,
                                int& maxColumn);
    // Whether none of the boxes (of the given nodes) meets the interval from
    // a to b.
    static bool columnIsFree(const std::vector<ogdf::node>& boxes,
                             const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates, double a,
                             double b);

    // The spacing two edges need: the small one when they share their source
    // or their target.
    static double minSpacing(ogdf::edge e1, ogdf::edge e2);
    // The same for two edges given by their ends.
    static double minSpacing(ogdf::node source1, ogdf::node target1, ogdf::node source2,
                             ogdf::node target2);

    // The pass's picture of the drawing: its pieces in the columns of the
    // range, between sentinels above and below every edge segment. Without
    // straightened bows the pieces' order is taken from order, or computed
    // into it when it is empty: the pieces of a drawing keep their stretches
    // from pass to pass, and so their order.
    ColumnPieces takePicture(const ogdf::Graph& graph, const ogdf::NodeArray<int>& nodeColumns,
                             const ogdf::EdgeArray<int>& edgeColumns,
                             const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                             const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates,
                             const std::vector<ColumnPieces::StraightenedBow>& straightenedBows,
                             std::vector<std::size_t>& order) const;

    // One pass on its own: true when it found a compaction path and moved the
    // right-hand side along it. The bows straightened before it are still
    // pictured as treatBows leaves them.
    bool compactWidth(const ogdf::Graph& graph, ogdf::NodeArray<int>& nodeColumns,
                      ogdf::EdgeArray<int>& edgeColumns,
                      const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                      const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates,
                      const std::vector<ColumnPieces::StraightenedBow>& straightenedBows);
    // The zero-height edge pieces that a path steps down across, traced.
    std::vector<PathCrossing> crossingsOf(const std::vector<GapGraph::Node>& path,
                                          const GapGraph& gaps) const;
    // Moves everything right of the compaction path one column to the left.
    // Each crossed edge is seen whole: the kind of each of its crossings
    // (source segment, target segment, a vertical piece of zero length, told
    // apart by the crossing's y and column) gives the side of its two end
    // nodes and of its vertical segment, so an edge that the path crosses
    // twice (a bow) has its vertical segment moved at most once and its end
    // nodes moved only when they lie right of the path.
    static void compactAlongPath(const ogdf::Graph& graph,
                                 const std::vector<PathCrossing>& crossings,
                                 ogdf::NodeArray<int>& nodeColumns,
                                 ogdf::EdgeArray<int>& edgeColumns,
                                 const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates);

    static bool isLeftBow(ogdf::edge e, const ogdf::NodeArray<int>& nodeColumns,
                          const ogdf::EdgeArray<int>& edgeColumns);
    static bool isRightBow(ogdf::edge e, const ogdf::NodeArray<int>& nodeColumns,
                           const ogdf::EdgeArray<int>& edgeColumns);
    // Moves the vertical segment of every bow into its nearer end column where
    // no node box there is in its way and no other edge is drawn on the line
    // it would take there (its end's port); the bows moved, in edge order.
    std::vector<ColumnPieces::StraightenedBow>
    treatBows(const ogdf::Graph& graph, const ogdf::NodeArray<int>& nodeColumns,
              ogdf::EdgeArray<int>& edgeColumns,
              const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
              const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates) const;

    // The marker edge of the sentinel pieces.
    ogdf::edge getSentinelEdge() const { return sentinelEdge; }

private:
    // A pass of compact: the passes of one drawing share the order of its
    // pieces, which takePicture computes into pieceOrder once.
    bool compactionPass(const ogdf::Graph& graph, ogdf::NodeArray<int>& nodeColumns,
                        ogdf::EdgeArray<int>& edgeColumns,
                        const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                        const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates,
                        const std::vector<ColumnPieces::StraightenedBow>& straightenedBows,
                        std::vector<std::size_t>& pieceOrder);

    ogdf::Graph sentinelGraph;
    ogdf::node sentinelNode;
    ogdf::edge sentinelEdge;
    // The gap graph and search of the current pass, their storage kept for
    // the next; every pass starts them over.
    GapGraph gaps;
    CompactionPathSearch<GapGraph> search{gaps};
    std::vector<GapGraph::Node> path;
};
