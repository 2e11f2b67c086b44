#pragma once

#include "ColumnEntries.h"

#include <vector>

// The rectangle graph of one width-compaction pass: a node for every free
// stretch (gap) of the columns, and pathSource above the drawing and pathSink
// below it, between which a compaction path runs.
//
// A column's gaps come before every entry that starts below all entries
// before it. A gap steps down to the next gap of its column where a single
// zero-height edge entry parts them, and sideways to the gaps it overlaps in
// the neighbouring columns where there is room enough. pathSource steps to
// the first gap and the last gap to pathSink in every column but the last.
// Each step is an edge of the rectangle graph.
//
// Unlike a graph built whole, nothing is made before it is needed: a
// column's gaps are found when a step first looks into the column, and a
// gap's steps when the search first asks for them; the gaps are inserted into
// no column vector, a gap's entry below it is kept with the gap instead. The
// steps of a gap come in the order the search prefers them: into the
// right-hand column from the highest gap down, within the column or into
// pathSink, into the left-hand column from the lowest gap up.
class RectangleGraph {
public:
    using Node = int;
    static constexpr Node noNode = -1;
    static constexpr Node pathSource = 0;
    static constexpr Node pathSink = 1;

    // The entry of a node (its rectangleEntries entry), put together when
    // asked for: the gap's stretch and column, and what the entries next to
    // it tell. Those of pathSource and pathSink stand in column
    // maxColumn + 1, beyond every y.
    struct RectangleColumnEntry {
        double startY;
        double endY;
        // The room a sideways step beside the gap needs.
        double spacing;
        int column;
        // The single zero-height edge entry between this gap and the next gap
        // of the column when that entry is all that parts them, or -1: the
        // entry that a step down from the gap crosses.
        int entryBelow;
    };

    RectangleGraph() = default;
    explicit RectangleGraph(const ColumnEntries& columnEntries) { initRectsGraph(columnEntries); }
    RectangleGraph(const RectangleGraph&) = delete;
    RectangleGraph& operator=(const RectangleGraph&) = delete;

    // Starts over on the column entries of another pass, keeping the storage
    // (wide drawings need millions of gaps in every pass). The column entries
    // must outlive the graph's use.
    void initRectsGraph(const ColumnEntries& columnEntries);

    // Appends the steps of a node in the order of preference; pathSource's
    // steps into the columns stand in for the columns' first gaps until
    // resolve names them (noNode for a column without gaps).
    void appendSteps(Node v, std::vector<Node>& steps);
    Node resolve(Node step);

    RectangleColumnEntry rectangleEntry(Node v) const;
    double startY(Node v) const { return records[static_cast<std::size_t>(v)].startY; }
    double endY(Node v) const { return records[static_cast<std::size_t>(v)].endY; }
    int numberOfNodes() const { return static_cast<int>(records.size()); }
    // No pass has more nodes: every gap lies above an entry of its column.
    int nodeBound() const { return bound; }

    // The gaps of a column of the range, top to bottom: consecutive nodes
    // from the first one on.
    Node firstGap(int c) { return columnOf(c).first; }
    int gapCount(int c) { return columnOf(c).count; }

    const ColumnEntries& columnEntries() const { return *entries; }

private:
    // What a gap keeps: its stretch, the entry below it and whether it needs
    // only the small spacing (in one number), and, once its column has been
    // scanned, where its scan into the next column starts.
    struct Record {
        double startY;
        double endY;
        int belowAndSpacing;
        int scanFrom;
    };

    struct Column {
        Node first = noNode;
        int count = 0;
        // Whether every gap ends before the next one starts (entries of
        // negative height can make later gaps overlap earlier ones).
        bool disjoint = true;
        // How far the sideways scan into the next column has come: the gaps
        // scanned, and where the next scan may start.
        int scanned = 0;
        int scanStart = 0;
        int skipStart = 0;
    };

    Column& columnOf(int c);
    // The column of a gap: columns are given their nodes in the order they
    // are first looked into.
    int columnOfGap(Node v) const;
    void findGaps(int c, Column& column);
    // For the first count gaps of column c, the first gap of column c + 1
    // that the sideways scan compares each with.
    void scanSideways(int c, int count);
    void addRightSteps(Node v, int c, std::vector<Node>& steps);
    void addLeftSteps(Node v, int c, std::vector<Node>& steps);
    double spacing(Node v) const;
    // Whether a gap between the two entries needs only the small spacing.
    bool needsSmallSpacing(int above, int below) const;
    int entryBelow(Node v) const;

    const ColumnEntries* entries = nullptr;
    int bound = 2;
    std::vector<Record> records;
    std::vector<Column> columns;
    // The first node of every column looked into, in that order, and the
    // column.
    std::vector<Node> firstNodes;
    std::vector<int> firstNodeColumns;
    std::vector<int> scratch;
};
