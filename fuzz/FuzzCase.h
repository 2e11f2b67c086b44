#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One input of the pipeline fuzzer: a small directed graph (cycles, parallel
// edges and self-loops allowed) and the program's eight arguments, decoded
// from arbitrary bytes so that every byte string is a valid case.
struct FuzzCase {
    std::vector<int> arguments; // runs, the two costs, the five spacings
    std::vector<double> widths; // per node
    std::vector<double> heights;
    std::vector<std::pair<int, int>> edges; // source and target node numbers

    static FuzzCase decode(const uint8_t* data, std::size_t size);

    std::vector<std::string> argumentTexts() const;
    std::string gml() const;

    int boxWidth() const { return arguments[7]; }
    // boxWidth + boxBoxSpacing: the distance between neighbouring columns.
    double columnPitch() const { return static_cast<double>(boxWidth()) + arguments[3]; }
    // The drawing's geometry is only defined for positive spacings and
    // heights and for widths within boxWidth; the bound keeps the output's
    // ten significant digits finer than the drawing's 0.001 offsets.
    bool hasGeometry() const;
};
