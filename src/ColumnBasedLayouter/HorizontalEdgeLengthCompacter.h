#pragma once

#include "ColumnEntries.h"
#include "CompactionPathSearch.h"
#include "EdgeLengthCompacter.h"
#include "RectangleGraph.h"

#include <ogdf/basic/Graph.h>

#include <vector>

// The width compaction: lowers node and edge columns along compaction paths.
//
// Each pass builds the column entries of the drawing (the vertical stretches
// that node boxes and edge pieces occupy in every column), looks for a path
// through the free stretches (the rectangle graph) from above the drawing to
// below it and moves everything right of that path one column to the left.
class HorizontalEdgeLengthCompacter {
public:
    // A crossed entry: where a compaction path steps down across a
    // zero-height edge entry, kept as the entry's edge, column and y rather
    // than as the entry itself.
    struct CrossedEntry {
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

    // The pass's column entries in the columns of the range: the node boxes
    // and edge pieces, the bows that treatBows straightened standing in their
    // new columns, and the sentinels above and below every edge segment.
    // Without straightened bows the entries' order is taken from order, or
    // computed into it when it is empty: the entries of a drawing keep their
    // stretches from pass to pass, and so their order.
    ColumnEntries
    initColumnEntries(const ogdf::Graph& graph, const ogdf::NodeArray<int>& nodeColumns,
                      const ogdf::EdgeArray<int>& edgeColumns,
                      const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                      const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates,
                      const std::vector<ColumnEntries::StraightenedBow>& straightenedBows,
                      std::vector<std::size_t>& order) const;

    // One pass on its own: true when it found a compaction path and moved the
    // right-hand side along it. The bows straightened before it stand in its
    // column entries as treatBows leaves them.
    bool compactWidth(const ogdf::Graph& graph, ogdf::NodeArray<int>& nodeColumns,
                      ogdf::EdgeArray<int>& edgeColumns,
                      const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                      const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates,
                      const std::vector<ColumnEntries::StraightenedBow>& straightenedBows);
    // The crossed entries of a path, traced: the zero-height edge entries
    // that it steps down across.
    std::vector<CrossedEntry> collectCrossedEntries(const std::vector<RectangleGraph::Node>& path,
                                                    const RectangleGraph& rectangleGraph) const;
    // Moves everything right of the compaction path one column to the left.
    // Each crossed edge is seen whole: the kind of each of its crossed
    // entries (on its source segment, on its target segment, a vertical piece
    // of zero length, told apart by the entry's y and column) gives the side
    // of its two end nodes and of its vertical segment, so an edge that the
    // path crosses twice (a bow) has its vertical segment moved at most once
    // and its end nodes moved only when they lie right of the path.
    static void compactAlongPath(const ogdf::Graph& graph,
                                 const std::vector<CrossedEntry>& crossedEntries,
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
    std::vector<ColumnEntries::StraightenedBow>
    treatBows(const ogdf::Graph& graph, const ogdf::NodeArray<int>& nodeColumns,
              ogdf::EdgeArray<int>& edgeColumns,
              const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
              const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates) const;

    // The marker edge of the sentinel entries.
    ogdf::edge getSentinelEdge() const { return sentinelEdge; }

private:
    // A pass of compact: the passes of one drawing share the order of its
    // entries, which initColumnEntries computes into entryOrder once.
    bool compactionPass(const ogdf::Graph& graph, ogdf::NodeArray<int>& nodeColumns,
                        ogdf::EdgeArray<int>& edgeColumns,
                        const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                        const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates,
                        const std::vector<ColumnEntries::StraightenedBow>& straightenedBows,
                        std::vector<std::size_t>& entryOrder);

    ogdf::Graph sentinelGraph;
    ogdf::node sentinelNode;
    ogdf::edge sentinelEdge;
    // The rectangle graph, search and path of the current pass, their storage
    // kept for the next; every pass starts them over.
    RectangleGraph rectangleGraph;
    CompactionPathSearch<RectangleGraph> search{rectangleGraph};
    std::vector<RectangleGraph::Node> path;
};
