/*
 * Turns a drawing into entries, puts them in one global order and answers, column by column, which
 * of them stand there from top to bottom. entriesOf makes the list and sortedOrder its order,
 * which holds for whatever column range is chosen later; the constructor hands both to index,
 * which clips the entries to the range and files them in the segment tree that column reads. An
 * entry's number is its position in the sorted order, so comparing two numbers compares the
 * entries. The merging in column depends on that, and on order having been made from the same
 * list.
 */
#include "ColumnEntries.h"

#include <algorithm>

using namespace ogdf;

namespace {

// The columns strictly between a and b, as a first and a last column.
void columnsBetween(int a, int b, int& first, int& last) {
    // For 2 and 5 this gives 3 to 4. Neighbours such as 2 and 3 give 3 to 2, a first column behind
    // the last, which index treats as an empty run.
    first = std::min(a, b) + 1;
    last = std::max(a, b) - 1;
}

// Null ends are what mark a numbered entry as a node box, so a null sentinel edge would make the
// sentinels count as node boxes.
ColumnEntries::Ends endsOf(edge e) {
    return e != nullptr ? ColumnEntries::Ends{e->source(), e->target()}
                        : ColumnEntries::Ends{nullptr, nullptr};
}

// The columns a straightened bow has left: from its old column towards the
// goal, the goal excluded.
void columnsLeft(const ColumnEntries::StraightenedBow& bow, int& first, int& last) {
    // A bow moved from 2 to 5 has left 2 to 4, one moved from 5 to 2 has left 3 to 5. With equal
    // columns the range comes out empty and nothing is trimmed.
    if (bow.oldColumn < bow.goal) {
        first = bow.oldColumn;
        last = bow.goal - 1;
    } else {
        first = bow.goal + 1;
        last = bow.oldColumn;
    }
}

} // namespace

ColumnEntries::ColumnEntries(const std::vector<ColumnEntry>& made,
                             const std::vector<std::size_t>& order, edge sentinelEdge, double top,
                             double bottom, int minColumn, int maxColumn)
    : firstColumn(minColumn), lastColumn(maxColumn) {
    // The sentinels are appended only after index has run, so they enter neither the tree nor the
    // incidence count, and their numbers are the two highest.
    index(made, order);
    topSentinel = static_cast<int>(entries.size());
    entries.push_back({top, top, nullptr, sentinelEdge, firstColumn, lastColumn});
    spans.push_back({top, top});
    edgeEnds.push_back(endsOf(sentinelEdge));
    bottomSentinel = static_cast<int>(entries.size());
    entries.push_back({bottom, bottom, nullptr, sentinelEdge, firstColumn, lastColumn});
    spans.push_back({bottom, bottom});
    edgeEnds.push_back(endsOf(sentinelEdge));
}

