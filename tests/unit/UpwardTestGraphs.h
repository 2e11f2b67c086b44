#pragma once

// Small hand-drawn and generated graphs for the tests of the planarization
// modules.

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphCopy.h>
#include <ogdf/upward/UpwardPlanRep.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace upwardtest {

// A graph given by named nodes at points of a drawing (y grows downward) and
// edges "u-v" (further edges between the same nodes "u-v#2" and so on). Every adjacency list is
// sorted by angle, so that the drawing fixes the embedding; edges between the same nodes leave
// their source in the order given and enter their target in the reverse order, side by side.
struct DrawnGraph {
    struct Point {
        std::string name;
        double x;
        double y;
    };

    ogdf::Graph G;
    std::map<std::string, ogdf::node> node;
    std::map<std::string, ogdf::edge> edge;

    DrawnGraph(const std::vector<Point>& points, const std::vector<std::string>& edges) {
        std::map<ogdf::node, std::pair<double, double>> at;
        for (const Point& p : points) {
            node[p.name] = G.newNode();
            at[node[p.name]] = {p.x, p.y};
        }
        for (const std::string& e : edges) {
            const auto dash = e.find('-');
            const auto suffix = e.find('#');
            const std::string target =
                e.substr(dash + 1, suffix == std::string::npos ? suffix : suffix - dash - 1);
            edge[e] = G.newEdge(node.at(e.substr(0, dash)), node.at(target));
        }
        for (ogdf::node v : G.nodes) {
            std::vector<std::tuple<double, int, ogdf::adjEntry>> order;
            for (ogdf::adjEntry adj : v->adjEntries) {
                const auto [x, y] = at[adj->twinNode()];
                const int index = adj->theEdge()->index();
                order.push_back({std::atan2(y - at[v].second, x - at[v].first),
                                 adj->isSource() ? index : -index, adj});
            }
            std::sort(order.begin(), order.end());
            ogdf::List<ogdf::adjEntry> sorted;
            for (const auto& entry : order) {
                sorted.pushBack(std::get<2>(entry));
            }
            G.sort(v, sorted);
        }
    }

    ogdf::edge operator[](const std::string& name) const { return edge.at(name); }
};

// The augmented representation of the drawn graph without the given edges, in
// the drawing's embedding; the external face is the one at the given source,
// which must have a single edge.
inline std::unique_ptr<ogdf::UpwardPlanRep> representation(const DrawnGraph& drawn,
                                                           const std::vector<std::string>& leftOut,
                                                           const std::string& source) {
    ogdf::GraphCopy GC(drawn.G);
    for (const std::string& e : leftOut) {
        GC.delEdge(GC.copy(drawn[e]));
    }
    auto R = std::make_unique<ogdf::UpwardPlanRep>(GC, GC.copy(drawn.node.at(source))->firstAdj());
    R->augment();
    return R;
}

// A random acyclic graph on n nodes: each pair i < j is an edge i -> j with
// the given probability.
inline void randomDag(ogdf::Graph& G, int n, double probability, unsigned seed) {
    std::mt19937 generator(seed);
    std::bernoulli_distribution draw(probability);
    std::vector<ogdf::node> nodes;
    for (int i = 0; i < n; ++i) {
        nodes.push_back(G.newNode());
    }
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (draw(generator)) {
                G.newEdge(nodes[i], nodes[j]);
            }
        }
    }
}

// Adds a second edge beside every k-th edge.
inline void doubleEveryKthEdge(ogdf::Graph& G, int k) {
    std::vector<ogdf::edge> edges;
    for (ogdf::edge e : G.edges) {
        edges.push_back(e);
    }
    for (std::size_t i = 0; i < edges.size(); i += k) {
        G.newEdge(edges[i]->source(), edges[i]->target());
    }
}

// K(m, n) with every edge a_i -> b_j subdivided once.
inline void subdividedCompleteBipartite(ogdf::Graph& G, int m, int n) {
    std::vector<ogdf::node> a;
    std::vector<ogdf::node> b;
    for (int i = 0; i < m; ++i) {
        a.push_back(G.newNode());
    }
    for (int j = 0; j < n; ++j) {
        b.push_back(G.newNode());
    }
    for (ogdf::node u : a) {
        for (ogdf::node w : b) {
            const ogdf::node middle = G.newNode();
            G.newEdge(u, middle);
            G.newEdge(middle, w);
        }
    }
}

// Adds a source with an edge to every node without incoming edges and a sink
// with an edge from every node without outgoing edges.
inline void addSourceAndSink(ogdf::Graph& G) {
    std::vector<ogdf::node> sources;
    std::vector<ogdf::node> sinks;
    for (ogdf::node v : G.nodes) {
        if (v->indeg() == 0) {
            sources.push_back(v);
        }
        if (v->outdeg() == 0) {
            sinks.push_back(v);
        }
    }
    const ogdf::node s = G.newNode();
    const ogdf::node t = G.newNode();
    for (ogdf::node v : sources) {
        G.newEdge(s, v);
    }
    for (ogdf::node v : sinks) {
        G.newEdge(v, t);
    }
}

} // namespace upwardtest
