"""The drawing checker on hand-written drawings: a sound one passes, and
each fault planted in it is found."""

import copy

import pytest

from drawing_checker import check_drawing

ARGUMENTS = ["1", "1", "1", "40", "20", "5", "20", "135"]

INPUT = """graph [
directed 1
node [ id 0 label "a" graphics [ w 40.0 h 30.0 fill "#FF0000" ] ]
node [ id 1 label "b" graphics [ w 40.0 h 20.0 ] ]
node [ id 2 label "c" graphics [ w 40.0 h 10.0 type "oval" ] ]
node [ id 3 label "d" graphics [ w 40.0 h 10.0 ] ]
edge [ source 0 target 1 ]
edge [ source 2 target 2 ]
]
"""

SOUND = {
    "nodes": [
        {"label": "a", "x": 0.0, "y": -115.0, "w": 40.0, "h": 30.0, "fill": "#FF0000", "type": "rectangle"},
        {"label": "b", "x": 0.0, "y": -50.0, "w": 40.0, "h": 20.0, "fill": "", "type": "rectangle"},
        {"label": "c", "x": 175.0, "y": -50.0, "w": 40.0, "h": 10.0, "fill": "", "type": "oval"},
        {"label": "d", "x": 350.0, "y": -50.0, "w": 40.0, "h": 10.0, "fill": "", "type": "rectangle"},
    ],
    "edges": [
        (0, 1, [(0, -115), (0, -99.999), (0, -80), (0, -80), (0, -80), (5, -80), (5, -60.001), (0, -50)]),
        (2, 2, [(175, -50), (175, -44.999), (175, -35), (205, -35), (205, -65), (175, -65),
                (175, -55.001), (175, -50)]),
    ],
}


def real(value):
    return "%#.10g" % value


def write(drawing):
    """The drawing in the form the program writes."""
    lines = ['Creator "ogdf::GraphAttributes::writeGML"', "graph [", "directed 1"]
    for i, n in enumerate(drawing["nodes"]):
        lines += ["node [", f"id {i}", f'label "{n["label"]}"', "graphics ["]
        lines += [f"{k} {real(n[k])}" for k in ("x", "y", "w", "h")]
        lines += [f'fill "{n["fill"]}"', 'line ""', 'pattern "1"', "stipple 1",
                  f"lineWidth {real(1.0)}", f'type "{n["type"]}"', "width 1.0", "]", "]"]
    for s, t, points in drawing["edges"]:
        lines += ["edge [", f"source {s}", f"target {t}", "graphics [", 'type "line"',
                  'arrow "last"', "stipple 1", f"lineWidth {real(1.0)}", "Line ["]
        lines += [f"point [ x {real(x)} y {real(y)} ]" for x, y in points]
        lines += ["]", "]", "]"]
    lines.append("]")
    return "\n".join(lines) + "\n"


def planted(change, sound=SOUND):
    drawing = copy.deepcopy(sound)
    change(drawing)
    return drawing


def set_point(edge, index, point):
    def change(drawing):
        drawing["edges"][edge][2][index] = point
    return change


def set_points(edge, first_index, *points):
    def change(drawing):
        drawing["edges"][edge][2][first_index:first_index + len(points)] = points
    return change


def set_route(edge, points):
    def change(drawing):
        source, target, _ = drawing["edges"][edge]
        drawing["edges"][edge] = (source, target, points)
    return change


def set_node(index, **values):
    def change(drawing):
        drawing["nodes"][index].update(values)
    return change


def upward_step(drawing):
    points = drawing["edges"][0][2]
    points[2] = points[3] = (0, -105)


def upward_straight_line(drawing):
    drawing["nodes"][1]["y"] = -150.0
    drawing["edges"][0] = (0, 1, [(0, -115), (0, -99.999)] + [(0, -130)] * 4 + [(0, -140), (0, -150)])


def drop_point(drawing):
    del drawing["edges"][0][2][3]


def drop_node(drawing):
    del drawing["nodes"][3]


