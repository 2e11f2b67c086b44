#!/usr/bin/env bash
# Builds everything and runs the whole test suite; the exit status is the suite's.
#   ./test.sh             Release build in build/
#   ./test.sh --sanitize  AddressSanitizer and UndefinedBehaviorSanitizer build in build-sanitize/
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
jobs=$(nproc)

if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  # Not a Debug build: OGDF's headers would then expect its debug library.
  "$root/scripts/setup.sh" "$build" RelWithDebInfo -DGRIDWEAVER_SANITIZE=ON \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" \
    "-DCMAKE_MAP_IMPORTED_CONFIG_RELWITHDEBINFO=Release;None"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions="$root/tests/lsan.supp"
else
  build="$root/build"
  "$root/scripts/setup.sh" "$build" Release
fi
cmake --build "$build" -- --quiet
cd "$build"
ctest --output-on-failure -j "$jobs"
