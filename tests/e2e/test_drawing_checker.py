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


def planted(change):
    drawing = copy.deepcopy(SOUND)
    change(drawing)
    return drawing


def set_point(edge, index, point):
    def change(drawing):
        drawing["edges"][edge][2][index] = point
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


def test_sound_drawing_passes():
    assert check_drawing(INPUT, write(SOUND), ARGUMENTS) == []


@pytest.mark.parametrize("change,problem", CASES.values(), ids=CASES.keys())
def test_planted_fault_is_found(change, problem):
    problems = check_drawing(INPUT, write(planted(change)), ARGUMENTS)
    assert any(problem in p for p in problems), problems


def test_box_checks_wait_for_positive_spacings():
    overlapping = write(planted(set_node(3, x=20.0)))
    assert check_drawing(INPUT, overlapping, ["1", "1", "1", "0", "20", "5", "20", "135"]) == []


def test_unreadable_output_is_reported():
    assert check_drawing(INPUT, "graph [", ARGUMENTS) == ["output is no readable GML: key expected"]
