#pragma once

#include "GmlError.h"
#include "GmlTexts.h"

#include <istream>

// Reads one graph in the GML dialect into G (emptied first), its attributes
// and the texts kept beside them. Returns false and fills error when the
// input cannot be read; G is then in no defined state.
bool readGML(ogdf::Graph& G, ogdf::GraphAttributes& GA, GmlTexts& texts, std::istream& in,
             GmlError& error);
