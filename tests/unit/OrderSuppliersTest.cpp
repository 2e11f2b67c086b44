#include "EdgeOrderSupplier.h"
#include "NodeOrderSupplier.h"
#include "RandomGraphs.h"
#include "UPRSupplier.h"

#include <ogdf/basic/GraphCopy.h>
#include <ogdf/basic/basic.h>
#include <ogdf/upward/UpwardPlanRep.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A fresh vector for every call: a supplier may append to its argument, as AdjacencyEdgeOrder
// does, and the result must hold the edges of v alone.
std::vector<ogdf::edge> inOrder(EdgeOrderSupplier& supplier, ogdf::node v) {
    std::vector<ogdf::edge> edges;
    supplier.getInEdgeOrder(v, edges);
    return edges;
}

std::vector<ogdf::edge> outOrder(EdgeOrderSupplier& supplier, ogdf::node v) {
    std::vector<ogdf::edge> edges;
    supplier.getOutEdgeOrder(v, edges);
    return edges;
}

// A representation built edge by edge, without original, whose adjacency
// lists are then put in a chosen cyclic order.
struct HandMadeRepresentation {
    // Declared before upr, which keeps a pointer to it: members are destroyed in reverse order, so
    // the original outlives its copy.
    ogdf::Graph empty;
    ogdf::UpwardPlanRep upr;
    HandMadeRepresentation() { upr.setOriginalGraph(empty); }
};

TEST(UPREdgeOrderSupplier, InnerNodeReadsItsOrdersFromTheLeftInEdge) {
    HandMadeRepresentation r;
    ogdf::UpwardPlanRep& upr = r.upr;
    const ogdf::node a = upr.newNode();
    const ogdf::node b = upr.newNode();
    const ogdf::node v = upr.newNode();
    const ogdf::node c = upr.newNode();
    const ogdf::edge i1 = upr.newEdge(a, v);
    const ogdf::edge o3 = upr.newEdge(v, c);
    const ogdf::edge i2 = upr.newEdge(b, v);
    const ogdf::edge o1 = upr.newEdge(v, c);
    const ogdf::edge o2 = upr.newEdge(v, c);
    // Cyclic order at v, started in the middle of the out-edge run.
    ogdf::List<ogdf::adjEntry> cyclic;
    // Read cyclically from o1 this is o1, o2, o3, i1, i2. The out-edges are expected in that
    // direction, the in-edges in the opposite one, i2 before i1. Starting at the first list entry
    // instead would give o2, o3, o1.
    for (ogdf::edge e : {o2, o3, i1, i2, o1}) {
        // sort needs the entries that lie at v: the source side of an out-edge, the target side of
        // an in-edge.
        cyclic.pushBack(e->source() == v ? e->adjSource() : e->adjTarget());
    }
    upr.sort(v, cyclic);
    UPREdgeOrderSupplier supplier(upr);
    EXPECT_EQ(outOrder(supplier, v), (std::vector<ogdf::edge>{o1, o2, o3}));
    EXPECT_EQ(inOrder(supplier, v), (std::vector<ogdf::edge>{i2, i1}));
}

TEST(UPREdgeOrderSupplier, SourcesAndSinksUseTheirAdjacencyLists) {
    HandMadeRepresentation r;
    ogdf::UpwardPlanRep& upr = r.upr;
    const ogdf::node s = upr.newNode();
    const ogdf::node x = upr.newNode();
    const ogdf::node t = upr.newNode();
    const ogdf::edge e1 = upr.newEdge(s, x);
    const ogdf::edge e2 = upr.newEdge(s, x);
    const ogdf::edge e3 = upr.newEdge(s, x);
    const ogdf::edge toSink = upr.newEdge(x, t);
    UPREdgeOrderSupplier supplier(upr);
    EXPECT_EQ(outOrder(supplier, s), (std::vector<ogdf::edge>{e1, e2, e3}));
    EXPECT_TRUE(inOrder(supplier, s).empty());
    EXPECT_EQ(inOrder(supplier, t), (std::vector<ogdf::edge>{toSink}));
    EXPECT_TRUE(outOrder(supplier, t).empty());
    // A sink with several in-edges lists them in adjacency-list order.
    EXPECT_EQ(inOrder(supplier, x).size(), 3u);
}

