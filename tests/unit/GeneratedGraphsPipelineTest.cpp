/*
 * Runs randomly generated graphs through a complete layout and checks that their structure
 * survives it. A table of recipes drives one parameterised test: a recipe is built into a graph,
 * the ends of its edges are recorded, the layout runs, and the live graph is compared with the
 * record. Coordinates are not examined, so a poor drawing still passes.
 */
#include "GmlTexts.h"
#include "RandomGraphs.h"
#include "TrelvannoGridweaver.h"

#include <ogdf/basic/GraphAttributes.h>
#include <ogdf/basic/basic.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using EndPair = std::pair<ogdf::node, ogdf::node>;

// Draws a generated graph through the whole pipeline and checks that the
// graph comes back as it was given: same nodes, and every edge between its
// own two nodes in its own direction.
void drawAndCompare(const RandomGraphRecipe& recipe, int runs) {
    // Restarts OGDF's global random sequence, so that a case does not depend on which cases ran
    // before it.
    ogdf::setSeed(1);
    ogdf::Graph G;
    buildRandomGraph(G, recipe);
    ogdf::GraphAttributes GA(G, gridweaverAttributeFlags());
    std::vector<std::pair<ogdf::edge, EndPair>> ends;
    for (ogdf::edge e : G.edges) {
        // Both ends are copied before the layout, because the edge handle shows the live graph: a
        // reversal left behind would otherwise be compared with itself.
        ends.push_back({e, {e->source(), e->target()}});
    }
    const int nodes = G.numberOfNodes();

    TrelvannoGridweaver(runs, 1, 1).layout(G, GA);

    // A wrong count stops the test here, before the loop below follows the edge handles.
    ASSERT_EQ(G.numberOfNodes(), nodes);
    ASSERT_EQ(G.numberOfEdges(), static_cast<int>(ends.size()));
    for (const auto& [e, pair] : ends) {
        EXPECT_EQ(e->source(), pair.first);
        EXPECT_EQ(e->target(), pair.second);
    }
}

struct PipelineCase {
    const char* name;
    RandomGraphRecipe recipe;
    int runs;
};

class GeneratedGraphsPipeline : public testing::TestWithParam<PipelineCase> {};

TEST_P(GeneratedGraphsPipeline, DrawsAndGivesTheGraphBack) {
    drawAndCompare(GetParam().recipe, GetParam().runs);
}

// name, {nodes, edges, acyclic, parallel edges, self-loops, seed}, runs
const PipelineCase pipelineCases[] = {
    {"EmptyRuns1", {0, 0, true, 0, 0, 1}, 1},
    {"OneNodeRuns0", {1, 0, true, 0, 0, 1}, 0},
    {"SparseDagRuns0", {30, 20, true, 3, 0, 1}, 0},
    {"SparseDagNegativeRuns", {30, 20, true, 3, 0, 2}, -4},
    {"SparseCyclicRuns0", {30, 25, false, 2, 2, 3}, 0},
    {"SparseDagRuns5", {60, 40, true, 3, 2, 4}, 5},
    {"SparseCyclicRuns5", {60, 40, false, 3, 2, 5}, 5},
    {"SparseCyclicRuns1", {200, 150, false, 4, 3, 7}, 1},
    {"DagWithCrossingsRuns1", {40, 90, true, 4, 0, 4}, 1},
    {"CyclicWithCrossingsRuns1", {12, 30, false, 2, 2, 3}, 1},
    {"DenseDagRuns0", {12, 30, true, 3, 0, 2}, 0},
    {"DenseCyclicNegativeRuns", {12, 30, false, 3, 2, 5}, -2},
    {"DagWithCrossingsRuns5", {30, 70, true, 3, 0, 8}, 5},
    {"CyclicWithCrossingsRuns5", {30, 70, false, 3, 3, 8}, 5},
    {"LargeDagWithCrossingsRuns5", {60, 130, true, 4, 2, 8}, 5},
    {"LargeCyclicWithCrossingsRuns1", {200, 420, false, 6, 4, 9}, 1},
};

void PrintTo(const PipelineCase& c, std::ostream* os) {
    *os << c.name;
}

// GoogleTest builds the test names from this text, so the names in the table must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Graphs, GeneratedGraphsPipeline, testing::ValuesIn(pipelineCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
