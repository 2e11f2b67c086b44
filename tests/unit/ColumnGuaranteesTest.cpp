#include "ColumnGuarantees.h"
#include "PseudoUPRFourBendLayouter.h"
#include "RandomGraphs.h"
#include "UPRSupplier.h"

#include <ogdf/basic/basic.h>
#include <ogdf/upward/UpwardPlanRep.h>

#include <gtest/gtest.h>

#include <climits>

namespace {

struct GeneratedCase {
    const char* name;
    RandomGraphRecipe recipe;
};

class ColumnGuaranteesOnGeneratedGraphs : public testing::TestWithParam<GeneratedCase> {};

// Every node and edge starts at INT_MIN: shifts keep such an entry there (it
// lies left of every column and cannot move further), so an entry that the
// assignment never wrote shows up afterwards.
TEST_P(ColumnGuaranteesOnGeneratedGraphs, HoldForTheWholeGraph) {
    ogdf::setSeed(1);
    ogdf::Graph G;
    buildRandomGraph(G, GetParam().recipe);
    ogdf::UpwardPlanRep upr;
    UPRSupplier(1, 1, 1).supply(G, upr);
    for (ogdf::edge e : G.edges) {
        ASSERT_FALSE(upr.chain(e).empty()) << "the representation lacks an edge";
    }
    ogdf::NodeArray<int> nodeColumns(G, INT_MIN);
    ogdf::EdgeArray<int> edgeColumns(G, INT_MIN);
    PseudoUPRFourBendLayouter().computeShape(upr, nodeColumns, edgeColumns);

    for (ogdf::node v : G.nodes) {
        ASSERT_NE(nodeColumns[v], INT_MIN) << "node " << v->index() << " got no column";
    }
    for (ogdf::edge e : G.edges) {
        ASSERT_NE(edgeColumns[e], INT_MIN) << "edge " << e << " got no column";
    }
    expectColumnGuarantees(G, nodeColumns, edgeColumns);
}

// name, {nodes, edges, acyclic, parallel edges, self-loops, seed}
const GeneratedCase generatedCases[] = {
    {"OneNode", {1, 0, true, 0, 0, 1}},
    {"TwoIsolatedNodes", {2, 0, true, 0, 0, 1}},
    {"Path", {2, 1, true, 0, 0, 1}},
    {"FewNodes", {5, 7, true, 1, 0, 11}},
    {"Sparse", {20, 22, true, 0, 0, 12}},
    {"ManySourcesAndSinks", {30, 25, true, 2, 0, 14}},
    {"DenseWithCrossings", {12, 30, true, 3, 0, 1}},
    {"MediumWithCrossings", {60, 110, true, 4, 0, 14}},
    {"Larger", {120, 110, true, 5, 0, 13}},
    {"Largest", {250, 230, true, 6, 0, 14}},
    {"DenseLarger", {120, 200, true, 5, 0, 15}},
    {"DenseLargest", {200, 300, true, 6, 0, 17}},
};

void PrintTo(const GeneratedCase& c, std::ostream* os) {
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Graphs, ColumnGuaranteesOnGeneratedGraphs,
                         testing::ValuesIn(generatedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
