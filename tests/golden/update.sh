#!/usr/bin/env bash
# Records the golden drawings: builds the program (Release, build/) and writes
# the output of every case of tests/golden/cases.txt to tests/golden/expected/.
# Run it on purpose, after a change to what is drawn, and commit the new
# drawings in a commit of their own.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/setup.sh" "$root/build" Release
cmake --build "$root/build" --target gridweaver -- --quiet
exec python3 "$root/tests/golden/golden.py" record --binary "$root/build/gridweaver"