CASES = {
    "missing node": (drop_node, "3 nodes written, 4 read"),
    "changed label": (set_node(0, label="x"), "node 0: label"),
    "lost fill": (set_node(0, fill=""), "node 0: fill"),
    "changed shape": (set_node(2, type="rectangle"), "node 2: type"),
    "five bends": (drop_point, "edge 0 has 7 points"),
    "no bends": (set_route(0, [(0, -115), (0, -50)]), "edge 0 has 2 points"),
    "start away from the centre": (set_point(0, 0, (10, -115)), "does not start at its source"),
    "diagonal step": (set_point(0, 3, (7, -70)), "edge 0: step"),
    "upward step": (upward_step, "edge 0 does not run downward"),
    "upward straight line": (upward_straight_line, "edge 0 does not run downward"),
    "overlapping boxes": (set_node(3, x=20.0), "boxes of nodes 1 and 3 overlap"),
    "edge through a box": (set_node(3, x=0.0, y=-80.0), "edge 0 runs through the box of node 3"),
    "self-loop leaves the side": (set_point(1, 1, (195, -50)), "self-loop 1 does not leave"),
    "self-loop comes in from below": (set_point(1, 6, (175, -40)), "self-loop 1 does not enter"),
    "self-loop diagonal": (set_point(1, 3, (205, -30)), "self-loop 1: step"),
}


# A cyclic graph for the rule that no two edges run on one line: s leads to
# t, u and w, and the edge from u to s, turned back, leaves s as drawn; u, w
# and s lead into t, w also into r; t carries two self-loops. Columns lie at
# x = 0, 175 and 350; every edge lies on lines of its own.
LINES_INPUT = """graph [
directed 1
node [ id 0 label "s" graphics [ w 40.0 h 20.0 ] ]
node [ id 1 label "u" graphics [ w 40.0 h 20.0 ] ]
node [ id 2 label "w" graphics [ w 40.0 h 20.0 ] ]
node [ id 3 label "t" graphics [ w 40.0 h 20.0 ] ]
node [ id 4 label "r" graphics [ w 40.0 h 20.0 ] ]
edge [ source 0 target 3 ]
edge [ source 0 target 1 ]
edge [ source 1 target 0 ]
edge [ source 0 target 2 ]
edge [ source 1 target 3 ]
edge [ source 2 target 3 ]
edge [ source 2 target 4 ]
edge [ source 3 target 3 ]
edge [ source 3 target 3 ]
]
"""


def node(label, x, y):
    return {"label": label, "x": x, "y": y, "w": 40.0, "h": 20.0, "fill": "", "type": "rectangle"}


LINES = {
    "nodes": [node("s", 0.0, -250.0), node("u", 175.0, -150.0), node("w", 350.0, -150.0),
              node("t", 0.0, -50.0), node("r", 175.0, -50.0)],
    "edges": [
        (0, 3, [(0, -250), (0, -239.999), (0, -220), (0, -220), (0, -80), (0, -80),
                (0, -60.001), (0, -50)]),
        (0, 1, [(0, -250), (5, -239.999), (5, -215), (175, -215), (175, -180), (175, -180),
                (175, -160.001), (175, -150)]),
        # Drawn from s down to u, written from u.
        (1, 0, [(175, -150), (180, -160.001), (180, -180), (180, -180), (180, -210), (10, -210),
                (10, -239.999), (0, -250)]),
        (0, 2, [(0, -250), (15, -239.999), (15, -220), (350, -220), (350, -180), (350, -180),
                (350, -160.001), (350, -150)]),
        (1, 3, [(175, -150), (175, -139.999), (175, -120), (175, -120), (175, -80), (5, -80),
                (5, -60.001), (0, -50)]),
        (2, 3, [(350, -150), (350, -139.999), (350, -120), (350, -120), (350, -90), (10, -90),
                (10, -60.001), (0, -50)]),
        (2, 4, [(350, -150), (345, -139.999), (345, -70), (175, -70), (175, -70), (175, -70),
                (175, -60.001), (175, -50)]),
        (3, 3, [(0, -50), (-10, -50), (-10, -30), (-30, -30), (-30, -70), (-10, -70), (-10, -50),
                (0, -50)]),
        (3, 3, [(0, -50), (15, -50), (15, -30), (30, -30), (30, -70), (15, -70), (15, -50),
                (0, -50)]),
    ],
}


def w_to_r_at(y, port):
    return set_route(6, [(350, -150), (345, -139.999), (345, y), (port, y), (port, y), (port, y),
                         (port, -60.001), (175, -50)])