TEST(UPRNodeOrderSupplier, RepresentationWithoutSuperSourceGivesNoNodes) {
    HandMadeRepresentation r;
    r.upr.newNode();
    UPRNodeOrderSupplier supplier(r.upr);
    std::vector<ogdf::node> order;
    supplier.getNodeOrder(order);
    EXPECT_TRUE(order.empty());
}

TEST(UPRNodeOrderSupplier, NodeFollowsOnceAllItsInEdgesAreCounted) {
    // s -> a, s -> b, a -> c, b -> c and two parallel edges a -> d.
    ogdf::Graph G;
    // Both in-edges of 4 come from 1, while 3 still waits for the edge from 2, so 4 precedes 3 in
    // the expected order. Counting a neighbour once instead of each edge would leave 4 short of
    // its in-degree of 2.
    buildGraph(G, 5, {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {1, 4}, {1, 4}});
    ogdf::GraphCopy copy(G);
    const ogdf::node s = copy.copy(G.firstNode());
    ogdf::UpwardPlanRep upr(copy, s->firstAdj());
    UPRNodeOrderSupplier supplier(upr);
    std::vector<ogdf::node> order;
    supplier.getNodeOrder(order);
    std::vector<int> originals;
    for (ogdf::node v : order) {
        originals.push_back(copy.original(upr.original(v))->index());
    }
    EXPECT_EQ(originals, (std::vector<int>{0, 1, 2, 4, 3}));
}

// A representation of an input graph built by hand: copies of the input
// nodes and edges, crossings put in by hand and a super source of its own.
struct HandMadeCopy : ogdf::UpwardPlanRep {
    explicit HandMadeCopy(const ogdf::Graph& G) { setOriginalGraph(G); }
    void setSuperSource(ogdf::node s) { s_hat = s; }
};

// Input edges p -> z and q -> r cross at a dummy x; the representation's own
// super source leads to p and q. Its order is s_hat, p, q, x, z, r.
TEST(PseudoUPRNodeOrderSupplier, LeavesOutTheDummiesAndEveryOtherNodeInPlace) {
    ogdf::Graph G;
    const ogdf::node p = G.newNode();
    const ogdf::node q = G.newNode();
    const ogdf::node r = G.newNode();
    const ogdf::node z = G.newNode();
    const ogdf::edge pz = G.newEdge(p, z);
    const ogdf::edge qr = G.newEdge(q, r);
    HandMadeCopy upr(G);
    for (ogdf::node v : {p, q, r, z}) {
        upr.newNode(v);
    }
    ogdf::edge crossing = upr.newEdge(pz);
    upr.insertCrossing(crossing, upr.newEdge(qr), true);
    const ogdf::node superSource = upr.newNode();
    upr.newEdge(superSource, upr.copy(p));
    upr.newEdge(superSource, upr.copy(q));
    upr.setSuperSource(superSource);
    const ogdf::node x = crossing->source();
    ASSERT_TRUE(upr.isDummy(x));
    // Around x: from p, from q, to z, to r.
    ogdf::List<ogdf::adjEntry> aroundX;
    for (ogdf::node end : {p, q, z, r}) {
        for (ogdf::adjEntry a : x->adjEntries) {
            if (a->twinNode() == upr.copy(end)) {
                aroundX.pushBack(a);
            }
        }
    }
    upr.sort(x, aroundX);

    std::vector<ogdf::node> order;
    PseudoUPRNodeOrderSupplier(upr).getNodeOrder(order);
    std::string names;
    for (ogdf::node v : order) {
        names += "pqrz"[v->index()];
    }
    EXPECT_EQ(names, "pqzr") << "the input nodes in the representation's order";
}

