#!/usr/bin/env python3
"""Golden drawings: every case of cases.txt (a name, an input of inputs/ and
the eight arguments) drawn by the program must give, byte for byte, the output
recorded in expected/NAME.gml.

    golden.py check --binary BUILD/gridweaver    the ctest test
    golden.py record --binary BUILD/gridweaver   what update.sh runs

check exits 77 (skipped) while no drawing is recorded at all.
"""
import argparse
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
SKIPPED = 77


def cases():
    for line in (HERE / "cases.txt").read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            name, source, *arguments = line.split()
            yield name, HERE / "inputs" / source, arguments


def draw(binary, source, arguments):
    with open(source, "rb") as stdin:
        result = subprocess.run([binary] + arguments, stdin=stdin, capture_output=True,
                                timeout=600)
    return result.returncode, result.stdout, result.stderr.decode(errors="replace")


def first_difference(expected, actual):
    expected_lines = expected.split(b"\n")
    actual_lines = actual.split(b"\n")
    for number, (a, b) in enumerate(zip(expected_lines, actual_lines), start=1):
        if a != b:
            return f"line {number}: expected {a!r}, got {b!r}"
    return (f"the output has {len(actual_lines)} lines, the recorded drawing "
            f"{len(expected_lines)}")


def check_case(binary, name, source, arguments):
    expected_path = HERE / "expected" / f"{name}.gml"
    if not expected_path.exists():
        return f"{name}: no recorded drawing"
    status, output, messages = draw(binary, source, arguments)
    if status != 0:
        return f"{name}: exit status {status}: {messages.strip()}"
    expected = expected_path.read_bytes()
    if output != expected:
        return f"{name}: differs from the recorded drawing, {first_difference(expected, output)}"
    return None


def check(binary):
    all_cases = list(cases())
    recorded = [case for case in all_cases if (HERE / "expected" / f"{case[0]}.gml").exists()]
    if not recorded:
        print("skipped: no golden drawings are recorded yet "
              "(tests/golden/update.sh records them)")
        return SKIPPED
    with ThreadPoolExecutor(max_workers=max(1, (os.cpu_count() or 2) // 2)) as pool:
        faults = [f for f in pool.map(lambda c: check_case(binary, *c), all_cases) if f]
    for fault in faults:
        print(fault)
    print(f"golden: {len(all_cases) - len(faults)} passed, {len(faults)} failed")
    return 1 if faults else 0


def record_case(binary, name, source, arguments):
    status, output, messages = draw(binary, source, arguments)
    if status != 0:
        return f"{name}: exit status {status}: {messages.strip()}"
    (HERE / "expected" / f"{name}.gml").write_bytes(output)
    return None


def record(binary):
    (HERE / "expected").mkdir(exist_ok=True)
    all_cases = list(cases())
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        faults = [f for f in pool.map(lambda c: record_case(binary, *c), all_cases) if f]
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"recorded {len(all_cases) - len(faults)} of {len(all_cases)} drawings")
    return 1 if faults else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("command", choices=["check", "record"])
    parser.add_argument("--binary", required=True)
    args = parser.parse_args()
    return check(args.binary) if args.command == "check" else record(args.binary)


if __name__ == "__main__":
    sys.exit(main())
