"""A small reader for the program's GML dialect, independent of the program.

parse() turns a text into a key-value tree: a list of (key, value) pairs in
input order, where a value is an int, a float, a str or again such a list.
read_graph() builds the graph model that the program is expected to read
from such a tree: nodes in creation order with their attributes, edges in
input order.
"""

from dataclasses import dataclass, field


class GmlError(Exception):
    pass


def _is_blank(c):
    return c in " \t\n\v\f\r"


def tokenize(text):
    """Yields ('key'|'int'|'real'|'str'|'open'|'close', value) tokens."""
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        stripped = line.strip(" \t\n\v\f\r")
        if not stripped or stripped.startswith("#"):
            continue
        pos = 0
        while pos < len(line):
            c = line[pos]
            if _is_blank(c):
                pos += 1
                continue
            if c == '"':
                value, line, pos, i = _read_string(lines, line, pos + 1, i)
                yield ("str", value)
                continue
            end = pos
            while end < len(line) and not _is_blank(line[end]):
                end += 1
            token = line[pos:end]
            pos = end
            if c.isascii() and c.isalpha():
                yield ("key", token)
            elif c == "[":
                yield ("open", None)
            elif c == "]":
                yield ("close", None)
            elif c == "-" or c.isdigit():
                yield _number(token)
            else:
                raise GmlError("unknown symbol " + token)


def _number(token):
    j = 1
    while j < len(token) and token[j].isdigit():
        j += 1
    if j < len(token) and token[j] == ".":
        return ("real", float(_real_prefix(token)))
    if j == len(token):
        return ("int", int(token) if token != "-" else 0)
    raise GmlError("malformed number " + token)


def _real_prefix(token):
    """The longest prefix of token that reads as a real, as %lf would take it."""
    for end in range(len(token), 0, -1):
        try:
            float(token[:end])
            return token[:end]
        except ValueError:
            continue
    return "0"


def _read_string(lines, line, pos, next_line):
    chars = []
    while True:
        while pos < len(line):
            c = line[pos]
            if c == "\\" and pos + 1 < len(line) and line[pos + 1] in '"\\':
                chars.append(line[pos + 1])
                pos += 2
            elif c == "\\" and pos + 1 == len(line):
                pos += 1
            elif c == '"':
                return "".join(chars), line, pos + 1, next_line
            else:
                chars.append(c)
                pos += 1
        # The string goes on with the next line that is not skipped.
        while next_line < len(lines):
            candidate = lines[next_line]
            next_line += 1
            stripped = candidate.strip(" \t\n\v\f\r")
            if stripped and not stripped.startswith("#"):
                line, pos = candidate, 0
                break
        else:
            return "".join(chars), "", 0, next_line


def parse(text):
    tokens = list(tokenize(text))
    tree, pos = _parse_list(tokens, 0, top_level=True)
    return tree


def _parse_list(tokens, pos, top_level):
    pairs = []
    while True:
        if pos == len(tokens):
            if top_level:
                return pairs, pos
            raise GmlError("key expected")
        kind, value = tokens[pos]
        if kind == "close" and not top_level:
            return pairs, pos + 1
        if kind != "key":
            raise GmlError("key expected")
        key = value
        pos += 1
        if pos == len(tokens):
            raise GmlError("missing value")
        kind, value = tokens[pos]
        if kind == "open":
            value, pos = _parse_list(tokens, pos + 1, top_level=False)
        elif kind == "close":
            raise GmlError("unexpected end of list")
        elif kind == "key":
            raise GmlError("unexpected key")
        else:
            pos += 1
        pairs.append((key, value))


def first(pairs, key, kind=None):
    for k, v in pairs:
        if k == key and (kind is None or isinstance(v, kind)):
            return v
    return None


def last(pairs, key, kind):
    found = None
    for k, v in pairs:
        if k == key and isinstance(v, kind) and not (kind is int and isinstance(v, bool)):
            found = v
    return found


