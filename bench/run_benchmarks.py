#!/usr/bin/env python3
"""Benchmarks of gridweaver on generated graphs of growing size.

For every graph it draws the graph with the timing build (build/bench/
gridweaver_timing, which prints one elapsed-time line per stage) and, beside
it, with OGDF's own UpwardPlanarizationLayout (build/bench/ogdf_peer), both as
separate processes on the same GML file, and prints a markdown table: the wall
time of every stage, the total, the peak memory, the peer's time and memory
and the ratio of the two whole-process wall times; then the fitted growth
exponent of every stage per family. Both programs run with runs 1, costs 1
and 1 and the built-in spacings. A run longer than the time limit is cut off.
Graphs that both programs draw within a second are drawn several times, the
two programs taking turns, and every figure is the median of those runs, so
that start-up noise does not decide the ratio of small graphs.

    bench/run_benchmarks.py [--quick] [--families dag,tree,...] [--output FILE]

The stage timer counts processor ticks at an assumed fixed rate; its units
are turned into seconds with the rate measured by build/bench/stopwatch_rate.
"""
import argparse
import datetime
import math
import os
import platform
import random
import re
import resource
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build"
ARGUMENTS = ["1", "1", "1", "40", "20", "5", "20", "135"]
STAGES = ["preprocessing", "topology", "shape", "metrics", "postprocessing"]
QUICK_SECONDS = 1.0
TIMING_LINE = re.compile(r"^Elapsed time for (\w+):\t+(\d+)$")


# ---------------------------------------------------------------- generators
# Every generator returns (node count, edge list) of a connected graph; the
# seed is part of the family's name in the table.

def recursive_tree(n, rng):
    """Random recursive tree: the parent of node i is uniform in 0 .. i-1."""
    return [(rng.randrange(i), i) for i in range(1, n)]


def random_dag(n, seed):
    """A random recursive tree plus random forward edges up to m = 1.5 n."""
    rng = random.Random(seed)
    edges = recursive_tree(n, rng)
    present = set(edges)
    while len(edges) < (3 * n) // 2:
        u, v = sorted(rng.sample(range(n), 2))
        if (u, v) not in present:
            present.add((u, v))
            edges.append((u, v))
    return n, edges


def tree(n, seed):
    return n, recursive_tree(n, random.Random(seed))