std::vector<ColumnEntries::ColumnEntry>
ColumnEntries::entriesOf(const Graph& graph, const NodeArray<int>& nodeColumns,
                         const EdgeArray<int>& edgeColumns,
                         const NodeArray<NodeCoordinates>& nodeCoordinates,
                         const EdgeArray<EdgeCoordinates>& edgeCoordinates,
                         const std::vector<StraightenedBow>& straightenedBows) {
    // Points into straightenedBows, which must not change meanwhile. If an edge is listed twice,
    // the later bow decides how its entries are trimmed.
    EdgeArray<const StraightenedBow*> bowOf(graph, nullptr);
    for (const StraightenedBow& bow : straightenedBows) {
        bowOf[bow.edge] = &bow;
    }
    std::vector<ColumnEntry> made;
    // The exact count, because add pushes one entry per call even when trimming leaves it empty.
    made.reserve(static_cast<std::size_t>(graph.numberOfNodes() + 5 * graph.numberOfEdges()) +
                 straightenedBows.size());
    // A bow's entry leaves out the columns the bow has left.
    auto add = [&](ColumnEntry entry, const StraightenedBow* bow) {
        if (bow != nullptr) {
            int leftFirst = 0;
            int leftLast = 0;
            columnsLeft(*bow, leftFirst, leftLast);
            // Trimming the two ends is enough: the columns left start at the old column, which no
            // run contains, so they can never lie strictly inside a run. With source column 1, old
            // column 6 and goal 3, the columns left are 4 to 6 and the run 2 to 5 shrinks to 2 to
            // 3. An entry wholly inside them gets both ends moved and becomes empty.
            if (leftFirst <= entry.firstColumn && entry.firstColumn <= leftLast) {
                entry.firstColumn = leftLast + 1;
            }
            if (leftFirst <= entry.lastColumn && entry.lastColumn <= leftLast) {
                entry.lastColumn = leftFirst - 1;
            }
        }
        made.push_back(entry);
    };
    for (node v : graph.nodes) {
        const int c = nodeColumns[v];
        add({nodeCoordinates[v].topY, nodeCoordinates[v].bottomY, v, nullptr, c, c}, nullptr);
    }
    for (edge e : graph.edges) {
        const StraightenedBow* bow = bowOf[e];
        const int cs = nodeColumns[e->source()];
        // The old column, not the current one, so that the pieces are built where they stood
        // before the move.
        const int ce = bow != nullptr ? bow->oldColumn : edgeColumns[e];
        const int ct = nodeColumns[e->target()];
        const double y1 = edgeCoordinates[e].sourceSegmentY;
        const double y2 = edgeCoordinates[e].targetSegmentY;
        int first = 0;
        int last = 0;
        add({nodeCoordinates[e->source()].bottomY, y1, nullptr, e, cs, cs}, bow);
        columnsBetween(cs, ce, first, last);
        add({y1, y1, nullptr, e, first, last}, bow);
        add({y1, y2, nullptr, e, ce, ce}, bow);
        columnsBetween(ce, ct, first, last);
        add({y2, y2, nullptr, e, first, last}, bow);
        add({y2, nodeCoordinates[e->target()].topY, nullptr, e, ct, ct}, bow);
    }
    for (const StraightenedBow& bow : straightenedBows) {
        add({edgeCoordinates[bow.edge].sourceSegmentY, edgeCoordinates[bow.edge].targetSegmentY,
             nullptr, bow.edge, bow.goal, bow.goal},
            nullptr);
    }
    return made;
}

// Sorts keys beside the entries' places, so that the comparisons read one
// small array.
std::vector<std::size_t> ColumnEntries::sortedOrder(const std::vector<ColumnEntry>& made) {
    struct Key {
        double startY;
        double endY;
        std::size_t made;
    };
    std::vector<Key> keys;
    keys.reserve(made.size());
    // Entries (5,7), (2,9), (2,4), (2,4) give the order 2, 3, 1, 0.
    for (std::size_t i = 0; i < made.size(); ++i) {
        keys.push_back({made[i].startY, made[i].endY, i});
    }
    // The column entry comparator, made a strict order by the place in made.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.startY != b.startY) {
            return a.startY < b.startY;
        }
        return a.endY != b.endY ? a.endY < b.endY : a.made < b.made;
    });
    std::vector<std::size_t> order;
    order.reserve(keys.size());
    for (const Key& key : keys) {
        order.push_back(key.made);
    }
    return order;
}

