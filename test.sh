#!/usr/bin/env bash
# Builds everything and runs the whole test suite; the exit status is the suite's.
#   ./test.sh             Release build in build/, then short fuzz runs (build-fuzz/)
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
  # Every report aborts its process. AddressSanitizer's and LeakSanitizer's
  # reports also go to files, so that one from a program a test only runs (and
  # whose status it may not look at) still fails the suite; GCC's
  # UndefinedBehaviorSanitizer ignores log_path and reports on standard error.
  reports="$build/sanitizer-reports"
  rm -rf "$reports"
  mkdir -p "$reports"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:log_path=$reports/asan
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions="$root/tests/lsan.supp"
else
  build="$root/build"
  reports=""
  "$root/scripts/setup.sh" "$build" Release
fi
cmake --build "$build" -- --quiet
status=0
(cd "$build" && ctest --output-on-failure -j "$jobs") || status=$?

# A report of a sanitizer's own finding (a leak, a bad access, undefined
# behaviour) fails the run even when the test that ran the program did not
# look at its status. A plain crash (SEGV) is the test's to judge from the
# exit status; its report is shown all the same.
if [ -n "$reports" ] && [ -n "$(ls -A "$reports")" ]; then
  echo "test.sh: sanitizer reports:" >&2
  for report in "$reports"/*; do
    echo "--- ${report#"$root"/}" >&2
    cat "$report" >&2
    if ! grep -q "ERROR: AddressSanitizer: SEGV" "$report"; then
      status=1
    fi
  done
fi
if [ -z "$reports" ] && [ "$status" -eq 0 ]; then
  "$root/scripts/fuzz.sh" smoke || status=$?
fi
exit "$status"