// A source v with out-edges o1, o2, o3 to w in its adjacency list, where o2
// crosses two other input edges: the chain of o2 has three edges.
TEST(PseudoUPREdgeOrderSupplier, SplitEdgeStandsWhereItsFirstChainEdgeStands) {
    ogdf::Graph G;
    const ogdf::node v = G.newNode();
    const ogdf::node w = G.newNode();
    const ogdf::edge o1 = G.newEdge(v, w);
    const ogdf::edge o2 = G.newEdge(v, w);
    const ogdf::edge o3 = G.newEdge(v, w);
    std::vector<ogdf::edge> crossed;
    for (int i = 0; i < 2; ++i) {
        crossed.push_back(G.newEdge(G.newNode(), G.newNode()));
    }
    HandMadeCopy upr(G);
    for (ogdf::node u : G.nodes) {
        upr.newNode(u);
    }
    for (ogdf::edge e : {o1, o2, o3}) {
        upr.newEdge(e);
    }
    ogdf::edge rest = upr.copy(o2);
    for (ogdf::edge e : crossed) {
        upr.insertCrossing(rest, upr.newEdge(e), true);
    }
    ASSERT_EQ(upr.chain(o2).size(), 3);
    const ogdf::node copyOfV = upr.copy(v);
    upr.sort(copyOfV, ogdf::List<ogdf::adjEntry>{upr.copy(o1)->adjSource(),
                                                 upr.chain(o2).front()->adjSource(),
                                                 upr.copy(o3)->adjSource()});

    PseudoUPREdgeOrderSupplier supplier(upr);
    std::string names;
    for (ogdf::edge e : outOrder(supplier, v)) {
        names += " o" + std::to_string(e->index() + 1);
    }
    EXPECT_EQ(names, " o1 o2 o3") << "o2 once, at the place of its first chain edge";
}

// On a supplied representation the Pseudo suppliers list every input node
// once, after the sources of its in-edges, and every out-edge of a node once.
TEST(PseudoUPRSuppliers, CoverTheInputGraph) {
    ogdf::setSeed(1);
    ogdf::Graph G;
    buildRandomGraph(G, {12, 30, true, 3, 0, 1});
    ogdf::UpwardPlanRep upr;
    UPRSupplier(1, 1, 1).supply(G, upr);
    PseudoUPRNodeOrderSupplier nodeSupplier(upr);
    std::vector<ogdf::node> order;
    nodeSupplier.getNodeOrder(order);
    ASSERT_EQ(order.size(), static_cast<std::size_t>(G.numberOfNodes()));
    EXPECT_EQ(order.front(), G.lastNode()->pred()) << "the super source comes first";
    // -1 marks a node not listed yet. With the right length and no duplicate, every node gets a
    // position, so the comparisons of edge ends below never read a -1.
    ogdf::NodeArray<int> position(G, -1);
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_EQ(position[order[i]], -1) << "node listed twice";
        position[order[i]] = static_cast<int>(i);
    }
    PseudoUPREdgeOrderSupplier edgeSupplier(upr);
    for (ogdf::node v : G.nodes) {
        std::vector<ogdf::edge> outs = outOrder(edgeSupplier, v);
        std::vector<ogdf::edge> expected;
        for (ogdf::adjEntry a : v->adjEntries) {
            if (a->isSource()) {
                expected.push_back(a->theEdge());
                EXPECT_LT(position[v], position[a->twinNode()]);
            }
        }
        // Sorting drops the order but keeps duplicates, so an out-edge listed twice still fails.
        // In-edges are compared by number only.
        std::sort(outs.begin(), outs.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(outs, expected) << "out-edges of node " << v->index();
        std::vector<ogdf::edge> ins = inOrder(edgeSupplier, v);
        EXPECT_EQ(static_cast<int>(ins.size()), v->indeg()) << "in-edges of node " << v->index();
    }
}

} // namespace