void ColumnEntries::index(const std::vector<ColumnEntry>& made,
                          const std::vector<std::size_t>& order) {
    const std::size_t columns = static_cast<std::size_t>(lastColumn - firstColumn) + 1;
    // The tree is numbered like a heap: root 1, children 2i and 2i + 1, leaves from number leaves
    // on. Five columns get eight leaves, numbered 8 to 15.
    while (leaves < columns) {
        leaves *= 2;
    }
    entries.reserve(made.size() + 2);
    spans.reserve(made.size() + 2);
    edgeEnds.reserve(made.size() + 2);
    treeStarts.assign(2 * leaves + 1, 0);
    for (const std::size_t place : order) {
        ColumnEntry entry = made[place];
        entry.firstColumn = std::max(entry.firstColumn, firstColumn);
        entry.lastColumn = std::min(entry.lastColumn, lastColumn);
        // Drops entries outside the range as well as those that were empty from the start. Numbers
        // therefore count only the entries kept and are not positions in order.
        if (entry.firstColumn > entry.lastColumn) {
            continue;
        }
        entries.push_back(entry);
        spans.push_back({entry.startY, entry.endY});
        edgeEnds.push_back(endsOf(entry.edge));
        incidences += static_cast<std::size_t>(entry.lastColumn - entry.firstColumn) + 1;
        forEachTreeNode(entry, [&](std::size_t node) { ++treeStarts[node + 1]; });
    }
    // Each count was stored one place behind its node, so the running sum turns counts into
    // starts. Counts 2, 0, 1 for nodes 1 to 3 give starts 0, 2, 2 and the end 3.
    for (std::size_t node = 1; node < treeStarts.size(); ++node) {
        treeStarts[node] += treeStarts[node - 1];
    }
    treeEntries.resize(static_cast<std::size_t>(treeStarts.back()));
    std::vector<int> filled(treeStarts.begin(), treeStarts.end() - 1);
    // Going through the numbers in ascending order leaves each node's list sorted without a sort
    // of its own.
    for (std::size_t number = 0; number < entries.size(); ++number) {
        forEachTreeNode(entries[number], [&](std::size_t node) {
            treeEntries[static_cast<std::size_t>(filled[node]++)] = static_cast<int>(number);
        });
    }
}

// The nodes that together cover the entry's columns, found bottom-up.
template <typename Visit>
void ColumnEntries::forEachTreeNode(const ColumnEntry& entry, Visit visit) const {
    // Works on the half-open range from low to high. With eight leaves, the second to seventh
    // columns start as 9 to 15 and visit 9, 14, 5 and 6. The visited nodes never overlap, so a
    // column meets an entry only once on its way to the root.
    std::size_t low = leaf(entry.firstColumn);
    std::size_t high = leaf(entry.lastColumn) + 1;
    for (; low < high; low /= 2, high /= 2) {
        if (low % 2 == 1) {
            visit(low++);
        }
        if (high % 2 == 1) {
            visit(--high);
        }
    }
}

// The lists on the way from the column's leaf to the root are each sorted;
// they are merged pairwise, round by round.
void ColumnEntries::column(int c, std::vector<int>& result) const {
    // c must lie in the range. The scratch vectors are members changed by this const method, so
    // calls on one object must not overlap.
    result.clear();
    runEnds.clear();
    for (std::size_t node = leaf(c); node >= 1; node /= 2) {
        const auto first = treeEntries.begin() + treeStarts[node];
        const auto last = treeEntries.begin() + treeStarts[node + 1];
        if (first != last) {
            result.insert(result.end(), first, last);
            runEnds.push_back(result.size());
        }
    }
    while (runEnds.size() > 1) {
        mergeBuffer.resize(result.size());
        std::size_t start = 0;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < runEnds.size(); i += 2) {
            const std::size_t middle = runEnds[i];
            // An odd run at the end is merged with an empty one, which just copies it. Lists
            // {2,6}, {0}, {1,4} become {0,2,6}, {1,4} and then {0,1,2,4,6}.
            const std::size_t end = i + 1 < runEnds.size() ? runEnds[i + 1] : middle;
            std::merge(result.begin() + static_cast<std::ptrdiff_t>(start),
                       result.begin() + static_cast<std::ptrdiff_t>(middle),
                       result.begin() + static_cast<std::ptrdiff_t>(middle),
                       result.begin() + static_cast<std::ptrdiff_t>(end),
                       mergeBuffer.begin() + static_cast<std::ptrdiff_t>(start));
            // Writing in place is harmless, since kept never passes i and both ends of this pair
            // have been read.
            runEnds[kept++] = end;
            start = end;
        }
        runEnds.resize(kept);
        result.swap(mergeBuffer);
    }
    // Its number is higher than that of any sorted entry, so the top sentinel can only go in front
    // once merging is done.
    result.insert(result.begin(), topSentinel);
    result.push_back(bottomSentinel);
}
