"""Checks a drawing written by the program against the graph it was given.

    python3 drawing_checker.py INPUT.gml OUTPUT.gml ARG1 ... ARG8

check_drawing() returns a list of problems (empty for a sound drawing):
- every input node and edge is in the output, in order, with its attributes;
- every edge other than a self-loop runs from its source's centre through
  six bend points to its target's centre, and between its two ports
  consecutive points share an x or a y;
- on an input without cycles (self-loops aside) every such edge runs
  downward in y, on one with cycles each runs in one direction;
- a self-loop runs orthogonally outside its node's box and, where the
  spacings are positive, leaves it through the bottom border and comes back
  through the top border;
- where all spacings and heights are positive and every node width fits
  boxWidth: no two boxes overlap, no edge segment passes through the inside
  of a box other than its own end boxes, and, where every port lies within
  half a column pitch of its node's centre, no two edges run along one
  line for a positive length (ports and legs included), except that the
  horizontal segments of edges that leave one node as drawn (a reversed
  edge leaves its target) may share a line as a bundle; a self-loop counts
  from its box's border outward and shares no stretch with any other edge
  or loop (but at a box without width, which has no border beside its
  ports).
"""

import bisect
import sys
from dataclasses import dataclass

from gml import GmlError, first, last, parse, read_graph

ARGUMENT_NAMES = (
    "runs",
    "normalCost",
    "sourceSinkCost",
    "boxBoxSpacing",
    "edgeBoxSpacing",
    "edgeEdgeSpacing",
    "largeEdgeEdgeSpacing",
    "boxWidth",
)


@dataclass
class Box:
    x: float
    y: float
    w: float
    h: float

    @property
    def left(self):
        return self.x - 0.5 * self.w

    @property
    def right(self):
        return self.x + 0.5 * self.w

    @property
    def top(self):
        return self.y - 0.5 * self.h

    @property
    def bottom(self):
        return self.y + 0.5 * self.h


def tolerance(*values):
    """Room for the rounding of reals written with ten significant digits;
    x and y values each get their own, as their sizes may differ widely."""
    return 1e-9 * max([1.0] + [abs(v) for v in values])


def close(a, b):
    return abs(a - b) <= tolerance(a, b)


def argument_values(arguments):
    """The eight arguments converted like the program converts them."""
    values = []
    for text in arguments:
        text = text.lstrip(" \t\n\v\f\r")
        sign, digits = 1, ""
        if text[:1] in "+-" and text[:1]:
            sign = -1 if text[0] == "-" else 1
            text = text[1:]
        for c in text:
            if not c.isdigit():
                break
            digits += c
        value = sign * int(digits) if digits else 0
        values.append(max(-(2**31), min(2**31 - 1, value)))
    return dict(zip(ARGUMENT_NAMES, values))


def has_cycle(graph):
    """Whether the input has a directed cycle other than a self-loop."""
    successors = [[] for _ in graph.nodes]
    indegree = [0] * len(graph.nodes)
    for e in graph.edges:
        if e.source != e.target:
            successors[e.source].append(e.target)
            indegree[e.target] += 1
    ready = [v for v, d in enumerate(indegree) if d == 0]
    seen = 0
    while ready:
        v = ready.pop()
        seen += 1
        for w in successors[v]:
            indegree[w] -= 1
            if indegree[w] == 0:
                ready.append(w)
    return seen < len(graph.nodes)


class OutputDrawing:
    """The nodes and edges of the program's output as written."""

    def __init__(self, text, problems):
        self.nodes = []
        self.edges = []
        try:
            tree = parse(text)
        except GmlError as error:
            problems.append(f"output is no readable GML: {error}")
            return
        if first(tree, "Creator") != "ogdf::GraphAttributes::writeGML":
            problems.append("output lacks the Creator line")
        graph = first(tree, "graph", list)
        if graph is None:
            problems.append("output has no graph list")
            return
        self.directed = first(graph, "directed", int)
        for key, value in graph:
            if key == "node":
                self.nodes.append(value)
            elif key == "edge":
                self.edges.append(value)


def graphics(pairs):
    return first(pairs, "graphics", list) or []


