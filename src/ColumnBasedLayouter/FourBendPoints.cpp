/*
 * Turns each edge's column and the placed boxes into bend points. Edges are gathered by source and
 * by target and sorted by column; the position in that order fixes both the port on the box border
 * and the distance at which the edge turns. The two sides mirror each other in y, which grows
 * downwards.
 */
#include "FourBendPoints.h"

#include "BetterHeuristicLayouter.h"
#include "EdgeColumnsComparator.h"
#include "LayoutParameters.h"
#include "Utilities.h"

#include <algorithm>
#include <vector>

using namespace ogdf;

namespace {

// The products of the spacing with position differences, taken wide.
double spacingTimes(long long factor) {
    return static_cast<double>(edgeEdgeSpacing * factor);
}

// How much deeper than the outermost edge the edge at position j turns.
double depth(int j, int m) {
    // For five edges m is 2 and positions 0 to 4 give 0, 1, 2, 1, 0 spacings, so on either side of
    // the middle no two edges turn at the same level.
    return spacingTimes(m - absoluteValue(j - m));
}

} // namespace

void FourBendPoints::write() {
    const Graph& G = GA.constGraph();
    NodeArray<std::vector<edge>> outs(G);
    NodeArray<std::vector<edge>> ins(G);
    for (edge e : G.edges) {
        outs[e->source()].push_back(e);
        ins[e->target()].push_back(e);
    }
    // Both passes append, so every source side has to be written before the first target side;
    // otherwise an edge whose target comes earlier in node order would run backwards.
    for (node v : G.nodes) {
        writeSourceSide(v, outs[v]);
    }
    for (node v : G.nodes) {
        writeTargetSide(v, ins[v]);
    }
}

void FourBendPoints::sortByColumn(std::vector<edge>& edges) const {
    std::stable_sort(edges.begin(), edges.end(), EdgeColumnsComparator(&edgeColumns));
}

void FourBendPoints::writeSourceSide(node v, std::vector<edge>& outs) {
    sortByColumn(outs);
    const double x = GA.x(v);
    const double yb = GA.height(v) / 2.0 + GA.y(v);
    // Four edges give m = 2 and port offsets of -2, -1, 0 and 1 spacings: an even count reaches
    // one spacing further left.
    const int m = static_cast<int>(outs.size()) / 2;
    for (int j = 0; j < static_cast<int>(outs.size()); ++j) {
        const edge e = outs[j];
        const double port = x + spacingTimes(j - m);
        const double yc = depth(j, m) + (edgeBoxSpacing + yb);
        GA.bends(e).pushBack(DPoint(port, yb - 1.0));
        GA.bends(e).pushBack(DPoint(port, yc));
        GA.bends(e).pushBack(DPoint(columnX(edgeColumns[e]), yc));
    }
}

void FourBendPoints::writeTargetSide(node v, std::vector<edge>& ins) {
    sortByColumn(ins);
    const double x = GA.x(v);
    const double yt = GA.height(v) / -2.0 + GA.y(v);
    const int m = static_cast<int>(ins.size()) / 2;
    for (int i = 0; i < static_cast<int>(ins.size()); ++i) {
        const edge e = ins[i];
        const double port = x + spacingTimes(i - m);
        const double yc = (yt - edgeBoxSpacing) - depth(i, m);
        GA.bends(e).pushBack(DPoint(columnX(edgeColumns[e]), yc));
        GA.bends(e).pushBack(DPoint(port, yc));
        GA.bends(e).pushBack(DPoint(port, yt + 1.0));
    }
}