@dataclass
class Node:
    label: str = ""
    x: float = 0.0
    y: float = 0.0
    w: float = 0.0
    h: float = 0.0
    oval: bool = False
    fill: str = ""
    line: str = ""
    pattern: int = 1
    stipple: int = 1
    line_width: float = 1.0


@dataclass
class Edge:
    source: int
    target: int
    points: list = field(default_factory=list)
    fill: str = ""
    stipple: int = 1
    line_width: float = 1.0


@dataclass
class Graph:
    directed: bool = True
    nodes: list = field(default_factory=list)
    edges: list = field(default_factory=list)


def _clamped(value, top):
    return value if 0 <= value <= top else 0


def _node_from(pairs):
    node = Node()
    label = last(pairs, "label", str)
    if label is not None:
        node.label = label
    for key, graphics in pairs:
        if key != "graphics" or not isinstance(graphics, list):
            continue
        for k, v in graphics:
            if k in ("x", "y", "w", "h") and isinstance(v, float):
                setattr(node, k, v)
            elif k == "type" and isinstance(v, str):
                node.oval = v == "oval"
            elif k in ("fill", "line") and isinstance(v, str):
                setattr(node, k, v)
            elif k == "pattern" and isinstance(v, int):
                node.pattern = _clamped(v, 14)
            elif k == "stipple" and isinstance(v, int):
                node.stipple = _clamped(v, 5)
            elif k == "lineWidth" and isinstance(v, float):
                node.line_width = v
    return node


def _edge_graphics(edge, pairs):
    for key, graphics in pairs:
        if key != "graphics" or not isinstance(graphics, list):
            continue
        for k, v in graphics:
            if k == "Line" and isinstance(v, list):
                edge.points = [
                    (last(p, "x", float) or 0.0, last(p, "y", float) or 0.0)
                    for kk, p in v
                    if kk == "point" and isinstance(p, list)
                ]
            elif k == "fill" and isinstance(v, str):
                edge.fill = v
            elif k == "stipple" and isinstance(v, int):
                edge.stipple = _clamped(v, 5)
            elif k == "lineWidth" and isinstance(v, float):
                edge.line_width = v


def read_graph(text):
    """The graph as the dialect's reader builds it; an unreadable text gives
    an empty graph, an error inside a node or edge list keeps what came
    before."""
    graph = Graph()
    try:
        tree = parse(text)
    except GmlError:
        return graph
    pairs = first(tree, "graph")
    if not isinstance(pairs, list):
        return graph
    ids = [
        v
        for k, node_pairs in pairs
        if k == "node" and isinstance(node_pairs, list)
        for kk, v in node_pairs
        if kk == "id" and isinstance(v, int)
    ]
    low, high = (min(ids), max(ids)) if ids else (0, 0)
    index_of = {}

    def node_index(node_id, pairs_or_none):
        if node_id not in index_of:
            index_of[node_id] = len(graph.nodes)
            graph.nodes.append(None)
        if pairs_or_none is not None:
            graph.nodes[index_of[node_id]] = _node_from(pairs_or_none)
        elif graph.nodes[index_of[node_id]] is None:
            graph.nodes[index_of[node_id]] = Node(pattern=0)
        return index_of[node_id]

    for key, value in pairs:
        if key == "directed" and isinstance(value, int):
            graph.directed = value > 0
        elif key == "node" and isinstance(value, list):
            node_id = last(value, "id", int)
            if node_id is None:
                break
            node_index(node_id, value)
        elif key == "edge" and isinstance(value, list):
            source = last(value, "source", int)
            target = last(value, "target", int)
            if source is None or target is None:
                break
            if not (low <= source <= high and low <= target <= high):
                break
            edge = Edge(node_index(source, None), node_index(target, None))
            _edge_graphics(edge, value)
            graph.edges.append(edge)
    return graph
