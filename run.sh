#!/usr/bin/env bash
# Draws one graph: GML on standard input, the drawing as GML on standard output.
#   ./run.sh RUNS NORMALCOST SOURCESINKCOST BOXBOX EDGEBOX EDGEEDGE LARGEEDGEEDGE BOXWIDTH < in.gml > out.gml
# The first call installs OGDF and builds build/gridweaver; later calls only
# rebuild what changed. Build output goes to standard error.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/scripts/setup.sh" "$root/build" Release
cmake --build "$root/build" --target gridweaver -- --quiet >&2
exec "$root/build/gridweaver" "$@"
