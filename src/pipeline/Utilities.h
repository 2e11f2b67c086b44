#pragma once

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphAttributes.h>
#include <ogdf/basic/GraphCopy.h>

#include <vector>

// x of every node from its column: column × (boxWidth + boxBoxSpacing).
void assignXCoordinates(const ogdf::NodeArray<int>& nodeColumns, ogdf::GraphAttributes& GA);

// Stacks the nodes of the order from top to bottom (y grows downward), leaving
// edgeEdgeSpacing per out-edge above a node's centre and per in-edge below it.
void assignYCoordinates(const std::vector<ogdf::node>& order, ogdf::GraphAttributes& GA);

// Sorts the (non-empty) values ascending and returns the one at size / 2.
int getMedian(std::vector<int>& values);

// Copies sizes, labels, colours, ids, styles and shapes from the attributes of
// a graph to the attributes of a copy of it; nodes without original get 10 × 10.
void carryOverGraphAttributes(const ogdf::GraphAttributes& GA, const ogdf::GraphCopy& GC,
                              ogdf::GraphAttributes& GCA);

// The column pitch boxWidth + boxBoxSpacing, and the x of a column, computed
// wide enough that no spacing arguments overflow.
long long columnPitch();
double columnX(int column);
