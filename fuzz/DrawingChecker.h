#pragma once

#include "FuzzCase.h"

#include <string>

// Checks the program's output for one fuzz case, independently of the code
// that drew it: the output reads back with every input node and edge in its
// place and its size; and, where the case has a geometry, every edge runs
// from its source's centre through six points to its target's centre,
// orthogonally between its two ports, leaving one box border and entering the
// other, monotone in y (downward when the input has no cycle), and crosses
// the inside of no third box; a self-loop is checked for its own route
// instead: orthogonal, out through its node's bottom border and back in
// through its top border; no two boxes overlap; and, where every port lies
// less than half the column pitch from its node's centre, no two edges run
// along one line for a positive length (ports and legs included), except
// that the horizontal segments of edges that leave one node as drawn (a
// reversed edge leaves its target) may share a line as a bundle; a
// self-loop counts from its box's border outward and shares no stretch with
// any other edge or loop (but at a box without width, which has no border
// beside its ports).
class DrawingChecker {
public:
    explicit DrawingChecker(const FuzzCase& fuzzCase) : fuzzCase(fuzzCase) {}

    // The first fault found, or an empty text.
    std::string check(const std::string& output) const;

private:
    const FuzzCase& fuzzCase;
};
