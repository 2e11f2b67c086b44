#pragma once

#include "GmlTexts.h"

#include <ostream>
#include <vector>

// Writes the graph of GA in the GML dialect, nodes in node-list order and
// edges in the given order (every edge of the graph exactly once).
void writeGML(const ogdf::GraphAttributes& GA, const GmlTexts& texts,
              const std::vector<ogdf::edge>& edgeOrder, std::ostream& out);

// The same, edges in edge-list order.
void writeGML(const ogdf::GraphAttributes& GA, const GmlTexts& texts, std::ostream& out);
