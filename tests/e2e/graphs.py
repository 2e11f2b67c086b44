"""Seeded generators of test graphs, written as GML in the program's dialect.

Every generator returns (node_count, edges), edges as (source, target)
pairs of node numbers; to_gml() writes such a graph with varied node sizes,
colours and shapes, drawn from the same seed.
"""

import random


def chain(n):
    return n, [(i, i + 1) for i in range(n - 1)]


def tree(n, seed):
    rng = random.Random(seed)
    return n, [(rng.randrange(i), i) for i in range(1, n)]


def random_dag(n, m, seed):
    """Edges from lower to higher rank, the ranks shuffled against the node
    numbers so that node order is no topological order."""
    rng = random.Random(seed)
    rank = list(range(n))
    rng.shuffle(rank)
    edges = []
    for _ in range(m):
        a, b = rng.sample(range(n), 2)
        edges.append((a, b) if rank[a] < rank[b] else (b, a))
    return n, edges


def random_cyclic(n, m, seed):
    rng = random.Random(seed)
    edges = [tuple(rng.sample(range(n), 2)) for _ in range(m)]
    # Close at least one cycle through the first edge.
    if edges:
        a, b = edges[0]
        edges.append((b, a))
    return n, edges


def wide_fan(k):
    """One node leading to k nodes, which all lead into one more node."""
    return k + 2, [(0, i) for i in range(1, k + 1)] + [(i, k + 1) for i in range(1, k + 1)]


def fan_out(k):
    return k + 1, [(0, i) for i in range(1, k + 1)]


def fan_in(k):
    return k + 1, [(i, 0) for i in range(1, k + 1)]


def parallel_edges(n, seed):
    """A graph without cycles in which some edges come two or three times."""
    rng = random.Random(seed)
    count, edges = random_dag(n, n, seed)
    doubled = []
    for e in edges:
        doubled.extend([e] * rng.choice((1, 1, 2, 3)))
    return count, doubled


def with_self_loops(graph, seed):
    """The graph with loops added on a source, a sink and two inner nodes
    (those it has), at places in the edge list drawn from the seed."""
    rng = random.Random(seed)
    count, edges = graph
    edges = list(edges)
    has_in = {t for _, t in edges}
    has_out = {s for s, _ in edges}
    sources = [v for v in range(count) if v not in has_in]
    sinks = [v for v in range(count) if v not in has_out]
    inner = [v for v in range(count) if v in has_in and v in has_out]
    looped = set(sources[:1] + sinks[:1] + rng.sample(inner, min(2, len(inner))))
    for v in sorted(looped):
        edges.insert(rng.randrange(len(edges) + 1), (v, v))
    return count, edges


COLOURS = ("#FFCC00", "#3366FF", "#FFFFFF", "#00AA55", "#000000")


def to_gml(graph, seed=0, box_width=135, heights=(10, 60)):
    """The graph as GML: node ids in node order, reals with a point, widths
    within box_width, every edge with a stale bend point to be replaced."""
    node_count, edges = graph
    rng = random.Random(seed)
    lines = ["Creator \"graphs.py\"", "graph [", "directed 1"]
    for v in range(node_count):
        w = float(rng.randint(5, box_width))
        h = float(rng.randint(*heights))
        shape = rng.choice(("rectangle", "oval"))
        lines += [
            "node [",
            f"id {v}",
            f'label "n{v}"',
            "graphics [",
            f"x {rng.randint(-50, 50)}.0",
            f"y {rng.randint(-50, 50)}.0",
            f"w {w}",
            f"h {h}",
            f'type "{shape}"',
            f'fill "{rng.choice(COLOURS)}"',
            f'line "{rng.choice(COLOURS)}"',
            f"pattern {rng.randint(0, 14)}",
            f"stipple {rng.randint(0, 5)}",
            f"lineWidth {rng.choice((1.0, 2.5))}",
            "]",
            "]",
        ]
    for s, t in edges:
        lines += [
            "edge [",
            f"source {s}",
            f"target {t}",
            "graphics [",
            f'fill "{rng.choice(COLOURS)}"',
            "Line [ point [ x 1.0 y 2.0 ] ]",
            "]",
            "]",
        ]
    lines.append("]")
    return "\n".join(lines) + "\n"


def corpus():
    """(name, graph) of the generated test graphs; to_gml() writes the one
    at place i of the list with seed i."""
    graphs = [
        ("empty graph", (0, [])),
        ("single node", (1, [])),
        ("isolated nodes", (4, [])),
        ("one edge", (2, [(0, 1)])),
        ("chain 30", chain(30)),
        ("chain 300", chain(300)),
        ("tree 50", tree(50, 1)),
        ("tree 300", tree(300, 2)),
        ("fan out 12", fan_out(12)),
        ("fan in 12", fan_in(12)),
        ("wide fan 25", wide_fan(25)),
        ("two-cycle", (2, [(0, 1), (1, 0)])),
        ("self-loop only", (1, [(0, 0)])),
        ("self-loops", with_self_loops(random_dag(20, 30, 3), 3)),
        ("parallel edges", parallel_edges(20, 4)),
    ]
    graphs += [(f"dag {n}/{m} #{s}", random_dag(n, m, s)) for n, m, s in
               ((10, 15, 5), (25, 40, 6), (40, 70, 7), (60, 90, 8), (120, 180, 9),
                (200, 300, 15))]
    graphs += [(f"cyclic {n}/{m} #{s}", random_cyclic(n, m, s)) for n, m, s in
               ((8, 14, 10), (20, 35, 11), (45, 70, 12), (150, 220, 16))]
    return graphs
