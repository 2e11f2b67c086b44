"""Runs the program over generated graphs and hand-made fixtures and checks
every drawing with the drawing checker."""

import os
import subprocess
import sys
from pathlib import Path

import pytest

from drawing_checker import ARGUMENT_NAMES, argument_values, check_drawing
from gml import first, parse
from graphs import chain, corpus, random_cyclic, random_dag, to_gml, with_self_loops

BINARY = os.environ.get("GRIDWEAVER_BIN", "")
SOURCE = Path(os.environ.get("GRIDWEAVER_SOURCE_DIR", Path(__file__).parents[2]))
FIXTURES = SOURCE / "tests/fixtures"
BUILT_IN_SPACINGS = ["40", "20", "5", "20", "135"]

sys.path.append(str(SOURCE / "tests/golden"))
from golden import cases as golden_cases  # noqa: E402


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


def positive_argument_sets():
    """The distinct argument lists of the golden cases whose five spacings
    are all positive, in their order there."""
    sets = []
    for _, _, arguments in golden_cases():
        values = argument_values(arguments)
        if all(values[name] > 0 for name in ARGUMENT_NAMES[3:]) and arguments not in sets:
            sets.append(arguments)
    return sets


def largest_graph(arguments):
    """The node count up to which the corpus is drawn with these arguments:
    all of it, but with more than one planarizer run, whose dense graphs of
    a hundred nodes and more take seconds each under the sanitizers, only
    graphs of up to 60 nodes."""
    return 60 if argument_values(arguments)["runs"] > 1 else float("inf")


def with_and_without_loops(name, graph, seed):
    looped = with_self_loops(graph, seed)
    return [(name, graph)] + ([(f"{name} with loops", looped)] if looped != graph else [])


def corpus_cases():
    """Every corpus graph small enough, as it is and with self-loops, with
    every positive argument set of the golden cases; node widths within
    boxWidth, so that the box checks and the lines apply."""
    return [
        pytest.param(to_gml(graph, seed=seed, box_width=argument_values(arguments)["boxWidth"]),
                     arguments, id=f"{label} | {' '.join(arguments)}")
        for arguments in positive_argument_sets()
        for seed, (name, original) in enumerate(corpus())
        if original[0] <= largest_graph(arguments)
        for label, graph in with_and_without_loops(name, original, seed)
    ]


@pytest.mark.parametrize("text,arguments", corpus_cases())
def test_corpus_with_the_golden_arguments(text, arguments):
    assert_sound(text, arguments)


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