LINE_FAULTS = {
    "loop leg on a port leg": (
        set_points(7, 4, (-30, -70), (0, -70), (0, -50)),
        "edges 0 and 7 run on one line at x = 0.0 from y -70.0 to -60.001"),
    "loop leg on a loop leg": (
        set_points(8, 1, (-10, -50), (-10, -30)),
        "edges 7 and 8 run on one line at x = -10.0 from y -40.0 to -30.0"),
    "two edges into one node on one line": (
        set_points(5, 4, (350, -80), (10, -80)),
        "edges 4 and 5 run on one line at y = -80.0 from x 10.0 to 175.0"),
    "middle segment on another node's port leg": (
        set_points(5, 3, (175, -120), (175, -90)),
        "edges 4 and 5 run on one line at x = 175.0 from y -120.0 to -90.0"),
    "horizontal segments of two sources": (
        w_to_r_at(-80, 170),
        "edges 4 and 6 run on one line at y = -80.0 from x 170.0 to 175.0"),
}

LINES_ALLOWED = {
    "bundle on one line": set_points(1, 2, (5, -220), (175, -220)),
    "reversed edge in the bundle of the node it leaves": set_points(
        2, 4, (180, -215), (10, -215)),
    "segments touching at a point": w_to_r_at(-80, 175),
    "loop inside its box along another loop": set_route(
        8, [(0, -50), (-10, -50), (-10, -45), (15, -45), (15, -30), (30, -30), (30, -70),
            (15, -70), (15, -50), (0, -50)]),
}


@pytest.mark.parametrize(
    "text,sound", [(INPUT, SOUND), (LINES_INPUT, LINES)], ids=["boxes", "lines"])
def test_sound_drawing_passes(text, sound):
    assert check_drawing(text, write(sound), ARGUMENTS) == []


@pytest.mark.parametrize("change,problem", CASES.values(), ids=CASES.keys())
def test_planted_fault_is_found(change, problem):
    problems = check_drawing(INPUT, write(planted(change)), ARGUMENTS)
    assert any(problem in p for p in problems), problems


@pytest.mark.parametrize("change,problem", LINE_FAULTS.values(), ids=LINE_FAULTS.keys())
def test_edges_on_one_line_are_found(change, problem):
    problems = check_drawing(LINES_INPUT, write(planted(change, LINES)), ARGUMENTS)
    assert problems == [problem]


@pytest.mark.parametrize("change", LINES_ALLOWED.values(), ids=LINES_ALLOWED.keys())
def test_shared_lines_that_are_allowed_pass(change):
    assert check_drawing(LINES_INPUT, write(planted(change, LINES)), ARGUMENTS) == []


def test_loops_at_a_box_without_width_may_leave_along_its_edges():
    # Such a box has no border beside its ports: both loops of t leave and
    # enter it at its centre, on each other and on the edge from s.
    text = LINES_INPUT.replace('"t" graphics [ w 40.0', '"t" graphics [ w 0.0')
    drawing = planted(set_node(3, w=0.0), LINES)
    for loop, (x, y) in ((7, (20, 15)), (8, (30, 20))):
        drawing = planted(set_route(loop, [(0, -50), (0, -50 + y), (x, -50 + y), (x, -50 - y),
                                           (0, -50 - y), (0, -50)]), drawing)
    assert check_drawing(text, write(drawing), ARGUMENTS) == []
    with_width = planted(set_node(3, w=40.0), drawing)
    assert check_drawing(LINES_INPUT, write(with_width), ARGUMENTS) == [
        "edges 0 and 8 run on one line at x = 0.0 from y -70.0 to -60.001",
        "edges 7 and 8 run on one line at x = 0.0 from y -65.0 to -60.0",
        "edges 7 and 8 run on one line at x = 0.0 from y -40.0 to -35.0",
    ]


def test_lines_wait_for_ports_within_half_a_pitch():
    # The port of the edge from s to w lies 90 from the centre of s, beyond
    # half the pitch of 175.
    beyond = planted(set_points(3, 1, (90, -239.999), (90, -220)), LINES)
    on_one_line = write(planted(set_points(5, 4, (350, -80), (10, -80)), beyond))
    assert check_drawing(LINES_INPUT, on_one_line, ARGUMENTS) == []


def test_box_checks_wait_for_positive_spacings():
    overlapping = write(planted(set_node(3, x=20.0)))
    assert check_drawing(INPUT, overlapping, ["1", "1", "1", "0", "20", "5", "20", "135"]) == []


def test_unreadable_output_is_reported():
    assert check_drawing(INPUT, "graph [", ARGUMENTS) == ["output is no readable GML: key expected"]