def check_nodes(expected, output, problems):
    if len(output.nodes) != len(expected.nodes):
        problems.append(f"{len(output.nodes)} nodes written, {len(expected.nodes)} read")
    boxes = []
    for index, (node, pairs) in enumerate(zip(expected.nodes, output.nodes)):
        g = graphics(pairs)
        if first(pairs, "id") != index:
            problems.append(f"node {index} is written with id {first(pairs, 'id')}")
        written = {
            "label": first(pairs, "label"),
            "w": first(g, "w"),
            "h": first(g, "h"),
            "fill": first(g, "fill"),
            "line": first(g, "line"),
            "pattern": first(g, "pattern"),
            "stipple": first(g, "stipple"),
            "lineWidth": first(g, "lineWidth"),
            "type": first(g, "type"),
        }
        wanted = {
            "label": node.label.replace("\t", "").replace("\n", "").replace("\r", ""),
            "w": node.w,
            "h": node.h,
            "fill": node.fill,
            "line": node.line,
            "pattern": str(node.pattern),
            "stipple": node.stipple,
            "lineWidth": node.line_width,
            "type": "oval" if node.oval else "rectangle",
        }
        for key, value in wanted.items():
            got = written[key]
            same = close(got, value) if isinstance(value, float) and isinstance(got, float) else got == value
            if not same:
                problems.append(f"node {index}: {key} is {got!r}, read {value!r}")
        x, y = first(g, "x"), first(g, "y")
        if not isinstance(x, float) or not isinstance(y, float):
            problems.append(f"node {index} has no position")
            x = y = 0.0
        boxes.append(Box(x, y, node.w, node.h))
    return boxes


def edge_points(pairs):
    line = first(graphics(pairs), "Line", list) or []
    return [(last(p, "x", float), last(p, "y", float)) for k, p in line if k == "point"]


def check_orthogonal(points, what, problems):
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        if not (close(x1, x2) or close(y1, y2)):
            problems.append(f"{what}: step ({x1}, {y1}) -> ({x2}, {y2}) is not orthogonal")
            return


def monotone(values, direction):
    return all(direction * (b - a) >= -tolerance(a, b) for a, b in zip(values, values[1:]))


def check_edge_route(index, points, source, target, cyclic, ordered, problems):
    what = f"edge {index}"
    if len(points) != 8:
        problems.append(f"{what} has {len(points)} points, not the two centres and six bends")
        return
    if not (close(points[0][0], source.x) and close(points[0][1], source.y)):
        problems.append(f"{what} does not start at its source's centre")
    if not (close(points[-1][0], target.x) and close(points[-1][1], target.y)):
        problems.append(f"{what} does not end at its target's centre")
    check_orthogonal(points[1:7], what, problems)
    if not ordered:
        return
    ys = [y for _, y in points]
    if all(close(x, points[0][0]) for x, _ in points):
        # A straight vertical line: only its ends show. (Its segments may lie
        # inside an end box and double back there when boxBoxSpacing is less
        # than twice edgeBoxSpacing.)
        ys = [ys[0], ys[-1]]
    if not cyclic and not monotone(ys, 1):
        problems.append(f"{what} does not run downward: y {ys}")
    elif cyclic and not (monotone(ys, 1) or monotone(ys, -1)):
        problems.append(f"{what} changes its vertical direction: y {ys}")


def check_self_loop(index, points, box, ordered, problems):
    """Outside its box the loop runs orthogonally; where the spacings are
    positive it leaves the box downward through the bottom border and comes
    back downward through the top border."""
    what = f"self-loop {index}"

    def inside(p):
        ex, ey = tolerance(box.x, p[0]), tolerance(box.y, p[1])
        return box.left - ex <= p[0] <= box.right + ex and box.top - ey <= p[1] <= box.bottom + ey

    steps = list(zip(points, points[1:]))
    for p, q in steps:
        if not (inside(p) and inside(q)) and not (close(p[0], q[0]) or close(p[1], q[1])):
            problems.append(f"{what}: step {p} -> {q} is not orthogonal")
            break
    if not ordered:
        return
    leaving = [(p, q) for p, q in steps if inside(p) and not inside(q)]
    entering = [(p, q) for p, q in steps if not inside(p) and inside(q)]
    if not leaving or not entering:
        problems.append(f"{what} never leaves its box: {points}")
        return
    p, q = leaving[0]
    if not (close(p[1], box.bottom) or (close(p[0], q[0]) and q[1] > box.bottom)):
        problems.append(f"{what} does not leave through the bottom border: {p} -> {q}")
    p, q = entering[-1]
    if not (close(q[1], box.top) or (close(p[0], q[0]) and p[1] < box.top)):
        problems.append(f"{what} does not enter through the top border: {p} -> {q}")


def interiors_overlap(a, b):
    return (
        min(a.right, b.right) - max(a.left, b.left) > tolerance(a.x, b.x)
        and min(a.bottom, b.bottom) - max(a.top, b.top) > tolerance(a.y, b.y)
    )


def crosses_interior(p, q, box):
    """Whether the segment p-q meets the open inside of the box."""
    ex, ey = tolerance(box.x, p[0], q[0]), tolerance(box.y, p[1], q[1])
    lo, hi = 0.0, 1.0
    for start, delta, low, high in (
        (p[0], q[0] - p[0], box.left + ex, box.right - ex),
        (p[1], q[1] - p[1], box.top + ey, box.bottom - ey),
    ):
        if low >= high:
            return False
        if delta == 0:
            if not low < start < high:
                return False
            continue
        t1, t2 = (low - start) / delta, (high - start) / delta
        lo, hi = max(lo, min(t1, t2)), min(hi, max(t1, t2))
    return lo < hi


