#pragma once

#include "EdgeLengthCompacter.h"

#include <ogdf/basic/Graph.h>

#include <map>
#include <memory>
#include <vector>

// The width compaction written the plain way, as a test oracle for
// HorizontalEdgeLengthCompacter, which gets the same columns faster.
//
// A pass puts every node box and edge piece of a column into that column's
// vector, sorted by ColumnEntryComparator; bounds every column with a sentinel
// above and below; inserts a gap entry for every free stretch and makes it a
// node of the rectangle graph, an ogdf::Graph whose edges are the steps a
// compaction path may take; runs a depth-first search over the adjacency
// lists of that graph from pathSource to pathSink; and moves everything right
// of the path one column to the left. The first pass straightens the bows
// before it looks for a path: those whose goal column holds no node box in
// the way and no other edge drawn on the line the bow would take there.
//
// Where a step leaves a choice open, the oracle makes the one the program
// makes; where the program's rule goes beyond the plain one (the line test of
// the bows), it takes the program's. The comments at those places say so.
class ReferenceWidthCompaction {
public:
    // The vertical stretch a column entry occupies (y grows downward), and
    // where it stands once assignIndices has run.
    struct ColumnEntry {
        ColumnEntry(double startY, double endY) : startY(startY), endY(endY) {}
        virtual ~ColumnEntry() = default;

        double startY;
        double endY;
        int column = 0;
        int indexInColumn = 0;
    };

    struct NodeColumnEntry : ColumnEntry {
        NodeColumnEntry(ogdf::node node, double startY, double endY)
            : ColumnEntry(startY, endY), node(node) {}
        ogdf::node node;
    };

    // Which piece of its edge an edge entry is. The shift of a bow or of an
    // edge crossed twice needs it (see compactAlongPath); the program tells
    // the pieces apart by their y and column instead.
    enum class Piece { source, sourceCrossing, middle, targetCrossing, target, sentinel };

    struct EdgeColumnEntry : ColumnEntry {
        EdgeColumnEntry(ogdf::edge edge, Piece piece, double startY, double endY)
            : ColumnEntry(startY, endY), edge(edge), piece(piece) {}
        ogdf::edge edge;
        Piece piece;
    };

    // A gap, or one of the two path ends.
    struct RectangleColumnEntry : ColumnEntry {
        RectangleColumnEntry(ogdf::node rectangleNode, double startY, double endY)
            : ColumnEntry(startY, endY), rectangleNode(rectangleNode) {}
        ogdf::node rectangleNode;
    };

    // Ascending by startY, ties by endY.
    struct ColumnEntryComparator {
        bool operator()(const ColumnEntry* a, const ColumnEntry* b) const;
    };

    using ColumnEntries = std::map<int, std::vector<ColumnEntry*>>;

    // What one pass met, for the figures of a comparison.
    struct PassReport {
        int bows = 0;             // edges found to be bows (first pass only)
        int straightenedBows = 0; // of them, those moved into their goal column
        int bowsKeptOffALine = 0; // of them, those kept off another edge's line
        bool pathFound = false;
        int edgesCrossedTwice = 0; // edges the path crosses more than once
        int bowsCrossedOnce = 0;
    };

    // Works on the given columns, which the passes lower.
    ReferenceWidthCompaction(const ogdf::Graph& graph, ogdf::NodeArray<int>& nodeColumns,
                             ogdf::EdgeArray<int>& edgeColumns,
                             const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates,
                             const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates);
    ReferenceWidthCompaction(const ReferenceWidthCompaction&) = delete;
    ReferenceWidthCompaction& operator=(const ReferenceWidthCompaction&) = delete;

    // All passes: at most one per column of the range the columns span now,
    // ending at the first pass that finds no compaction path.
    void compact();
    // The number of passes compact runs at most.
    int passBound() const;
    // One pass, the first one when first is set: true when it found a
    // compaction path and moved the right-hand side along it.
    bool pass(bool first, PassReport& report);

private:
    // The column map.
    void initColumnEntries(ColumnEntries& columnEntries);
    void addEdgeEntries(ogdf::edge e, ColumnEntries& columnEntries);
    static void assignIndices(std::vector<ColumnEntry*>& entries, int column);
    void getMinMaxColumn(int& minColumn, int& maxColumn) const;
    static bool columnIsFree(const std::vector<ColumnEntry*>& entries, double a, double b);

    // Bows.
    bool isLeftBow(ogdf::edge e) const;
    bool isRightBow(ogdf::edge e) const;
    void treatBows(ColumnEntries& columnEntries, PassReport& report);
    double drawnX(const EdgeColumnEntry* piece) const;
    double middleSegmentX(ogdf::edge e, int column) const;
    bool runsOnAnotherEdgesLine(ogdf::edge bow, int goal, const std::vector<ColumnEntry*>& entries,
                                double a, double b) const;

    // The rectangle graph.
    double minSpacing(ogdf::edge e1, ogdf::edge e2) const;
    double spacingBeside(const ColumnEntry* above, const ColumnEntry* below) const;
    void initRectsGraph(ogdf::Graph& rectangles, ogdf::node pathSource, ogdf::node pathSink,
                        int minColumn, int maxColumn,
                        ogdf::NodeArray<RectangleColumnEntry*>& rectangleEntries,
                        ColumnEntries& columnEntries);
    void insertGaps(ogdf::Graph& rectangles,
                    ogdf::NodeArray<RectangleColumnEntry*>& rectangleEntries,
                    std::vector<ColumnEntry*>& entries);
    void linkSideways(ogdf::Graph& rectangles, const std::vector<ColumnEntry*>& left,
                      const std::vector<ColumnEntry*>& right) const;

    // Path and shift.
    bool compactWidth(ColumnEntries& columnEntries, PassReport& report);
    static bool findCompactionPath(const ogdf::Graph& rectangles, ogdf::node pathSource,
                                   ogdf::node pathSink, ogdf::EdgeArray<bool>& deadEdges,
                                   const ogdf::NodeArray<RectangleColumnEntry*>& rectangleEntries,
                                   std::vector<ogdf::node>& path);
    void compactAlongPath(std::vector<EdgeColumnEntry*> crossedEntries, PassReport& report);

    // Makes an entry that the pass owns.
    template <typename Entry, typename... Arguments> Entry* make(Arguments... arguments) {
        auto entry = std::make_unique<Entry>(arguments...);
        Entry* made = entry.get();
        passEntries.push_back(std::move(entry));
        return made;
    }

    const ogdf::Graph& graph;
    ogdf::NodeArray<int>& nodeColumns;
    ogdf::EdgeArray<int>& edgeColumns;
    const ogdf::NodeArray<NodeCoordinates>& nodeCoordinates;
    const ogdf::EdgeArray<EdgeCoordinates>& edgeCoordinates;

    ogdf::Graph sentinelGraph;
    ogdf::node sentinelNode;
    ogdf::edge sentinelEdge;
    // Every entry made during the current pass, released when it ends.
    std::vector<std::unique_ptr<ColumnEntry>> passEntries;
};
