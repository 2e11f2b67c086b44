#pragma once

#include "GmlTexts.h"

#include <istream>
#include <string>

// Why an input could not be read: one of the dialect's error texts ("malformed
// number", "key expected", "source or target id out of range", ...) and the
// input line (from 1) where it was found.
struct GmlError {
    std::string message;
    int line = 0;
};

// Reads one graph in the GML dialect into G (emptied first), its attributes
// and the texts kept beside them. Returns false and fills error when the
// input cannot be read; G is then in no defined state.
bool readGML(ogdf::Graph& G, ogdf::GraphAttributes& GA, GmlTexts& texts, std::istream& in,
             GmlError& error);
