/*
 * Turns arbitrary bytes into a small graph with eight arguments and renders both as the texts the
 * program takes. decode draws arguments, nodes and edges from one byte stream in a fixed sequence,
 * so adding or moving a draw changes what the same bytes mean. gml and argumentTexts write the
 * result out without further choices, and hasGeometry tells whether its numbers allow the drawing
 * to be measured.
 */
#include "FuzzCase.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <sstream>

namespace {

const int maxNodes = 30;
const int maxEdges = 70;
// Also the top of the ordinary spacing draw, so such a draw fails hasGeometry just by being 0 or
// less.
const int maxGeometrySpacing = 200;

// Now and then a value at or near the int bounds, otherwise one from the
// ordinary range.
int boundedOrExtreme(FuzzedDataProvider& provider, int low, int high) {
    static const int extremes[] = {INT_MIN,     INT_MIN + 1, -1000000, 1000000,
                                   INT_MAX / 2, INT_MAX - 1, INT_MAX};
    // One value in sixteen. When the bytes run out the provider gives the low end, 0, and the pick
    // falls on INT_MIN.
    if (provider.ConsumeIntegralInRange<int>(0, 15) == 0) {
        return provider.PickValueInArray(extremes);
    }
    return provider.ConsumeIntegralInRange<int>(low, high);
}

std::string real(double value) {
    std::ostringstream text;
    text.precision(17);
    text << value;
    const std::string digits = text.str();
    // 50 prints without a point and gains ".0", which makes it a GML real; 0.5 stays as it is.
    return digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
}

} // namespace

FuzzCase FuzzCase::decode(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    FuzzCase fuzzCase;
    fuzzCase.arguments.push_back(provider.ConsumeIntegralInRange<int>(-1, 5));
    for (int cost = 0; cost < 2; ++cost) {
        fuzzCase.arguments.push_back(boundedOrExtreme(provider, -5, 100));
    }
    for (int spacing = 0; spacing < 5; ++spacing) {
        fuzzCase.arguments.push_back(boundedOrExtreme(provider, -5, maxGeometrySpacing));
    }
    const int nodeCount = provider.ConsumeIntegralInRange<int>(0, maxNodes);
    for (int v = 0; v < nodeCount; ++v) {
        fuzzCase.widths.push_back(provider.ConsumeIntegralInRange<int>(0, 160));
        fuzzCase.heights.push_back(provider.ConsumeIntegralInRange<int>(-2, 100) / 2.0);
    }
    // Without nodes the range 0 to nodeCount - 1 would be empty, so no edge may be drawn.
    const int edgeCount = nodeCount == 0 ? 0 : provider.ConsumeIntegralInRange<int>(0, maxEdges);
    // Going on without bytes would add nothing but self-loops at node 0.
    for (int e = 0; e < edgeCount && provider.remaining_bytes() > 0; ++e) {
        const int source = provider.ConsumeIntegralInRange<int>(0, nodeCount - 1);
        const int target = provider.ConsumeIntegralInRange<int>(0, nodeCount - 1);
        fuzzCase.edges.emplace_back(source, target);
    }
    return fuzzCase;
}

std::vector<std::string> FuzzCase::argumentTexts() const {
    std::vector<std::string> texts;
    for (int argument : arguments) {
        texts.push_back(std::to_string(argument));
    }
    return texts;
}

std::string FuzzCase::gml() const {
    std::ostringstream text;
    text << "graph [\ndirected 1\n";
    for (std::size_t v = 0; v < heights.size(); ++v) {
        text << "node [ id " << v << " label \"n" << v << "\" graphics [ x 0.0 y 0.0 w "
             << real(widths[v]) << " h " << real(heights[v]) << " ] ]\n";
    }
    for (const auto& edge : edges) {
        text << "edge [ source " << edge.first << " target " << edge.second << " ]\n";
    }
    text << "]\n";
    return text.str();
}

bool FuzzCase::hasGeometry() const {
    // Index 3 is the first spacing, after the runs and the two costs.
    for (std::size_t i = 3; i < arguments.size(); ++i) {
        if (arguments[i] <= 0 || arguments[i] > maxGeometrySpacing) {
            return false;
        }
    }
    for (std::size_t v = 0; v < heights.size(); ++v) {
        if (heights[v] <= 0.0 || widths[v] > boxWidth()) {
            return false;
        }
    }
    return true;
}
