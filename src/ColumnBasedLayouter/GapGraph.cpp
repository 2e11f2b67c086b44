#include "GapGraph.h"

#include "HorizontalEdgeLengthCompacter.h"
#include "LayoutParameters.h"

#include <algorithm>
#include <limits>

namespace {

using Piece = ColumnPieces::Piece;
using Gap = GapGraph::Gap;

// The spacing that a sideways step beside a gap needs: that of the two edges
// bounding the gap, or the large spacing where a box bounds it.
double spacingBeside(const Piece& above, const Piece& below) {
    if (!above.isEdgePiece() || !below.isEdgePiece()) {
        return static_cast<double>(largeEdgeEdgeSpacing);
    }
    return HorizontalEdgeLengthCompacter::minSpacing(above.edge, below.edge);
}

// How a right gap b stands to a left gap a, and the steps between them; the
// room needed is the left gap's.
struct SidewaysRelation {
    enum Kind { overlapping, below, above } kind;
    bool toRight;
    bool toLeft;
};

SidewaysRelation relate(const Gap& a, const Gap& b) {
    if (b.startY <= a.startY && a.startY < b.endY) {
        return {SidewaysRelation::overlapping, true, b.endY - a.startY >= a.spacing};
    }
    if (b.startY < a.endY && a.endY <= b.endY) {
        return {SidewaysRelation::overlapping, a.endY - b.startY >= a.spacing, true};
    }
    if (a.startY <= b.startY && b.endY <= a.endY) {
        return {SidewaysRelation::overlapping, true, true};
    }
    if (b.startY >= a.endY) {
        return {SidewaysRelation::below, false, false};
    }
    return {SidewaysRelation::above, false, false};
}

} // namespace

void GapGraph::reset(const ColumnPieces& picture) {
    pieces = &picture;
    columns.assign(static_cast<std::size_t>(picture.maxColumn() - picture.minColumn()) + 1, {});
    const double infinity = std::numeric_limits<double>::infinity();
    const int beyond = picture.maxColumn() + 1;
    gaps.clear();
    gaps.push_back({-infinity, -infinity, 0.0, beyond, -1});
    gaps.push_back({infinity, infinity, 0.0, beyond, -1});
    scanFrom.assign(gaps.size(), 0);
    firstStep.assign(gaps.size(), -1);
    stepCount.assign(gaps.size(), 0);
    steps.clear();
}

GapGraph::Column& GapGraph::columnOf(int c) {
    Column& column = columns[static_cast<std::size_t>(c - pieces->minColumn())];
    if (column.first == noNode) {
        findGaps(c, column);
    }
    return column;
}

// A gap comes before every piece that starts below the furthest reach of the
// pieces before it; the piece just above it and the one just below give the
// room it needs.
void GapGraph::findGaps(int c, Column& column) {
    pieces->column(c, scratch);
    column.first = numberOfNodes();
    double reach = pieces->piece(scratch.front()).endY;
    int previous = -1;
    int piecesSinceGap = 0;
    for (const int number : scratch) {
        const Piece& p = pieces->piece(number);
        if (p.startY > reach) {
            if (column.count > 0) {
                Gap& above = gaps.back();
                if (piecesSinceGap == 1 && pieces->piece(previous).isZeroHeightEdgePiece()) {
                    above.pieceBelow = previous;
                }
                column.disjoint = column.disjoint && reach >= above.endY;
            }
            gaps.push_back({reach, p.startY, spacingBeside(pieces->piece(previous), p), c, -1});
            ++column.count;
            piecesSinceGap = 0;
        }
        previous = number;
        ++piecesSinceGap;
        reach = std::max(reach, p.endY);
    }
    scanFrom.resize(gaps.size(), 0);
    firstStep.resize(gaps.size(), -1);
    stepCount.resize(gaps.size(), 0);
}

// Every left gap is compared with the right gaps from the last one it or an
// earlier left gap overlapped until one lies below it. Right gaps start in
// non-decreasing order and so do left gaps, so a right gap that lies above
// one left gap lies above every later one: such gaps are passed for good when
// they lead a scan. Only where the scan of a left gap starts is kept.
void GapGraph::scanSideways(int c) {
    Column& left = columnOf(c);
    const Column& right = columnOf(c + 1);
    left.scanned = true;
    int scanStart = 0;
    int skipStart = 0;
    for (int i = 0; i < left.count; ++i) {
        const Node a = left.first + i;
        scanFrom[static_cast<std::size_t>(a)] = std::max(scanStart, skipStart);
        bool leading = true;
        for (int k = std::max(scanStart, skipStart); k < right.count; ++k) {
            const SidewaysRelation::Kind kind = relate(gap(a), gap(right.first + k)).kind;
            if (kind == SidewaysRelation::below) {
                break;
            }
            if (kind == SidewaysRelation::above) {
                if (leading) {
                    skipStart = k + 1;
                }
                continue;
            }
            leading = false;
            scanStart = k;
        }
    }
}

