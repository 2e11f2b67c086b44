#include "FUPSSourceSink.h"

#include <ogdf/basic/SList.h>
#include <ogdf/basic/simple_graph_alg.h>
#include <ogdf/upward/FaceSinkGraph.h>
#include <ogdf/upward/UpwardPlanarity.h>

#include <queue>
#include <vector>

namespace ogdf {

Module::ReturnType FUPSSourceSink::doCall(UpwardPlanRep& R, List<edge>& delEdges) {
    delEdges.clear();
    computeFUPS(R, delEdges);
    for (int i = 1; i < m_runs; ++i) {
        UpwardPlanRep candidate;
        candidate.setOriginalGraph(R.original());
        List<edge> candidateDelEdges;
        computeFUPS(candidate, candidateDelEdges);
        if (candidateDelEdges.size() < delEdges.size()) {
            R = candidate;
            delEdges = candidateDelEdges;
        }
    }
    return ReturnType::Feasible;
}

void FUPSSourceSink::computeFUPS(UpwardPlanRep& R, List<edge>& delEdges) {
    const Graph& G = R.original();
    node s = nullptr;
    if (!hasSingleSource(G, s)) {
        return;
    }
    GraphCopy FUPS(G);
    const bool random = m_runs != 0;
    List<edge> nonTreeEdges;
    getSpanTree(FUPS, nonTreeEdges, random);
    if (random) {
        nonTreeEdges.permute();
    }

    adjEntry extFaceHandle = nullptr;
    while (!nonTreeEdges.empty()) {
        const edge e = nonTreeEdges.popFrontRet();
        GraphCopy GC(FUPS);
        GC.newEdge(e);
        const adjEntry a = embedUpward(GC, GC.copy(s));
        if (a == nullptr) {
            delEdges.pushBack(e);
            continue;
        }
        GraphCopy M(GC);
        const edge ea = GC.original(a->theEdge());
        List<edge> missingEdges(nonTreeEdges);
        for (edge d : delEdges) {
            missingEdges.pushBack(d);
        }
        if (constructMergeGraph(M, ea->adjSource(), missingEdges)) {
            FUPS = GC;
            extFaceHandle = FUPS.copy(ea)->adjSource();
        } else {
            delEdges.pushBack(e);
        }
    }

    if (extFaceHandle == nullptr) {
        extFaceHandle = embedSpanningSubgraph(FUPS, FUPS.copy(s), delEdges);
    }
    if (extFaceHandle != nullptr) {
        R = UpwardPlanRep(FUPS, extFaceHandle);
    }
}

void FUPSSourceSink::getSpanTree(GraphCopy& C, List<edge>& delEdges, bool random) {
    if (C.numberOfNodes() == 1) {
        return;
    }
    NodeArray<bool> visited(C, false);
    EdgeArray<bool> treeEdges(C, false);
    List<node> workList;

    node s0 = nullptr;
    if (hasSingleSource(C, s0)) {
        visited[s0] = true;
        for (adjEntry adj : s0->adjEntries) {
            treeEdges[adj->theEdge()] = true;
            const node w = adj->theEdge()->target();
            for (adjEntry adjW : w->adjEntries) {
                treeEdges[adjW->theEdge()] = true;
                const node x = adjW->theEdge()->target();
                if (!visited[x]) {
                    workList.pushBack(x);
                    visited[x] = true;
                }
            }
        }
    }

    node t0 = nullptr;
    if (hasSingleSink(C, t0)) {
        for (adjEntry adj : t0->adjEntries) {
            treeEdges[adj->theEdge()] = true;
        }
    }

    for (node v : workList) {
        for (adjEntry adj : v->adjEntries) {
            if (!visited[adj->theEdge()->target()]) {
                dfs_visit(C, adj->theEdge(), visited, treeEdges, random);
            }
        }
    }

    List<edge> nonTreeEdges;
    for (edge e : C.edges) {
        if (!treeEdges[e]) {
            nonTreeEdges.pushBack(e);
        }
    }
    for (edge e : nonTreeEdges) {
        delEdges.pushBack(C.original(e));
        C.delEdge(e);
    }
}

// Depth-first search along outgoing edges, flagging the edge along which a
// node is first reached. The search runs on its own stack so that long paths
// cannot exhaust the call stack. A node is flagged visited when it is entered:
// on an acyclic graph no node is reached again while its search is open, so
// this gives the same tree as flagging it when its search ends, and on a
// graph with a cycle the search still ends.
void FUPSSourceSink::dfs_visit(const Graph& G, edge e, NodeArray<bool>& visited,
                               EdgeArray<bool>& treeEdges, bool random) {
    struct Frame {
        std::vector<edge> outEdges;
        std::size_t next;
    };
    std::vector<Frame> stack;
    const auto enter = [&](edge f) {
        treeEdges[f] = true;
        const node v = f->target();
        visited[v] = true;
        List<edge> outEdges;
        v->outEdges(outEdges);
        if (random && !outEdges.empty()) {
            outEdges.permute();
        }
        stack.push_back({std::vector<edge>(outEdges.begin(), outEdges.end()), 0});
    };

    enter(e);
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.outEdges.size()) {
            stack.pop_back();
            continue;
        }
        const edge f = top.outEdges[top.next++];
        if (!visited[f->target()]) {
            enter(f);
        }
    }
}

