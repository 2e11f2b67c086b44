#pragma once

#include <algorithm>
#include <vector>

// Depth-first search for a compaction path from pathSource to pathSink that
// never enters a gap lying wholly above the depth it has reached (the lowest
// start of the gaps on the path so far).
//
// The graph (the rectangle graph) gives each node's steps, its out-edges, in
// the order they are preferred (appendSteps(v, steps)), each of them a node or
// a stand-in for one that resolve(step) names when the step is tried (noNode
// where it leads nowhere), and startY(v) and endY(v) of every node; it may
// grow while it is searched, up to nodeBound() nodes. While a node stays on
// the path its depth and the nodes before it stay the same, so a step that it
// passed over, or that leads back onto the path, stays unusable until the node
// is left, and the next choice resumes behind it. A step taken once is never
// taken again, nor is one that was found to lead onto the path.
template <typename Graph> class CompactionPathSearch {
public:
    using Node = typename Graph::Node;

    explicit CompactionPathSearch(Graph& graph) : graph(graph) {}

    // True when path runs from pathSource to pathSink; false with an empty
    // path otherwise. A search may be run again once the graph has changed.
    bool findCompactionPath(Node pathSource, Node pathSink, std::vector<Node>& path) {
        const std::size_t bound = static_cast<std::size_t>(graph.nodeBound());
        reachedAs.reserve(bound);
        onPath.reserve(bound);
        reachedAs.assign(static_cast<std::size_t>(graph.numberOfNodes()), notReached);
        onPath.assign(static_cast<std::size_t>(graph.numberOfNodes()), 0);
        reached.clear();
        steps.clear();
        deadEdges.clear();
        depths.clear();
        path.clear();
        path.push_back(pathSource);
        depths.push_back(graph.startY(pathSource));
        while (!path.empty() && path.back() != pathSink) {
            const Node v = path.back();
            onPath[index(v)] = 1;
            if (reachedAs[index(v)] == notReached) {
                reach(v);
            }
            const double depth = depths.back();
            const Node next = takeNextStep(reachedAs[index(v)], depth);
            if (next != Graph::noNode) {
                path.push_back(next);
                if (reachedAs[index(next)] != notReached) {
                    reached[static_cast<std::size_t>(reachedAs[index(next)])].nextStep = 0;
                }
                depths.push_back(std::max(depth, graph.startY(next)));
            } else {
                onPath[index(v)] = 0;
                path.pop_back();
                depths.pop_back();
            }
        }
        return !path.empty();
    }

private:
    // A reached node: where its steps lie in steps (and their marks in
    // deadEdges), and which one it tries next.
    struct Reached {
        int firstStep;
        int stepEnd;
        int nextStep;
    };
    static constexpr int notReached = -1;

    // The node's place in the per-node vectors, which grow with the graph.
    std::size_t index(Node v) {
        const std::size_t i = static_cast<std::size_t>(v);
        if (i >= reachedAs.size()) {
            const std::size_t size = static_cast<std::size_t>(graph.numberOfNodes());
            reachedAs.resize(size, notReached);
            onPath.resize(size, 0);
        }
        return i;
    }

    void reach(Node v) {
        reachedAs[index(v)] = static_cast<int>(reached.size());
        const int first = static_cast<int>(steps.size());
        graph.appendSteps(v, steps);
        reached.push_back({first, static_cast<int>(steps.size()), 0});
        deadEdges.resize(steps.size(), 0);
    }

    // The first usable step of the reached node from its next one on, marked
    // dead, or noNode; moves the next step behind it.
    Node takeNextStep(int reachedNode, double depth) {
        Reached& state = reached[static_cast<std::size_t>(reachedNode)];
        while (state.firstStep + state.nextStep < state.stepEnd) {
            const std::size_t k = static_cast<std::size_t>(state.firstStep + state.nextStep++);
            if (deadEdges[k]) {
                continue;
            }
            const Node t = graph.resolve(steps[k]);
            if (t == Graph::noNode) {
                deadEdges[k] = 1;
                continue;
            }
            steps[k] = t;
            if (depth > graph.endY(t)) {
                continue;
            }
            if (onPath[index(t)]) {
                deadEdges[k] = 1;
                continue;
            }
            deadEdges[k] = 1;
            return t;
        }
        return Graph::noNode;
    }

    Graph& graph;
    // Kept from search to search, as their storage is.
    std::vector<int> reachedAs;
    std::vector<char> onPath;
    std::vector<Reached> reached;
    std::vector<Node> steps;
    // The dead marks: a step taken, or found to lead onto the path or
    // nowhere, is dead. One mark per step of the reached nodes, made with the
    // steps, rather than one per edge of a graph built whole.
    std::vector<char> deadEdges;
    std::vector<double> depths;
};