class BoxIndex:
    """Boxes grouped by the x of their centres (the columns of a drawing)
    and sorted by their top borders in each group, to find those a segment
    or a box may meet."""

    def __init__(self, boxes):
        groups = {}
        for i, box in enumerate(boxes):
            groups.setdefault(box.x, []).append(i)
        self.xs = sorted(groups)
        self.columns = [sorted(groups[x], key=lambda i: boxes[i].top) for x in self.xs]
        self.tops = [[boxes[i].top for i in column] for column in self.columns]
        self.widest = max([0.0] + [b.w for b in boxes])
        self.tallest = max([0.0] + [b.h for b in boxes])

    def near(self, x_low, x_high, y_low, y_high):
        """The boxes that may meet the rectangle, and maybe a few more."""
        start = bisect.bisect_left(self.xs, x_low - 0.5 * self.widest)
        end = bisect.bisect_right(self.xs, x_high + 0.5 * self.widest)
        for column, tops in zip(self.columns[start:end], self.tops[start:end]):
            first_box = bisect.bisect_left(tops, y_low - self.tallest)
            yield from column[first_box:bisect.bisect_right(tops, y_high)]


def check_separation(boxes, routes, problems):
    index = BoxIndex(boxes)
    for i, box in enumerate(boxes):
        for j in index.near(box.left, box.right, box.top, box.bottom):
            if j > i and interiors_overlap(box, boxes[j]):
                problems.append(f"boxes of nodes {i} and {j} overlap")
    for e, (source, target, points) in routes.items():
        for p, q in zip(points, points[1:]):
            for k in index.near(min(p[0], q[0]), max(p[0], q[0]), min(p[1], q[1]), max(p[1], q[1])):
                if k not in (source, target) and crosses_interior(p, q, boxes[k]):
                    problems.append(f"edge {e} runs through the box of node {k}: {p} -> {q}")


@dataclass
class Stretch:
    """A positive-length piece of an edge on one horizontal or vertical
    line: at `line` (a y or an x) from `low` to `high`. Stretches of one
    `bundle` may share their line: those of one edge, and the horizontal
    ones of the edges that leave one node as drawn."""

    line: float
    low: float
    high: float
    edge: int
    bundle: tuple


def drawn_stretches(points, box=None):
    """The horizontal and the vertical stretches of a route, without its
    zero-length steps; with a box, only what lies outside the box."""
    horizontal, vertical = [], []
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        if close(y1, y2) and not close(x1, x2):
            pieces, target, line = [(min(x1, x2), max(x1, x2))], horizontal, y1
            if box is not None and box.top <= y1 <= box.bottom:
                pieces = outside(pieces[0], box.left, box.right)
        elif close(x1, x2) and not close(y1, y2):
            pieces, target, line = [(min(y1, y2), max(y1, y2))], vertical, x1
            if box is not None and box.left <= x1 <= box.right:
                pieces = outside(pieces[0], box.top, box.bottom)
        else:
            continue
        target.extend((line, low, high) for low, high in pieces)
    return horizontal, vertical


def outside(piece, start, end):
    low, high = piece
    return [(a, b) for a, b in ((low, min(high, start)), (max(low, end), high)) if b > a]


def lines_of(stretches):
    """The stretches grouped by their line, each group sorted by `low`."""
    stretches = sorted(stretches, key=lambda s: s.line)
    start = 0
    while start < len(stretches):
        end = start + 1
        while end < len(stretches) and close(stretches[end].line, stretches[end - 1].line):
            end += 1
        yield sorted(stretches[start:end], key=lambda s: s.low)
        start = end


def shared_stretches(stretches):
    """Pairs of stretches of different bundles that lie on one line and
    share a positive length: for every stretch that shares some with one
    starting before it, one pair, with the one of those reaching farthest.
    One sort and one sweep per line that keeps the farthest reaching stretch
    and the farthest reaching one of another bundle."""
    found = []
    for line in lines_of(stretches):
        farthest = other = None
        for s in line:
            partner = other if farthest is not None and farthest.bundle == s.bundle else farthest
            if partner is not None and (
                min(partner.high, s.high) - s.low > tolerance(partner.high, s.high, s.low)
            ):
                found.append((partner, s))
            if farthest is None or s.high > farthest.high:
                if farthest is not None and farthest.bundle != s.bundle:
                    other = farthest
                farthest = s
            elif s.bundle != farthest.bundle and (other is None or s.high > other.high):
                other = s
    return found


