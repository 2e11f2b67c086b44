#pragma once

#include <algorithm>
#include <vector>

// Depth-first search for a compaction path from source to sink that never
// enters a gap lying wholly above the depth it has reached (the lowest start
// of the gaps on the path so far).
//
// The graph gives each node's steps in the order they are preferred:
// degree(v) and target(v, k) (noNode where the k-th step leads nowhere), and
// startY(v) and endY(v) of every node; it may grow while it is searched.
// While a node stays on the path its depth and the nodes before it stay the
// same, so a step that it passed over, or that leads back onto the path,
// stays unusable until the node is left, and the next choice resumes behind
// it. A step taken once is never taken again, nor is one that was found to
// lead onto the path.
template <typename Graph> class CompactionPathSearch {
public:
    using Node = typename Graph::Node;

    explicit CompactionPathSearch(Graph& graph) : graph(graph) {}

    // True when path runs from source to sink; false with an empty path
    // otherwise. A search may be run again once the graph has changed.
    bool find(Node source, Node sink, std::vector<Node>& path) {
        states.assign(static_cast<std::size_t>(graph.numberOfNodes()), State());
        dead.clear();
        depths.clear();
        path.clear();
        path.push_back(source);
        depths.push_back(graph.startY(source));
        while (!path.empty() && path.back() != sink) {
            const Node v = path.back();
            State& state = stateOf(v);
            state.onPath = true;
            if (state.firstDead < 0) {
                state.degree = graph.degree(v);
                state.firstDead = static_cast<int>(dead.size());
                dead.resize(dead.size() + static_cast<std::size_t>(state.degree), false);
            }
            const double depth = depths.back();
            const Node next = takeNextStep(v, depth);
            if (next != Graph::noNode) {
                path.push_back(next);
                stateOf(next).nextStep = 0;
                depths.push_back(std::max(depth, graph.startY(next)));
            } else {
                stateOf(v).onPath = false;
                path.pop_back();
                depths.pop_back();
            }
        }
        return !path.empty();
    }

private:
    struct State {
        bool onPath = false;
        int degree = 0;
        int nextStep = 0;
        // Where the node's steps' marks begin in dead, once it is reached.
        int firstDead = -1;
    };

    State& stateOf(Node v) {
        const std::size_t i = static_cast<std::size_t>(v);
        if (i >= states.size()) {
            states.resize(std::max(i + 1, static_cast<std::size_t>(graph.numberOfNodes())));
        }
        return states[i];
    }

    // The first usable step of v from its next one on, marked dead, or noNode;
    // moves the next step behind it.
    Node takeNextStep(Node v, double depth) {
        while (true) {
            State& state = stateOf(v);
            if (state.nextStep >= state.degree) {
                return Graph::noNode;
            }
            const int k = state.nextStep++;
            const std::size_t mark = static_cast<std::size_t>(state.firstDead + k);
            if (dead[mark]) {
                continue;
            }
            const Node t = graph.target(v, k);
            if (t == Graph::noNode) {
                dead[mark] = true;
                continue;
            }
            if (depth > graph.endY(t)) {
                continue;
            }
            if (stateOf(t).onPath) {
                dead[mark] = true;
                continue;
            }
            dead[mark] = true;
            return t;
        }
    }

    Graph& graph;
    // Kept from search to search, as their storage is.
    std::vector<State> states;
    std::vector<bool> dead;
    std::vector<double> depths;
};
