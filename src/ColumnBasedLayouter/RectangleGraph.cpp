#include "RectangleGraph.h"

#include "HorizontalEdgeLengthCompacter.h"
#include "LayoutParameters.h"

#include <algorithm>
#include <limits>

namespace {

// How a right gap b stands to a left gap a, and the steps between them; the
// room needed is the left gap's.
struct SidewaysRelation {
    enum Kind { overlapping, below, above } kind;
    bool toRight;
    bool toLeft;
};

SidewaysRelation relate(double aStart, double aEnd, double aSpacing, double bStart, double bEnd) {
    if (bStart <= aStart && aStart < bEnd) {
        return {SidewaysRelation::overlapping, true, bEnd - aStart >= aSpacing};
    }
    if (bStart < aEnd && aEnd <= bEnd) {
        return {SidewaysRelation::overlapping, aEnd - bStart >= aSpacing, true};
    }
    if (aStart <= bStart && bEnd <= aEnd) {
        return {SidewaysRelation::overlapping, true, true};
    }
    if (bStart >= aEnd) {
        return {SidewaysRelation::below, false, false};
    }
    return {SidewaysRelation::above, false, false};
}

// How many of the places 0 .. count - 1 from the first on hold, where those
// that hold come first. The search gallops out from guess, so that it stays
// short and near where the answer is likely.
template <typename Holds> int prefixLength(int count, int guess, Holds holds) {
    guess = std::min(std::max(guess, 0), count);
    int low = 0;
    int high = count;
    if (guess < count && holds(guess)) {
        low = guess + 1;
        for (int step = 1; low + step - 1 < count; step *= 2) {
            if (!holds(low + step - 1)) {
                high = low + step - 1;
                break;
            }
            low += step;
        }
    } else {
        high = guess;
        for (int step = 1; high - step >= 0; step *= 2) {
            if (holds(high - step)) {
                low = high - step + 1;
                break;
            }
            high -= step;
        }
    }
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (holds(middle)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

// Stand-ins for the first gaps of columns, below noNode.
RectangleGraph::Node standInFor(int columnIndex) {
    return -2 - columnIndex;
}
int columnIndexOf(RectangleGraph::Node standIn) {
    return -2 - standIn;
}

} // namespace

void RectangleGraph::initRectsGraph(const ColumnEntries& columnEntries) {
    entries = &columnEntries;
    columns.assign(
        static_cast<std::size_t>(columnEntries.maxColumn() - columnEntries.minColumn()) + 1, {});
    const long long most = 2 + static_cast<long long>(columnEntries.columnIncidences()) +
                           static_cast<long long>(columns.size());
    bound = static_cast<int>(std::min<long long>(most, std::numeric_limits<int>::max()));
    records.reserve(static_cast<std::size_t>(bound));
    const double infinity = std::numeric_limits<double>::infinity();
    records.clear();
    records.push_back({-infinity, -infinity, 0, 0});
    records.push_back({infinity, infinity, 0, 0});
    firstNodes.clear();
    firstNodeColumns.clear();
}

RectangleGraph::RectangleColumnEntry RectangleGraph::rectangleEntry(Node v) const {
    const int beyond = entries->maxColumn() + 1;
    const int column = v == pathSource || v == pathSink ? beyond : columnOfGap(v);
    return {startY(v), endY(v), spacing(v), column, entryBelow(v)};
}

double RectangleGraph::spacing(Node v) const {
    return static_cast<double>(records[static_cast<std::size_t>(v)].belowAndSpacing % 2 == 1
                                   ? edgeEdgeSpacing
                                   : largeEdgeEdgeSpacing);
}

int RectangleGraph::entryBelow(Node v) const {
    return records[static_cast<std::size_t>(v)].belowAndSpacing / 2 - 1;
}

int RectangleGraph::columnOfGap(Node v) const {
    const auto later = std::upper_bound(firstNodes.begin(), firstNodes.end(), v);
    return firstNodeColumns[static_cast<std::size_t>(later - firstNodes.begin()) - 1];
}

RectangleGraph::Column& RectangleGraph::columnOf(int c) {
    Column& column = columns[static_cast<std::size_t>(c - entries->minColumn())];
    if (column.first == noNode) {
        findGaps(c, column);
    }
    return column;
}

// A gap comes before every entry that starts below the furthest reach of the
// entries before it; the entry just above it and the one just below give the
// room it needs: the small spacing between entries of two edges that share an
// end, the large one otherwise.
void RectangleGraph::findGaps(int c, Column& column) {
    entries->column(c, scratch);
    column.first = numberOfNodes();
    firstNodes.push_back(column.first);
    firstNodeColumns.push_back(c);
    double reach = entries->span(scratch.front()).endY;
    int previous = -1;
    int entriesSinceGap = 0;
    for (const int number : scratch) {
        const ColumnEntries::Span& p = entries->span(number);
        if (p.startY > reach) {
            if (column.count > 0) {
                Record& above = records.back();
                if (entriesSinceGap == 1 && entries->isZeroHeightEdgeEntry(previous)) {
                    above.belowAndSpacing += 2 * (previous + 1);
                }
                column.disjoint = column.disjoint && reach >= above.endY;
            }
            Record& gap = records.emplace_back();
            gap.startY = reach;
            gap.endY = p.startY;
            gap.belowAndSpacing = needsSmallSpacing(previous, number) ? 1 : 0;
            gap.scanFrom = 0;
            ++column.count;
            entriesSinceGap = 0;
        }
        previous = number;
        ++entriesSinceGap;
        reach = std::max(reach, p.endY);
    }
}

bool RectangleGraph::needsSmallSpacing(int above, int below) const {
    if (!entries->isEdgeEntry(above) || !entries->isEdgeEntry(below)) {
        return false;
    }
    const ColumnEntries::Ends& q = entries->ends(above);
    const ColumnEntries::Ends& p = entries->ends(below);
    return HorizontalEdgeLengthCompacter::minSpacing(q.source, q.target, p.source, p.target) !=
           static_cast<double>(largeEdgeEdgeSpacing);
}

// Every left gap is compared with the right gaps from the last one it or an
// earlier left gap overlapped until one lies below it. Right gaps start in
// non-decreasing order and so do left gaps, so a right gap that lies above
// one left gap lies above every later one: such gaps are passed for good when
// they lead a scan. Only where the scan of a left gap starts is kept, and the
// scan goes only as far down as it is asked to.
void RectangleGraph::scanSideways(int c, int count) {
    Column& left = columnOf(c);
    const Column& right = columnOf(c + 1);
    for (; left.scanned < count; ++left.scanned) {
        Record& a = records[static_cast<std::size_t>(left.first + left.scanned)];
        a.scanFrom = std::max(left.scanStart, left.skipStart);
        bool leading = true;
        for (int k = a.scanFrom; k < right.count; ++k) {
            const Record& b = records[static_cast<std::size_t>(right.first + k)];
            const SidewaysRelation::Kind kind =
                relate(a.startY, a.endY, 0.0, b.startY, b.endY).kind;
            if (kind == SidewaysRelation::below) {
                break;
            }
            if (kind == SidewaysRelation::above) {
                if (leading) {
                    left.skipStart = k + 1;
                }
                continue;
            }
            leading = false;
            left.scanStart = k;
        }
    }
}

// A left gap's scan passes the right gaps above it and ends at the first one
// below it, so it steps to every overlapping gap from where its scan starts.
// Where both columns' gaps are disjoint, the scans pass no overlapping gap,
// so the steps start at the first right gap that is not above.
void RectangleGraph::addRightSteps(Node a, int c, std::vector<Node>& result) {
    if (c >= entries->maxColumn()) {
        return;
    }
    const Column& left = columnOf(c);
    const Column& right = columnOf(c + 1);
    const int i = a - left.first;
    const Record& own = records[static_cast<std::size_t>(a)];
    int from = 0;
    if (left.disjoint && right.disjoint) {
        from = prefixLength(right.count, i,
                            [&](int k) { return endY(right.first + k) <= own.startY; });
    } else {
        scanSideways(c, i + 1);
        from = own.scanFrom;
    }
    const double room = spacing(a);
    for (int k = from; k < right.count; ++k) {
        const Node b = right.first + k;
        const SidewaysRelation relation = relate(own.startY, own.endY, room, startY(b), endY(b));
        if (relation.kind == SidewaysRelation::below) {
            break;
        }
        if (relation.kind == SidewaysRelation::overlapping && relation.toRight) {
            result.push_back(b);
        }
    }
}

// The left gaps whose scans reach b: those that start their scan at or above
// b and overlap it (where both columns' gaps are disjoint, every one that
// overlaps it). Left gaps start in non-decreasing order, and so do their
// scans; where they are disjoint, no gap before one that ends above b reaches
// it. The lowest come first, ties in the order of the scans.
void RectangleGraph::addLeftSteps(Node b, int c, std::vector<Node>& result) {
    if (c <= entries->minColumn()) {
        return;
    }
    const int k = b - columnOf(c).first;
    const Column& left = columnOf(c - 1);
    const int above =
        prefixLength(left.count, k, [&](int i) { return startY(left.first + i) < endY(b); });
    int end = above;
    if (!left.disjoint || !columnOf(c).disjoint) {
        scanSideways(c - 1, above);
        end = prefixLength(above, above, [&](int i) {
            return records[static_cast<std::size_t>(left.first + i)].scanFrom <= k;
        });
    }
    // Found from the bottom up; gaps that start level keep the scans' order.
    const std::size_t first = result.size();
    for (int i = end - 1; i >= 0; --i) {
        const Node a = left.first + i;
        const SidewaysRelation relation =
            relate(startY(a), endY(a), spacing(a), startY(b), endY(b));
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

void RectangleGraph::appendSteps(Node v, std::vector<Node>& steps) {
    if (v == pathSource) {
        for (int c = entries->maxColumn() - 1; c >= entries->minColumn(); --c) {
            steps.push_back(standInFor(c - entries->minColumn()));
        }
        return;
    }
    if (v == pathSink) {
        return;
    }
    const int c = columnOfGap(v);
    addRightSteps(v, c, steps);
    const Column& column = columnOf(c);
    if (entryBelow(v) >= 0) {
        steps.push_back(v + 1);
    } else if (v == column.first + column.count - 1 && c < entries->maxColumn()) {
        steps.push_back(pathSink);
    }
    addLeftSteps(v, c, steps);
}

RectangleGraph::Node RectangleGraph::resolve(Node step) {
    if (step >= noNode) {
        return step;
    }
    const int c = entries->minColumn() + columnIndexOf(step);
    return gapCount(c) > 0 ? firstGap(c) : noNode;
}
