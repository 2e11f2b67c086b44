"""Runs the program over generated graphs and hand-made fixtures and checks
every drawing with the drawing checker."""

import os
import subprocess
from pathlib import Path

import pytest

from drawing_checker import check_drawing
from gml import first, parse
from graphs import chain, corpus, random_cyclic, random_dag, to_gml

BINARY = os.environ.get("GRIDWEAVER_BIN", "")
FIXTURES = Path(os.environ.get("GRIDWEAVER_SOURCE_DIR", Path(__file__).parents[2])) / "tests/fixtures"
BUILT_IN_SPACINGS = ["40", "20", "5", "20", "135"]


def draw(text, arguments):
    result = subprocess.run(
        [BINARY, *arguments], input=text, capture_output=True, text=True, timeout=120
    )
    assert result.returncode == 0, f"exit {result.returncode}: {result.stderr[-2000:]}"
    return result.stdout


def assert_sound(text, arguments):
    problems = check_drawing(text, draw(text, arguments), arguments)
    assert not problems, "\n".join(problems[:20])


def node_centres(output):
    graph = first(parse(output), "graph")
    centres = []
    for key, node in graph:
        if key == "node":
            g = first(node, "graphics")
            centres.append((first(g, "x"), first(g, "y")))
    return centres


CORPUS = corpus()
CASES = [
    pytest.param(text, runs, id=f"{name} runs {runs}")
    for name, text, size in CORPUS
    for runs in (0, 1, 5)
    if runs == 1 or size <= (60 if runs == 5 else 120)
]


@pytest.mark.parametrize("text,runs", CASES)
def test_corpus_with_built_in_spacings(text, runs):
    assert_sound(text, [str(runs), "1", "1", *BUILT_IN_SPACINGS])


SPACINGS = {
    "tight": ["10", "4", "1", "3", "20"],
    "wide": ["90", "30", "8", "25", "60"],
    "box spacing under two edge spacings": ["15", "20", "5", "20", "135"],
}
OTHER_GRAPHS = {
    "chain 30": chain(30),
    "dag 25/40": random_dag(25, 40, 6),
    "dag 60/90": random_dag(60, 90, 8),
    "cyclic 30/50": random_cyclic(30, 50, 14),
}


@pytest.mark.parametrize("spacings", SPACINGS.values(), ids=SPACINGS.keys())
@pytest.mark.parametrize("graph", OTHER_GRAPHS.values(), ids=OTHER_GRAPHS.keys())
def test_corpus_with_other_spacings(graph, spacings):
    # Node widths within boxWidth, so that the box checks apply.
    text = to_gml(graph, seed=3, box_width=int(spacings[-1]))
    assert_sound(text, ["1", "1", "1", *spacings])


EXTREME_SPACINGS = {
    "zero": ["0", "0", "0", "0", "0"],
    "negative": ["-40", "-20", "-5", "-20", "-135"],
    "huge": ["2147483647"] * 5,
    "most negative": ["-2147483648"] * 5,
}


EXTREME_GRAPHS = {
    "dag": random_dag(15, 25, 13),
    "cyclic with self-loops": (6, [(0, 1), (1, 2), (2, 0), (1, 1), (3, 3), (3, 4), (4, 5)]),
}


@pytest.mark.parametrize("spacings", EXTREME_SPACINGS.values(), ids=EXTREME_SPACINGS.keys())
@pytest.mark.parametrize("graph", EXTREME_GRAPHS.values(), ids=EXTREME_GRAPHS.keys())
def test_extreme_spacings_keep_the_drawing_whole(graph, spacings):
    assert_sound(to_gml(graph, box_width=100), ["1", "1", "1", *spacings])


FIXTURE_CENTRES = {
    "single_node.gml": [(0.0, -55.0)],
    "chain_of_two.gml": [(0.0, -115.0), (0.0, -50.0)],
}


@pytest.mark.parametrize("fixture", FIXTURE_CENTRES.keys())
def test_fixture_centres(fixture):
    text = (FIXTURES / fixture).read_text()
    arguments = ["1", "1", "1", *BUILT_IN_SPACINGS]
    output = draw(text, arguments)
    assert not check_drawing(text, output, arguments)
    assert node_centres(output) == FIXTURE_CENTRES[fixture]


@pytest.mark.parametrize(
    "fixture",
    [
        *FIXTURE_CENTRES,
        "long_label.gml",
        "group_keeps_higher_segment.gml",
        "bow_on_another_edges_port.gml",
    ],
)
def test_fixture_drawings_are_sound(fixture):
    assert_sound((FIXTURES / fixture).read_text(), ["1", "1", "1", *BUILT_IN_SPACINGS])


def test_edge_of_two_node_chain_meets_in_one_segment():
    text = (FIXTURES / "chain_of_two.gml").read_text()
    output = draw(text, ["1", "1", "1", *BUILT_IN_SPACINGS])
    edge = first(first(parse(output), "graph"), "edge")
    line = first(first(edge, "graphics"), "Line")
    ys = [first(point, "y") for key, point in line if key == "point"]
    assert ys == [-115.0, -99.999, -80.0, -80.0, -80.0, -80.0, -60.001, -50.0]
