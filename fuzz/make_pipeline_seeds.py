#!/usr/bin/env python3
"""Writes the seed corpus of the pipeline fuzz target (fuzz/corpus/pipeline/),
or, with --show FILE, prints the arguments and the GML that an input of that
target decodes to (for an input that crashed before the target could).

Each seed is a FuzzCase in the byte form FuzzCase::decode reads: libFuzzer's
FuzzedDataProvider takes integers from the end of the data, one byte for each
range below 256, so a case is its values' offsets in reverse order.
"""
import pathlib
import sys

OUT = pathlib.Path(__file__).resolve().parent / "corpus" / "pipeline"
EXTREMES = ["INT_MIN", "INT_MIN+1", "-1000000", "1000000", "INT_MAX/2", "INT_MAX-1", "INT_MAX"]
README_SPACINGS = [40, 20, 5, 20, 135]


def encode(runs, costs, spacings, nodes, edges):
    """nodes: (width, height) pairs; a cost or spacing given as a string is
    one of the extreme values, by name."""
    values = [runs + 1]
    for value, low in [(c, -5) for c in costs] + [(s, -5) for s in spacings]:
        if isinstance(value, str):
            values += [0, EXTREMES.index(value)]
        else:
            values += [1, value - low]
    values.append(len(nodes))
    for width, height in nodes:
        values += [width, int(height * 2) + 2]
    if nodes:
        values.append(len(edges))
        for source, target in edges:
            values += [source, target]
    return bytes(reversed(values))


def boxes(count, width=40, height=30):
    return [(width, height)] * count


SEEDS = {
    "single_node": encode(1, [1, 1], README_SPACINGS, boxes(1), []),
    "empty_graph": encode(1, [1, 1], README_SPACINGS, [], []),
    "chain": encode(1, [1, 1], README_SPACINGS, boxes(6), [(i, i + 1) for i in range(5)]),
    "diamond": encode(1, [1, 1], README_SPACINGS, boxes(4), [(0, 1), (0, 2), (1, 3), (2, 3)]),
    "fan": encode(1, [1, 1], README_SPACINGS, boxes(9), [(0, i) for i in range(1, 9)]),
    "cycle_loop_parallel": encode(
        0, [1, 1], README_SPACINGS, boxes(4), [(0, 1), (1, 2), (2, 0), (2, 2), (1, 3), (1, 3)]),
    "k33": encode(5, [1, 1], README_SPACINGS, boxes(6),
                  [(a, b) for a in range(3) for b in range(3, 6)]),
    "k5_costs": encode(3, [2, 7], [10, 5, 3, 8, 60], boxes(5, 20, 10),
                       [(a, b) for a in range(5) for b in range(a + 1, 5)]),
    "zero_negative_spacings": encode(
        -1, [0, -1], [0, -5, 0, -3, 0], boxes(5, 0, 0), [(0, 1), (1, 2), (0, 2), (3, 4)]),
    "extreme_arguments": encode(
        2, ["INT_MAX", "INT_MIN"], ["INT_MAX", "INT_MAX-1", "INT_MAX/2", "INT_MIN", "INT_MAX"],
        boxes(4), [(0, 1), (1, 2), (2, 3), (3, 0), (0, 2)]),
    "wide_dag": encode(
        1, [1, 1], README_SPACINGS, [(30 + i, 10 + i) for i in range(30)],
        [(i, j) for i in range(30) for j in (i * 7 % 30, (i * 13 + 5) % 30) if i < j][:70]),
}

EXTREME_VALUES = [-2**31, -2**31 + 1, -1000000, 1000000, 2**30 - 1, 2**31 - 2, 2**31 - 1]


class Provider:
    """FuzzedDataProvider's integer reading, for ranges below 256."""

    def __init__(self, data):
        self.data = bytearray(data)

    def integer(self, low, high):
        if not self.data:
            return low
        return low + self.data.pop() % (high - low + 1)


def decode(data):
    provider = Provider(data)
    arguments = [provider.integer(-1, 5)]
    for low, high in [(-5, 100)] * 2 + [(-5, 200)] * 5:
        if provider.integer(0, 15) == 0:
            arguments.append(EXTREME_VALUES[provider.integer(0, len(EXTREME_VALUES) - 1)])
        else:
            arguments.append(provider.integer(low, high))
    n = provider.integer(0, 30)
    nodes = [(provider.integer(0, 160), provider.integer(-2, 100) / 2.0) for _ in range(n)]
    edges = []
    count = provider.integer(0, 70) if n else 0
    while len(edges) < count and provider.data:
        edges.append((provider.integer(0, n - 1), provider.integer(0, n - 1)))
    lines = ["graph [", "directed 1"]
    for v, (w, h) in enumerate(nodes):
        lines.append(f'node [ id {v} label "n{v}" graphics [ x 0.0 y 0.0 w {w:.1f} h {h:.1f} ] ]')
    lines += [f"edge [ source {s} target {t} ]" for s, t in edges] + ["]"]
    return arguments, "\n".join(lines) + "\n"


if __name__ == "__main__" and sys.argv[1:2] == ["--show"]:
    arguments, gml = decode(pathlib.Path(sys.argv[2]).read_bytes())
    print("arguments:", " ".join(map(str, arguments)))
    print(gml, end="")
elif __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for name, data in SEEDS.items():
        (OUT / name).write_bytes(data)
