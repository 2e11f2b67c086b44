/*
 * Compares the trace of the topology and column stages with the expected text, character for
 * character. Each test builds a small graph, creates a CapturedOutput just before the call it
 * checks and reads the text while that capture still lives. The numbers in the text are node
 * indices, given in order of creation, so the super source and super sink come after the graph's
 * own nodes.
 */
#include "BetterHeuristicLayouter.h"
#include "UPRSupplier.h"

#include "../unit/ListedOrderSuppliers.h"
#include "../unit/RandomGraphs.h"

#include <ogdf/basic/GraphAttributes.h>
#include <ogdf/upward/UpwardPlanRep.h>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

// Collects what is written to standard output while it lives.
class CapturedOutput {
public:
    CapturedOutput() : previous(std::cout.rdbuf(captured.rdbuf())) {}
    // Gives std::cout its former buffer back before captured goes away; without this, later output
    // would go to a destroyed buffer.
    ~CapturedOutput() { std::cout.rdbuf(previous); }
    std::string text() const { return captured.str(); }

private:
    // Has to be constructed before previous, because the initializer of previous redirects
    // std::cout into it.
    std::ostringstream captured;
    std::streambuf* previous;
};

TEST(ColumnAssignmentTrace, DiamondPrintsNodeAndEdgeColumns) {
    ogdf::Graph G;
    buildGraph(G, 4, {{0, 1}, {0, 2}, {1, 3}, {2, 3}});
    std::vector<ogdf::node> order;
    for (ogdf::node v : G.nodes) {
        order.push_back(v);
    }
    ListedNodeOrder nodeOrder(order);
    AdjacencyEdgeOrder edgeOrder;
    ogdf::NodeArray<int> nodeColumns(G, 0);
    ogdf::EdgeArray<int> edgeColumns(G, 0);
    CapturedOutput output;
    BetterHeuristicLayouter().computeShape(nodeOrder, edgeOrder, nodeColumns, edgeColumns);
    // Node 0 has two out-edges, which take the columns from 0 - 2/2 = -1 up to 0. Nodes 1 and 2
    // follow their single in-edge. Node 3 has in-edges at -1 and 0 and takes the upper median, 0.
    // A blank line closes the block of every node, even that of node 3, which has no out-edge.
    EXPECT_EQ(output.text(), "\tnode\tedge\t\tcolumn\n"
                             "\t0\t\t\t0\n"
                             "\t\t0->1\t\t-1\n"
                             "\t\t0->2\t\t0\n"
                             "\n"
                             "\t1\t\t\t-1\n"
                             "\t\t1->3\t\t-1\n"
                             "\n"
                             "\t2\t\t\t0\n"
                             "\t\t2->3\t\t0\n"
                             "\n"
                             "\t3\t\t\t0\n"
                             "\n");
}

TEST(FourBendLayoutTrace, CoordinatesFollowTheColumns) {
    ogdf::Graph G;
    buildGraph(G, 2, {{0, 1}});
    ogdf::GraphAttributes GA(G, ogdf::GraphAttributes::nodeGraphics |
                                    ogdf::GraphAttributes::edgeGraphics);
    ListedNodeOrder nodeOrder({G.firstNode(), G.lastNode()});
    AdjacencyEdgeOrder edgeOrder;
    CapturedOutput output;
    // layout prints the same column table as computeShape and then the two lines about the
    // coordinates. The test compares this text and does not look at the values written to GA.
    BetterHeuristicLayouter().layout(nodeOrder, edgeOrder, GA);
    EXPECT_EQ(output.text(), "\tnode\tedge\t\tcolumn\n"
                             "\t0\t\t\t0\n"
                             "\t\t0->1\t\t0\n"
                             "\n"
                             "\t1\t\t\t0\n"
                             "\n"
                             "Assigning the coordinates ...\n"
                             "The coordinates have been assigned.\n");
}

TEST(ColumnAssignmentTrace, EmptyOrderPrintsTheHeaderOnly) {
    ogdf::Graph G;
    ListedNodeOrder nodeOrder({});
    AdjacencyEdgeOrder edgeOrder;
    ogdf::NodeArray<int> nodeColumns(G, 0);
    ogdf::EdgeArray<int> edgeColumns(G, 0);
    CapturedOutput output;
    BetterHeuristicLayouter().computeShape(nodeOrder, edgeOrder, nodeColumns, edgeColumns);
    // The blank line belongs to a node's block, so without nodes not even that follows the header.
    EXPECT_EQ(output.text(), "\tnode\tedge\t\tcolumn\n");
}

TEST(TopologyTrace, OneNodeGetsItsTwoAddedEdgesCosted) {
    ogdf::Graph G;
    G.newNode();
    ogdf::UpwardPlanRep upr;
    CapturedOutput output;
    // The arguments are runs 1, normalCost 3 and sourceSinkCost 7. The lone node 0 has neither
    // in-edges nor out-edges, so it is joined to both the super source 1 and the super sink 2, and
    // each of these edges is listed with cost 7.
    UPRSupplier(1, 3, 7).supply(G, upr);
    EXPECT_EQ(output.text(), "\tAdded super source (1) and super sink (2).\n"
                             "\n"
                             "\tAssigning cost 3 as default cost per edge\n"
                             "\tAssigning cost 7 to (1,0)\n"
                             "\tAssigning cost 7 to (0,2)\n"
                             "\n");
}

TEST(TopologyTrace, EmptyGraphCostsNoEdge) {
    ogdf::Graph G;
    ogdf::UpwardPlanRep upr;
    CapturedOutput output;
    UPRSupplier(1, 3, 7).supply(G, upr);
    // With no nodes of its own the graph gives the two added nodes the indices 0 and 1. There is
    // nothing to join them to, so the default cost line stands without any line for a single edge.
    EXPECT_EQ(output.text(), "\tAdded super source (0) and super sink (1).\n"
                             "\n"
                             "\tAssigning cost 3 as default cost per edge\n"
                             "\n");
}

} // namespace
