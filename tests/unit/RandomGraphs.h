#pragma once

// Generated graphs for tests: reproducible from a seed, with a chosen number
// of nodes and edges, acyclic or not, with parallel edges and self-loops.

#include <ogdf/basic/Graph.h>

#include <random>
#include <vector>

struct RandomGraphRecipe {
    int nodes = 10;
    int edges = 15;        // edges between two different nodes
    bool acyclic = true;   // edges only from a lower to a higher node index
    int parallelEdges = 0; // further copies of randomly chosen edges
    int selfLoops = 0;     // loops at randomly chosen nodes
    unsigned seed = 1;
};

// Fills the (empty) graph G as the recipe says. Edges are created in random order;
// an acyclic graph may still have several sources and sinks.
inline void buildRandomGraph(ogdf::Graph& G, const RandomGraphRecipe& recipe) {
    std::mt19937 random(recipe.seed);
    std::vector<ogdf::node> nodes;
    for (int i = 0; i < recipe.nodes; ++i) {
        nodes.push_back(G.newNode());
    }
    if (recipe.nodes == 0) {
        return;
    }
    std::uniform_int_distribution<int> pick(0, recipe.nodes - 1);
    std::vector<ogdf::edge> created;
    if (recipe.nodes > 1) {
        for (int i = 0; i < recipe.edges; ++i) {
            int a = pick(random);
            int b = pick(random);
            while (b == a) {
                b = pick(random);
            }
            if (recipe.acyclic && a > b) {
                std::swap(a, b);
            }
            created.push_back(G.newEdge(nodes[a], nodes[b]));
        }
    }
    for (int i = 0; i < recipe.parallelEdges && !created.empty(); ++i) {
        std::uniform_int_distribution<std::size_t> pickEdge(0, created.size() - 1);
        const ogdf::edge e = created[pickEdge(random)];
        G.newEdge(e->source(), e->target());
    }
    for (int i = 0; i < recipe.selfLoops; ++i) {
        const ogdf::node v = nodes[pick(random)];
        G.newEdge(v, v);
    }
}

// A graph from a list of (source, target) node index pairs over n nodes.
inline std::vector<ogdf::edge> buildGraph(ogdf::Graph& G, int n,
                                          const std::vector<std::pair<int, int>>& edges) {
    std::vector<ogdf::node> nodes;
    for (int i = 0; i < n; ++i) {
        nodes.push_back(G.newNode());
    }
    std::vector<ogdf::edge> created;
    for (const auto& [s, t] : edges) {
        created.push_back(G.newEdge(nodes[s], nodes[t]));
    }
    return created;
}