def tree_with_short_edges(n, seed):
    """A random recursive tree plus 2 % extra edges, each from a node's
    grandparent or great-grandparent to the node."""
    rng = random.Random(seed)
    edges = recursive_tree(n, rng)
    parent = {v: u for u, v in edges}
    present = set(edges)
    wanted = len(edges) + max(1, n // 50)
    while len(edges) < wanted:
        v = rng.randrange(1, n)
        a = v
        for _ in range(rng.choice((2, 3))):
            a = parent.get(a, a)
        if a != v and (a, v) not in present:
            present.add((a, v))
            edges.append((a, v))
    return n, edges


def chain(n, seed):
    return n, [(i, i + 1) for i in range(n - 1)]


def fan(n, seed):
    return n, [(0, i) for i in range(1, n)]


FAMILIES = {
    "dag": ("random DAG, recursive tree + forward edges, m = 1.5 n, seed {seed}",
            random_dag, [50, 100, 200, 400, 800], [50, 100]),
    "tree": ("random recursive tree, seed {seed}", tree, [1000, 3000, 10000], [1000]),
    "tree2": ("random recursive tree + 2 % edges from grand- or great-grandparent, seed {seed}",
              tree_with_short_edges, [1000, 3000, 10000], [1000]),
    "chain": ("chain", chain, [1000, 3000, 10000], [1000]),
    "fan": ("fan: one source, n - 1 sinks", fan, [250, 500, 1000, 2000], [250]),
}


def write_gml(path, n, edges):
    with open(path, "w") as out:
        out.write("graph [\ndirected 1\n")
        for v in range(n):
            out.write(f'node [ id {v} label "{v}" graphics [ w 40.0 h 30.0 ] ]\n')
        for u, v in edges:
            out.write(f"edge [ source {u} target {v} ]\n")
        out.write("]\n")


# ------------------------------------------------------------------- running

class Run:
    def __init__(self, wall=None, peak_mib=None, stdout="", status=None, cut_off=False):
        self.wall = wall
        self.peak_mib = peak_mib
        self.stdout = stdout
        self.status = status
        self.cut_off = cut_off


def run(command, gml_path, limit, memory_gib, keep_stdout):
    """Runs one process on the GML file, its address space bounded; wall time,
    peak memory (from the process's own resource usage) and, if wanted, its
    standard output."""
    memory = int(memory_gib * 1024 ** 3)

    def bound_memory():
        resource.setrlimit(resource.RLIMIT_AS, (memory, memory))

    with open(gml_path) as stdin, tempfile.TemporaryFile() as stdout:
        start = time.perf_counter()
        process = subprocess.Popen(command, stdin=stdin,
                                   stdout=stdout if keep_stdout else subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True,
                                   preexec_fn=bound_memory)
        deadline = start + limit
        while True:
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid:
                break
            if time.perf_counter() > deadline:
                os.killpg(process.pid, signal.SIGKILL)
                os.wait4(process.pid, 0)
                return Run(cut_off=True)
            time.sleep(0.005)
        wall = time.perf_counter() - start
        process.returncode = os.waitstatus_to_exitcode(status)
        text = ""
        if keep_stdout:
            stdout.seek(0)
            text = stdout.read().decode(errors="replace")
        return Run(wall, usage.ru_maxrss / 1024.0, text, process.returncode)


def median_run(runs):
    """The run of median wall time; a failed or cut-off run stands for all."""
    for candidate in runs:
        if candidate.cut_off or candidate.status != 0:
            return candidate
    return sorted(runs, key=lambda r: r.wall)[len(runs) // 2]


def is_quick(candidate):
    return not candidate.cut_off and candidate.status == 0 and candidate.wall < QUICK_SECONDS


def draw_both(path, limit, memory_gib, repeats):
    """Draws the graph with both programs, taking turns; repeated while both
    are quick."""
    ours, peer = [], []
    while True:
        ours.append(run([str(BUILD / "bench" / "gridweaver_timing")] + ARGUMENTS, path,
                        limit, memory_gib, keep_stdout=True))
        peer.append(run([str(BUILD / "bench" / "ogdf_peer")], path, limit, memory_gib,
                        keep_stdout=False))
        if len(ours) >= repeats or not (is_quick(ours[-1]) and is_quick(peer[-1])):
            return median_run(ours), median_run(peer), len(ours)


def stage_seconds(stdout, seconds_per_unit):
    times = {}
    for line in stdout.splitlines():
        match = TIMING_LINE.match(line)
        if match:
            times[match.group(1)] = int(match.group(2)) * seconds_per_unit
        elif line.startswith("Creator"):
            break
    return times


def build():
    subprocess.run([str(ROOT / "scripts" / "setup.sh"), str(BUILD), "Release"], check=True)
    subprocess.run(["cmake", "--build", str(BUILD), "--target", "gridweaver_timing",
                    "ogdf_peer", "stopwatch_rate"], check=True, stdout=subprocess.DEVNULL)


def calibrate():
    result = subprocess.run([str(BUILD / "bench" / "stopwatch_rate")], check=True,
                            capture_output=True, text=True)
    return float(result.stdout)


# ------------------------------------------------------------------ the table

def seconds(value):
    if value is None:
        return "—"
    return f"{value:.3f}" if value < 100 else f"{value:.1f}"


def fitted_exponent(points):
    """Least-squares slope of log t over log n; None with fewer than two
    points whose time is measurable."""
    points = [(n, t) for n, t in points if t is not None and t >= 0.005]
    if len(points) < 2:
        return None
    xs = [math.log(n) for n, _ in points]
    ys = [math.log(t) for _, t in points]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    sxx = sum((x - mx) ** 2 for x in xs)
    if sxx == 0:
        return None
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sxx


def machine():
    cpu = "unknown processor"
    try:
        for line in open("/proc/cpuinfo"):
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
    except OSError:
        pass
    memory = ""
    try:
        for line in open("/proc/meminfo"):
            if line.startswith("MemTotal"):
                memory = f", {int(line.split()[1]) / 1024 / 1024:.0f} GiB memory"
    except OSError:
        pass
    commit = subprocess.run(["git", "-C", str(ROOT), "rev-parse", "--short", "HEAD"],
                            capture_output=True, text=True).stdout.strip()
    return (f"{cpu}, {os.cpu_count()} cores{memory}; {platform.system()} "
            f"{platform.release()}; commit {commit or 'unknown'}; "
            f"{datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC")


def report_row(out, family, n, m, ours, peer, seconds_per_unit, limit):
    if ours.cut_off:
        stages = {}
        total = f"cut off after {limit:.0f} s"
    elif ours.status != 0:
        stages = stage_seconds(ours.stdout, seconds_per_unit)
        total = f"failed (status {ours.status})"
    else:
        stages = stage_seconds(ours.stdout, seconds_per_unit)
        total = seconds(ours.wall)
    peer_time = (f"cut off after {limit:.0f} s" if peer.cut_off
                 else seconds(peer.wall) if peer.status == 0 else f"failed (status {peer.status})")
    ratio = ("—" if ours.wall is None or peer.wall is None or ours.status or peer.status
             else f"{ours.wall / peer.wall:.2f}")
    memory = "—" if ours.peak_mib is None else f"{ours.peak_mib:.0f}"
    peer_memory = "—" if peer.peak_mib is None else f"{peer.peak_mib:.0f}"
    cells = [family, str(n), str(m)] + [seconds(stages.get(s)) for s in STAGES] + [
        total, memory, peer_time, peer_memory, ratio]
    out.write("| " + " | ".join(cells) + " |\n")
    out.flush()
    return stages


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--quick", action="store_true", help="only the smallest sizes")
    parser.add_argument("--families", default=",".join(FAMILIES),
                        help="comma-separated, from: " + ", ".join(FAMILIES))
    parser.add_argument("--limit", type=float, default=300.0, help="seconds before a cut-off")
    parser.add_argument("--memory", type=float, default=8.0,
                        help="GiB of address space each process may take")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--output", help="also write the markdown to this file")
    parser.add_argument("--repeats", type=int, default=5,
                        help=f"runs of each program on graphs drawn within {QUICK_SECONDS:g} s")
    parser.add_argument("--no-build", action="store_true")
    args = parser.parse_args()

    if not args.no_build:
        build()
    seconds_per_unit = calibrate()
    out = Tee(args.output)
    out.write("# Benchmarks\n\n")
    out.write(f"Machine: {machine()}.\n\n")
    out.write("Arguments `" + " ".join(ARGUMENTS) + "` for gridweaver; OGDF's "
              "UpwardPlanarizationLayout (SubgraphUpwardPlanarizer with 1 run, its own "
              "modules and costs, LayerBasedUPRLayout) for the peer. Times are wall seconds "
              "(stages from the stage timer, calibrated at "
              f"{seconds_per_unit * 1000:.4f} ms per unit); memory is peak resident MiB; "
              "ratio = gridweaver's whole-process wall time / the peer's. Graphs that both "
              f"draw within {QUICK_SECONDS:g} s are drawn {args.repeats} times, taking turns, and "
              "the run of median wall time is shown. Each process may "
              f"run {args.limit:.0f} s and take {args.memory:g} GiB of address space; a "
              "process that runs out of memory ends as failed.\n\n")
    header = (["family", "n", "m"] + STAGES + ["total", "MiB", "OGDF UPL", "OGDF MiB",
                                                 "ratio"])
    out.write("| " + " | ".join(header) + " |\n")
    out.write("|" + "---|" * len(header) + "\n")

    fits = []
    with tempfile.TemporaryDirectory() as work:
        for key in args.families.split(","):
            name, generate, sizes, quick_sizes = FAMILIES[key]
            family = name.format(seed=args.seed)
            measured = []
            for n in quick_sizes if args.quick else sizes:
                nodes, edges = generate(n, args.seed)
                path = Path(work) / f"{key}-{n}.gml"
                write_gml(path, nodes, edges)
                ours, peer, _ = draw_both(path, args.limit, args.memory, max(1, args.repeats))
                stages = report_row(out, key, nodes, len(edges), ours, peer,
                                    seconds_per_unit, args.limit)
                measured.append((nodes, stages, ours.wall if ours.status == 0 else None))
                if ours.cut_off:
                    break  # larger graphs of the family would only be cut off too
            fits.append((key, family, measured))

    out.write("\nFamilies:\n\n")
    for key, family, _ in fits:
        out.write(f"- `{key}`: {family}\n")
    out.write("\nFitted growth exponents (slope of log time over log n; stages under 5 ms "
              "left out):\n\n")
    out.write("| family | " + " | ".join(STAGES) + " | total |\n")
    out.write("|" + "---|" * (len(STAGES) + 2) + "\n")
    for key, _, measured in fits:
        cells = []
        for stage in STAGES:
            exponent = fitted_exponent([(n, st.get(stage)) for n, st, _ in measured])
            cells.append("—" if exponent is None else f"{exponent:.2f}")
        total = fitted_exponent([(n, wall) for n, _, wall in measured])
        cells.append("—" if total is None else f"{total:.2f}")
        out.write(f"| {key} | " + " | ".join(cells) + " |\n")
    out.close()


class Tee:
    """Writes to standard output and, if given, to a file."""

    def __init__(self, path):
        self.file = open(path, "w") if path else None

    def write(self, text):
        sys.stdout.write(text)
        if self.file:
            self.file.write(text)

    def flush(self):
        sys.stdout.flush()
        if self.file:
            self.file.flush()

    def close(self):
        if self.file:
            self.file.close()


if __name__ == "__main__":
    main()