def ports_within_pitch(boxes, routes, pitch):
    """Whether every port lies less than half a column pitch from its node's
    centre. Ports lie edgeEdgeSpacing apart whatever the box, so with many
    edges at a node, or a spacing near the pitch, they reach the lines of
    the neighbouring columns (a known limit). A self-loop crosses its
    border within its box, which is narrower than the pitch."""
    return all(
        abs(points[1][0] - boxes[source].x) < 0.5 * pitch
        and abs(points[6][0] - boxes[target].x) < 0.5 * pitch
        for source, target, points in routes.values()
        if source != target
    )


def route_stretches(e, source, target, points, boxes):
    """The horizontal and the vertical Stretches of edge e. Each stretch is
    of the edge's own bundle, but that the horizontal ones of an edge other
    than a self-loop join the bundle of the node it leaves as drawn."""
    own = ("edge", e)
    if source == target:
        horizontal, vertical = drawn_stretches(points, boxes[source])
        shared = own
    else:
        horizontal, vertical = drawn_stretches(points[1:7])
        # The node an edge leaves as drawn: its first port lies below that
        # node's centre (a reversed edge runs from its target's bottom).
        shared = ("node", source if points[1][1] > boxes[source].y else target)
    return ([Stretch(*piece, e, shared) for piece in horizontal],
            [Stretch(*piece, e, own) for piece in vertical])


def check_no_edge_on_another(boxes, routes, problems):
    horizontals, verticals = [], []
    for e, (source, target, points) in routes.items():
        if source == target and boxes[source].w == 0.0:
            # A box without width has no border beside its ports: its loops
            # leave it along its own edges (a known limit).
            continue
        horizontal, vertical = route_stretches(e, source, target, points, boxes)
        horizontals += horizontal
        verticals += vertical
    for what, axis, stretches in (("y", "x", horizontals), ("x", "y", verticals)):
        for a, b in shared_stretches(stretches):
            first_edge, second_edge = sorted((a.edge, b.edge))
            problems.append(
                f"edges {first_edge} and {second_edge} run on one line at {what} = {a.line} "
                f"from {axis} {max(a.low, b.low)} to {min(a.high, b.high)}"
            )


def check_drawing(input_text, output_text, arguments):
    problems = []
    parameters = argument_values(arguments)
    expected = read_graph(input_text)
    output = OutputDrawing(output_text, problems)
    if problems:
        return problems
    if output.directed != (1 if expected.directed else 0):
        problems.append(f"directed is {output.directed}")
    boxes = check_nodes(expected, output, problems)
    if len(output.edges) != len(expected.edges):
        problems.append(f"{len(output.edges)} edges written, {len(expected.edges)} read")
    spacings_positive = all(
        parameters[name] > 0
        for name in ("boxBoxSpacing", "edgeBoxSpacing", "edgeEdgeSpacing", "largeEdgeEdgeSpacing")
    )
    geometric = (
        spacings_positive
        and parameters["boxWidth"] > 0
        and all(n.h > 0 and n.w <= parameters["boxWidth"] for n in expected.nodes)
    )
    cyclic = has_cycle(expected)
    routes = {}
    for index, (edge, pairs) in enumerate(zip(expected.edges, output.edges)):
        if (first(pairs, "source"), first(pairs, "target")) != (edge.source, edge.target):
            problems.append(f"edge {index} joins other nodes than read")
            continue
        g = graphics(pairs)
        for key, value in (
            ("stipple", edge.stipple),
            ("lineWidth", edge.line_width),
            ("fill", edge.fill or None),
        ):
            got = first(g, key)
            if not (close(got, value) if isinstance(value, float) else got == value):
                problems.append(f"edge {index}: {key} is {got!r}, read {value!r}")
        points = edge_points(pairs)
        if any(x is None or y is None for x, y in points):
            problems.append(f"edge {index} has a point without real coordinates")
            continue
        if edge.source == edge.target:
            check_self_loop(index, points, boxes[edge.source], spacings_positive, problems)
        else:
            check_edge_route(
                index, points, boxes[edge.source], boxes[edge.target], cyclic,
                spacings_positive, problems,
            )
        routes[index] = (edge.source, edge.target, points)
    if geometric:
        check_separation(boxes, routes, problems)
        # Routes of another form are reported above; their lines are unknown.
        drawn = {e: r for e, r in routes.items() if r[0] == r[1] or len(r[2]) == 8}
        pitch = parameters["boxWidth"] + parameters["boxBoxSpacing"]
        if ports_within_pitch(boxes, drawn, pitch):
            check_no_edge_on_another(boxes, drawn, problems)
    return problems


def main(argv):
    if len(argv) != 11:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1]) as f:
        input_text = f.read()
    with open(argv[2]) as f:
        output_text = f.read()
    problems = check_drawing(input_text, output_text, argv[3:])
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
