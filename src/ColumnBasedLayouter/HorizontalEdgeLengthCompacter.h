#pragma once

#include "EdgeLengthCompacter.h"
#include "RectangleGraph.h"

#include <ogdf/basic/Graph.h>

#include <deque>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

// The width compaction: lowers node and edge columns along compaction paths.
//
// Each pass takes a picture of the drawing column by column (the vertical
// stretches that boxes and edge pieces occupy), turns the free stretches into
// a graph of gaps, searches it for a path from above the drawing to below it
// and moves everything right of that path one column to the left.
class HorizontalEdgeLengthCompacter {
public:
    // One vertical stretch of one column; y grows downward.
    class ColumnEntry {
    public:
        // What an entry stands for; each kind is one of the final classes below.
        enum class Kind : unsigned char { box, edgePiece, gap };

        ColumnEntry(Kind kind, double startY, double endY)
            : startY(startY), endY(endY), kind(kind) {}

        double startY;
        double endY;
        int column = 0;
        int indexInColumn = 0;
        // Last, so that a final class may put its own member into the padding.
        const Kind kind;
    };

    // The box of an input node in the node's column.
    class NodeColumnEntry final : public ColumnEntry {
    public:
        NodeColumnEntry(ogdf::node node, double startY, double endY)
            : ColumnEntry(ownKind, startY, endY), node(node) {}

        static constexpr Kind ownKind = Kind::box;

        ogdf::node node;
    };

    // One piece of an edge in one column, or a sentinel (on the sentinel edge).
    class EdgeColumnEntry final : public ColumnEntry {
    public:
        EdgeColumnEntry(ogdf::edge edge, double startY, double endY)
            : ColumnEntry(ownKind, startY, endY), edge(edge) {}

        static constexpr Kind ownKind = Kind::edgePiece;

        ogdf::edge edge;
    };

    // A free stretch of a column, or one of the two ends of a compaction path.
    class RectangleColumnEntry final : public ColumnEntry {
    public:
        RectangleColumnEntry(RectangleGraph::Node rectangleNode, double startY, double endY)
            : ColumnEntry(ownKind, startY, endY), rectangleNode(rectangleNode) {}

        static constexpr Kind ownKind = Kind::gap;

        RectangleGraph::Node rectangleNode;
    };

    // The entry as the final class Entry (const or not), or null when it is of
    // another kind.
    template <typename Entry, typename Base> static Entry* entryAs(Base* entry) {
        return entry->kind == std::remove_cv_t<Entry>::ownKind ? static_cast<Entry*>(entry)
                                                               : nullptr;
    }

    // Ascending by startY, ties by endY.
    class ColumnEntryComparator {
    public:
        bool operator()(const ColumnEntry* a, const ColumnEntry* b) const {
            return precedes(a->startY, a->endY, b->startY, b->endY);
        }
        static bool precedes(double startA, double endA, double startB, double endB) {
            return startA == startB ? endA < endB : startA < startB;
        }
    };

    using Column = std::vector<ColumnEntry*>;

    // The gap of every rectangle-graph node, by node number.
    using RectangleEntries = std::vector<RectangleColumnEntry*>;

    // The column map of one pass: column to its entries, in ascending column
    // order. A column that is looked up is created empty. The map owns every
    // entry made through it, whether it stands in one column, in several or in
    // none, and releases each of them once, with the map.
    class ColumnEntries {
    public:
        Column& operator[](int column) { return columns[column]; }
        std::map<int, Column>::iterator begin() { return columns.begin(); }
        std::map<int, Column>::iterator end() { return columns.end(); }
        std::size_t size() const { return columns.size(); }

        template <typename Entry, typename... Arguments> Entry* make(Arguments&&... arguments) {
            std::deque<Entry>& pool = poolOf(static_cast<Entry*>(nullptr));
            pool.emplace_back(std::forward<Arguments>(arguments)...);
            return &pool.back();
        }

    private:
        // One pool per kind: entries come by the million on wide drawings, and
        // a deque keeps their addresses while it grows.
        std::deque<NodeColumnEntry>& poolOf(NodeColumnEntry*) { return boxes; }
        std::deque<EdgeColumnEntry>& poolOf(EdgeColumnEntry*) { return edgePieces; }
        std::deque<RectangleColumnEntry>& poolOf(RectangleColumnEntry*) { return gaps; }

        std::map<int, Column> columns;
        std::deque<NodeColumnEntry> boxes;
        std::deque<EdgeColumnEntry> edgePieces;
        std::deque<RectangleColumnEntry> gaps;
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

