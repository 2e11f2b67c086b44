"""Negative crossing costs: the path searches take them as 1, so a drawing
under them costs about what it costs under positive costs, and with one run
(where the crossing counter, which adds the costs as given, compares no runs)
it is the same drawing.

Each input is drawn under 1 1 1 first; its CPU time and peak memory are the
measure for the drawings under negative costs. CPU time rather than wall time,
as the suite shares the machine with other tests. The two fixtures are dense
DAGs on which the searches ran away under negative costs, for a minute and
more and up to gigabytes.
"""

import os
import subprocess
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import pytest

from graphs import corpus, to_gml

BINARY = os.environ.get("GRIDWEAVER_BIN", "")
SOURCE = Path(os.environ.get("GRIDWEAVER_SOURCE_DIR", Path(__file__).parents[2]))
BUILT_IN_SPACINGS = ["40", "20", "5", "20", "135"]
POSITIVE_COSTS = ["1", "1", "1"]
NEGATIVE_COSTS = {"normal": ["1", "-1", "1"], "source sink": ["1", "1", "-1"],
                  "both": ["1", "-5", "7"]}
# Left out: their drawings under 1 1 1 take from half a second to two seconds
# each, together longer than those of all other inputs.
SLOW = {"dag 200/300 #15", "chain_2000", "tree_2000"}


def inputs():
    found = {name: to_gml(graph, seed=i) for i, (name, graph) in enumerate(corpus())}
    for path in sorted((SOURCE / "tests/golden/inputs").glob("*.gml")):
        found[path.stem] = path.read_text()
    for name in ("dense_dag_24_153", "dag_60_140"):
        found[name] = (SOURCE / "tests/fixtures" / f"{name}.gml").read_text()
    return {name: text for name, text in found.items() if name not in SLOW}


INPUTS = inputs()


ONE_RUN_NEGATIVE_COSTS = ["1", "-1", "-1"]


class Drawing:
    def __init__(self, costs, output=b"", seconds=0.0, peak_kib=0, failure=None):
        self.costs = " ".join(costs)
        self.output = output
        self.seconds = seconds
        self.peak_kib = peak_kib
        self.failure = failure


def draw(name, costs, wall_limit=120.0):
    """The drawing with its CPU time and peak resident memory (wait4's
    rusage of the child alone); the child is killed after wall_limit."""
    with tempfile.TemporaryFile() as stdin, tempfile.TemporaryFile() as stdout:
        stdin.write(INPUTS[name].encode())
        stdin.seek(0)
        child = subprocess.Popen([BINARY, *costs, *BUILT_IN_SPACINGS], stdin=stdin,
                                 stdout=stdout, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + wall_limit
        pid, status, usage = os.wait4(child.pid, os.WNOHANG)
        while pid == 0 and time.monotonic() < deadline:
            time.sleep(0.005)
            pid, status, usage = os.wait4(child.pid, os.WNOHANG)
        if pid == 0:
            child.kill()
            child.wait()
            return Drawing(costs, failure=f"still drawing after {wall_limit:.1f} s")
        child.returncode = os.waitstatus_to_exitcode(status)
        if child.returncode != 0:
            return Drawing(costs, failure=f"exit {child.returncode}")
        stdout.seek(0)
        return Drawing(costs, stdout.read(), usage.ru_utime + usage.ru_stime, usage.ru_maxrss)


def time_bound(positive):
    return 2 * positive.seconds + 0.5


@pytest.fixture(scope="module")
def drawings():
    """Every input under 1 1 1, then under each negative set, in parallel."""
    workers = min(4, len(os.sched_getaffinity(0)))
    with ThreadPoolExecutor(workers) as pool:
        positive = dict(zip(INPUTS, pool.map(lambda name: draw(name, POSITIVE_COSTS), INPUTS)))
        jobs = [(name, costs) for name in INPUTS
                for costs in (*NEGATIVE_COSTS.values(), ONE_RUN_NEGATIVE_COSTS)]
        negative = pool.map(
            lambda job: draw(*job, wall_limit=8 * time_bound(positive[job[0]]) + 5), jobs)
        found = {(name, " ".join(costs)): d for (name, costs), d in zip(jobs, negative)}
    found.update({(name, " ".join(POSITIVE_COSTS)): d for name, d in positive.items()})
    return found


def drawn(drawings, name, costs):
    drawing = drawings[(name, " ".join(costs))]
    assert drawing.failure is None, f"{name} under {drawing.costs}: {drawing.failure}"
    return drawing


@pytest.mark.parametrize("costs", NEGATIVE_COSTS.values(), ids=NEGATIVE_COSTS.keys())
@pytest.mark.parametrize("name", INPUTS)
def test_negative_costs_take_no_more_than_twice_the_time_and_memory(drawings, name, costs):
    positive = drawn(drawings, name, POSITIVE_COSTS)
    negative = drawn(drawings, name, costs)
    assert negative.seconds <= time_bound(positive), (
        f"{negative.seconds:.2f} s CPU under {negative.costs}, "
        f"{positive.seconds:.2f} s under {positive.costs}")
    assert negative.peak_kib <= 2 * positive.peak_kib, (
        f"{negative.peak_kib} KiB under {negative.costs}, "
        f"{positive.peak_kib} KiB under {positive.costs}")


@pytest.mark.parametrize("name", INPUTS)
def test_one_run_under_negative_costs_draws_as_under_positive_costs(drawings, name):
    negative = drawn(drawings, name, ONE_RUN_NEGATIVE_COSTS)
    assert negative.output == drawn(drawings, name, POSITIVE_COSTS).output