// A left gap's scan passes the right gaps above it and ends at the first one
// below it, so it steps to every overlapping gap from where its scan starts.
void GapGraph::addRightSteps(Node a, std::vector<Node>& result) {
    const int c = gap(a).column;
    if (c >= pieces->maxColumn()) {
        return;
    }
    if (!columnOf(c).scanned) {
        scanSideways(c);
    }
    const Column& right = columnOf(c + 1);
    for (int k = scanFrom[static_cast<std::size_t>(a)]; k < right.count; ++k) {
        const SidewaysRelation relation = relate(gap(a), gap(right.first + k));
        if (relation.kind == SidewaysRelation::below) {
            break;
        }
        if (relation.kind == SidewaysRelation::overlapping && relation.toRight) {
            result.push_back(right.first + k);
        }
    }
}

// The left gaps whose scans reach b: those that start their scan at or above
// b and overlap it. Left gaps start in non-decreasing order, and so do their
// scans; where they are disjoint, no gap before one that ends above b reaches
// it. The lowest come first, ties in the order of the scans.
void GapGraph::addLeftSteps(Node b, std::vector<Node>& result) {
    const int c = gap(b).column;
    if (c <= pieces->minColumn()) {
        return;
    }
    if (!columnOf(c - 1).scanned) {
        scanSideways(c - 1);
    }
    const Column& left = columnOf(c - 1);
    const int k = b - columnOf(c).first;
    int low = 0;
    int end = left.count;
    while (low < end) {
        const int middle = low + (end - low) / 2;
        const Node a = left.first + middle;
        if (scanFrom[static_cast<std::size_t>(a)] <= k && startY(a) < endY(b)) {
            low = middle + 1;
        } else {
            end = middle;
        }
    }
    // Found from the bottom up; gaps that start level keep the scans' order.
    const std::size_t first = result.size();
    for (int i = end - 1; i >= 0; --i) {
        const Node a = left.first + i;
        const SidewaysRelation relation = relate(gap(a), gap(b));
        if (relation.kind == SidewaysRelation::overlapping) {
            if (relation.toLeft) {
                result.push_back(a);
            }
        } else if (left.disjoint) {
            break;
        }
    }
    for (std::size_t level = first; level < result.size();) {
        std::size_t next = level + 1;
        while (next < result.size() && startY(result[next]) == startY(result[level])) {
            ++next;
        }
        std::reverse(result.begin() + static_cast<std::ptrdiff_t>(level),
                     result.begin() + static_cast<std::ptrdiff_t>(next));
        level = next;
    }
}

const std::vector<GapGraph::Node>& GapGraph::stepsOf(Node v) {
    scratchSteps.clear();
    addRightSteps(v, scratchSteps);
    const Gap& g = gap(v);
    const Column& column = columnOf(g.column);
    if (g.pieceBelow >= 0) {
        scratchSteps.push_back(v + 1);
    } else if (v == column.first + column.count - 1 && g.column < pieces->maxColumn()) {
        scratchSteps.push_back(pathSink);
    }
    addLeftSteps(v, scratchSteps);
    return scratchSteps;
}

int GapGraph::degree(Node v) {
    if (v == pathSource) {
        return pieces->maxColumn() - pieces->minColumn();
    }
    if (v == pathSink) {
        return 0;
    }
    const std::size_t i = static_cast<std::size_t>(v);
    if (firstStep[i] < 0) {
        const std::vector<Node>& own = stepsOf(v);
        firstStep[i] = static_cast<int>(steps.size());
        stepCount[i] = static_cast<int>(own.size());
        steps.insert(steps.end(), own.begin(), own.end());
    }
    return stepCount[i];
}

GapGraph::Node GapGraph::target(Node v, int k) {
    if (v == pathSource) {
        const int c = pieces->maxColumn() - 1 - k;
        return gapCount(c) > 0 ? firstGap(c) : noNode;
    }
    return steps[static_cast<std::size_t>(firstStep[static_cast<std::size_t>(v)] + k)];
}
