#pragma once

#include "ColumnPieces.h"

#include <vector>

// The graph of the free stretches (gaps) of the columns of one width-
// compaction pass, in which a compaction path runs from pathSource above the
// drawing to pathSink below it.
//
// A column's gaps come before every piece that starts below all pieces before
// it. A gap steps down to the next gap of its column where a single zero-
// height edge piece parts them, and sideways to the gaps it overlaps in the
// neighbouring columns where there is room enough. pathSource steps to the
// first gap and the last gap to pathSink in every column but the last.
//
// Nothing is made before it is needed: a column's gaps are found when a step
// first looks into the column, and a gap's steps when the search first asks
// for them. The steps of a gap come in the order the search prefers them:
// into the right-hand column from the highest gap down, within the column or
// into pathSink, into the left-hand column from the lowest gap up.
class GapGraph {
public:
    using Node = int;
    static constexpr Node noNode = -1;
    static constexpr Node pathSource = 0;
    static constexpr Node pathSink = 1;

    struct Gap {
        double startY;
        double endY;
        // The room a sideways step beside the gap needs.
        double spacing;
        int column;
        // The single zero-height edge piece between this gap and the next gap
        // of the column when that piece is all that parts them, or -1.
        int pieceBelow;
    };

    GapGraph() = default;
    explicit GapGraph(const ColumnPieces& pieces) { reset(pieces); }
    GapGraph(const GapGraph&) = delete;
    GapGraph& operator=(const GapGraph&) = delete;

    // Starts over on the picture of another pass, keeping the storage (wide
    // drawings need millions of gaps in every pass). The picture must outlive
    // the graph's use.
    void reset(const ColumnPieces& picture);

    // The steps of a node: how many, and the target of the k-th preferred
    // one, or noNode where it leads nowhere (pathSource's step into a column
    // without gaps).
    int degree(Node v);
    Node target(Node v, int k);

    const Gap& gap(Node v) const { return gaps[static_cast<std::size_t>(v)]; }
    double startY(Node v) const { return gap(v).startY; }
    double endY(Node v) const { return gap(v).endY; }
    int numberOfNodes() const { return static_cast<int>(gaps.size()); }

    // The gaps of a column of the range, top to bottom: consecutive nodes
    // from the first one on.
    Node firstGap(int c) { return columnOf(c).first; }
    int gapCount(int c) { return columnOf(c).count; }

    const ColumnPieces& columnPieces() const { return *pieces; }

private:
    struct Column {
        Node first = noNode;
        int count = 0;
        // Whether every gap ends before the next one starts (pieces of
        // negative height can make later gaps overlap earlier ones).
        bool disjoint = true;
        // Whether the sideways scan into the next column has run.
        bool scanned = false;
    };

    Column& columnOf(int c);
    void findGaps(int c, Column& column);
    // For every gap of column c, the first gap of column c + 1 that the
    // sideways scan compares it with.
    void scanSideways(int c);
    void addRightSteps(Node v, std::vector<Node>& steps);
    void addLeftSteps(Node v, std::vector<Node>& steps);
    const std::vector<Node>& stepsOf(Node v);

    const ColumnPieces* pieces = nullptr;
    std::vector<Gap> gaps;
    std::vector<Column> columns;
    // By node: where the sideways scan into the next column starts.
    std::vector<int> scanFrom;
    // By node: where its steps begin in steps, once asked for.
    std::vector<int> firstStep;
    std::vector<int> stepCount;
    std::vector<Node> steps;
    std::vector<int> scratch;
    std::vector<Node> scratchSteps;
};
