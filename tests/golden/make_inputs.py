#!/usr/bin/env python3
"""Writes the generated graphs of the golden corpus into inputs/ (seeded, so
a second run writes the same files). The hand-made graphs beside them are
not touched. Which arguments each graph is drawn with is listed in cases.txt."""
import random
from pathlib import Path

INPUTS = Path(__file__).resolve().parent / "inputs"


def write(name, n, edges, sizes=None):
    with open(INPUTS / f"{name}.gml", "w") as out:
        out.write("graph [\ndirected 1\n")
        for v in range(n):
            w, h = sizes(v) if sizes else (40.0, 30.0)
            out.write(f'node [ id {v} label "{v}" graphics [ w {w:.1f} h {h:.1f} ] ]\n')
        for u, v in edges:
            out.write(f"edge [ source {u} target {v} ]\n")
        out.write("]\n")


def recursive_tree(n, rng):
    return [(rng.randrange(i), i) for i in range(1, n)]


def random_dag(n, m, rng):
    edges = recursive_tree(n, rng)
    present = set(edges)
    while len(edges) < m:
        u, v = sorted(rng.sample(range(n), 2))
        if (u, v) not in present:
            present.add((u, v))
            edges.append((u, v))
    return edges


def random_digraph(n, m, rng, loops):
    """Any direction, so cycles; parallel edges and, if wanted, self-loops."""
    edges = [(i, rng.randrange(i)) if rng.random() < 0.5 else (rng.randrange(i), i)
             for i in range(1, n)]
    while len(edges) < m:
        u, v = rng.randrange(n), rng.randrange(n)
        if u != v or loops:
            edges.append((u, v))
    return edges


def layered(layers, width, density, rng):
    """Complete-looking layered graphs: many crossings on few nodes."""
    edges = []
    for layer in range(layers - 1):
        for a in range(width):
            for b in range(width):
                if rng.random() < density:
                    edges.append((layer * width + a, (layer + 1) * width + b))
    return layers * width, edges


def grid(rows, cols):
    edges = []
    for r in range(rows):
        for c in range(cols):
            v = r * cols + c
            if c + 1 < cols:
                edges.append((v, v + 1))
            if r + 1 < rows:
                edges.append((v, v + cols))
    return rows * cols, edges


def main():
    rng = random.Random(20261221)
    for n in (10, 100, 2000):
        write(f"chain_{n}", n, [(i, i + 1) for i in range(n - 1)])
    write("chain_reversed_200", 200, [(i + 1, i) for i in range(199)])
    write("cycle_50", 50, [(i, (i + 1) % 50) for i in range(50)])
    for n in (50, 200, 1000, 2000):
        write(f"tree_{n}", n, recursive_tree(n, rng))
    write("binary_tree_255", 255, [((i - 1) // 2, i) for i in range(1, 255)])
    for n in (10, 100, 500):
        write(f"fan_{n}", n, [(0, i) for i in range(1, n)])
    write("inverse_fan_100", 100, [(i, 0) for i in range(1, 100)])
    tree = recursive_tree(500, rng)
    parent = {v: u for u, v in tree}
    extra = []
    while len(extra) < 10:
        v = rng.randrange(3, 500)
        a = parent.get(parent.get(v, v), v)
        if a != v and (a, v) not in tree and (a, v) not in extra:
            extra.append((a, v))
    write("tree_short_edges_500", 500, tree + extra)
    for n, m in ((12, 20), (20, 35), (40, 60), (60, 90)):
        write(f"dag_{n}_{m}", n, random_dag(n, m, rng))
    write("dense_dag_15_40", 15, random_dag(15, 40, rng))
    for n, m in ((15, 25), (30, 45)):
        write(f"cyclic_{n}_{m}", n, random_digraph(n, m, rng, loops=False))
    write("cyclic_loops_25_40", 25, random_digraph(25, 40, rng, loops=True))
    n, edges = layered(3, 6, 0.6, rng)
    write("layered_3x6", n, edges)
    n, edges = layered(4, 5, 0.5, rng)
    write("layered_4x5", n, edges)
    write("k33", 6, [(a, b) for a in range(3) for b in range(3, 6)])
    write("k5_acyclic", 5, [(a, b) for a in range(5) for b in range(a + 1, 5)])
    write("k6_acyclic", 6, [(a, b) for a in range(6) for b in range(a + 1, 6)])
    for rows, cols in ((5, 5), (10, 10)):
        n, edges = grid(rows, cols)
        write(f"grid_{rows}x{cols}", n, edges)
    write("ladder_40", 40, [(i, i + 2) for i in range(38)] + [(i, i + 1) for i in range(0, 40, 2)])
    write("components_3", 30, [(i, i + 1) for i in range(9)] + [(10 + rng.randrange(i), 10 + i)
                                                                 for i in range(1, 10)]
          + [(20, 21), (21, 20), (22, 23)])
    write("sizes_random_30", 30, random_dag(30, 40, rng),
          sizes=lambda v: (float(10 + (v * 37) % 120), float(5 + (v * 53) % 70)))
    write("parallel_heavy_10", 10, [(i, i + 1) for i in range(9) for _ in range(3)])


if __name__ == "__main__":
    main()