bool FUPSSourceSink::constructMergeGraph(GraphCopy& M, adjEntry adjOrig,
                                         const List<edge>& missingEdges) {
    CombinatorialEmbedding Gamma(M);
    const face extFace = Gamma.rightFace(M.copy(adjOrig->theEdge())->adjSource());
    Gamma.setExternalFace(extFace);

    FaceSinkGraph F(Gamma, M.copy(adjOrig->theNode()));
    SList<face> externalFaces;
    F.possibleExternalFaces(externalFaces);
    const node extFaceNode = F.faceNodeOf(extFace);
    if (extFaceNode == nullptr) {
        return false;
    }
    SList<node> augmentedNodes;
    SList<edge> augmentedEdges;
    F.stAugmentation(extFaceNode, M, augmentedNodes, augmentedEdges);

    for (edge e : missingEdges) {
        M.newEdge(M.copy(e->source()), M.copy(e->target()));
    }
    return isAcyclic(M);
}

adjEntry FUPSSourceSink::getAdjEntry(const CombinatorialEmbedding& Gamma, node v, face f) {
    for (adjEntry adj : v->adjEntries) {
        if (Gamma.rightFace(adj) == f) {
            return adj;
        }
    }
    return nullptr;
}

// Embeds GC upward when it is upward planar and returns the entry at its
// source whose right face is the first possible external face; null when GC
// is not upward planar.
adjEntry FUPSSourceSink::embedUpward(GraphCopy& GC, node source) {
    if (!UpwardPlanarity::upwardPlanarEmbed_singleSource(GC)) {
        return nullptr;
    }
    CombinatorialEmbedding Gamma(GC);
    FaceSinkGraph F(Gamma, source);
    SList<face> externalFaces;
    F.possibleExternalFaces(externalFaces);
    if (externalFaces.empty()) {
        return nullptr;
    }
    Gamma.setExternalFace(externalFaces.front());
    return getAdjEntry(Gamma, source, Gamma.externalFace());
}

// When no candidate edge was accepted the spanning subgraph still needs an
// upward embedding with the source on its external face. Should the spanning
// subgraph itself not be upward planar, it is reduced to a breadth-first
// out-tree from the source together with every edge into the sink, which
// always is; the edges so removed are reported as deleted.
adjEntry FUPSSourceSink::embedSpanningSubgraph(GraphCopy& FUPS, node source, List<edge>& delEdges) {
    const adjEntry handle = embedUpward(FUPS, source);
    if (handle != nullptr) {
        return handle;
    }
    NodeArray<bool> reached(FUPS, false);
    EdgeArray<bool> kept(FUPS, false);
    std::queue<node> queue;
    queue.push(source);
    reached[source] = true;
    while (!queue.empty()) {
        const node v = queue.front();
        queue.pop();
        for (adjEntry adj : v->adjEntries) {
            const edge e = adj->theEdge();
            if (e->source() != v) {
                continue;
            }
            if (!reached[e->target()]) {
                reached[e->target()] = true;
                kept[e] = true;
                queue.push(e->target());
            }
            if (e->target()->outdeg() == 0) {
                kept[e] = true;
            }
        }
    }
    List<edge> removed;
    for (edge e : FUPS.edges) {
        if (!kept[e]) {
            removed.pushBack(e);
        }
    }
    for (edge e : removed) {
        delEdges.pushBack(FUPS.original(e));
        FUPS.delEdge(e);
    }
    return embedUpward(FUPS, source);
}

} // namespace ogdf