    // The steps of a pass, open for tests on hand-built columns.

    // Fills the map with every node box and edge piece of the drawing, each
    // column sorted.
    void initColumnEntries(const ogdf::Graph& graph, const ogdf::NodeArray<int>& nodeColumns,
                           const ogdf::EdgeArray<int>& edgeColumns,
                           const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                           const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates,
                           ColumnEntries& columnEntries) const;
    static void assignIndices(Column& entries, int column);
    // The range of all node and edge columns, widened to contain column 0.
    static void getMinMaxColumn(const ogdf::Graph& graph, const ogdf::NodeArray<int>& nodeColumns,
                                const ogdf::EdgeArray<int>& edgeColumns, int& minColumn,
                                int& maxColumn);
    // Whether no node box of the column meets the interval from a to b.
    static bool columnIsFree(const Column& entries, double a, double b);

    // The spacing two edges need: the small one when they share their source
    // or their target.
    static double minSpacing(ogdf::edge e1, ogdf::edge e2);
    // Inserts the gaps into the columns (which hold their sentinels) and
    // builds the graph of the steps a compaction path may take between them.
    void initRectsGraph(RectangleGraph& rectangleGraph, RectangleGraph::Node pathSource,
                        RectangleGraph::Node pathSink, int minColumn, int maxColumn,
                        RectangleEntries& rectangleEntries, ColumnEntries& columnEntries) const;

    // One pass on a filled column map: true when it found a compaction path
    // and moved the right-hand side along it.
    bool compactWidth(const ogdf::Graph& graph, ogdf::NodeArray<int>& nodeColumns,
                      ogdf::EdgeArray<int>& edgeColumns,
                      const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates,
                      ColumnEntries& columnEntries) const;
    // Depth-first search from pathSource to pathSink that never enters a gap
    // lying wholly above the depth it has reached; true when path ends at
    // pathSink, false with an empty path otherwise.
    static bool findCompactionPath(const RectangleGraph& rectangleGraph,
                                   RectangleGraph::Node pathSource, RectangleGraph::Node pathSink,
                                   std::vector<bool>& deadEdges,
                                   const RectangleEntries& rectangleEntries,
                                   std::vector<RectangleGraph::Node>& path);
    // Moves everything right of the compaction path one column to the left.
    // Each crossed edge is seen whole: the kind of each of its crossings
    // (source segment, target segment, a vertical piece of zero length, told
    // apart by the crossing's y and column) gives the side of its two end
    // nodes and of its vertical segment, so an edge that the path crosses
    // twice (a bow) has its vertical segment moved at most once and its end
    // nodes moved only when they lie right of the path.
    static void compactAlongPath(const ogdf::Graph& graph,
                                 std::vector<EdgeColumnEntry*> crossedEntries,
                                 ogdf::NodeArray<int>& nodeColumns,
                                 ogdf::EdgeArray<int>& edgeColumns,
                                 const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates);

    static bool isLeftBow(ogdf::edge e, const ogdf::NodeArray<int>& nodeColumns,
                          const ogdf::EdgeArray<int>& edgeColumns);
    static bool isRightBow(ogdf::edge e, const ogdf::NodeArray<int>& nodeColumns,
                           const ogdf::EdgeArray<int>& edgeColumns);
    // Moves the vertical segment of every bow into its nearer end column where
    // no node box there is in its way, and edits the map to match.
    void treatBows(const ogdf::Graph& graph, const ogdf::NodeArray<int>& nodeColumns,
                   ogdf::EdgeArray<int>& edgeColumns,
                   const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates,
                   ColumnEntries& columnEntries) const;

    // The marker edge of the sentinel entries.
    ogdf::edge getSentinelEdge() const { return sentinelEdge; }

private:
    // Puts the top sentinel in front of and the bottom sentinel behind the
    // entries of every column of the range.
    void addSentinels(const ogdf::Graph& graph, int minColumn, int maxColumn,
                      const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates,
                      ColumnEntries& columnEntries) const;
    // The zero-height edge entries that the path steps down across, traced.
    std::vector<EdgeColumnEntry*>
    collectCrossedEntries(const std::vector<RectangleGraph::Node>& path,
                          const RectangleEntries& rectangleEntries,
                          ColumnEntries& columnEntries) const;

    ogdf::Graph sentinelGraph;
    ogdf::node sentinelNode;
    ogdf::edge sentinelEdge;
};
