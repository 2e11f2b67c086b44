#!/usr/bin/env bash
# The fuzz targets of fuzz/, built with clang, libFuzzer and the sanitizers in
# build-fuzz/.
#
#   scripts/fuzz.sh smoke             the drawing checker's own test, then each
#                                     target for about a minute, then every
#                                     target's seed and regression corpus, each
#                                     input within 5 seconds (test.sh)
#   scripts/fuzz.sh run TARGET SECS   one target for SECS seconds on all cores
#                                     given in FUZZ_JOBS (default 1)
#   scripts/fuzz.sh build             only build
#
# Targets: gml (the reader and writer) and pipeline (the whole program).
# A run keeps its growing corpus in build-fuzz/corpus/TARGET and writes any
# input that breaks a target to build-fuzz/artifacts/TARGET/; such an input
# belongs in fuzz/regressions/TARGET/ for good.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-fuzz"
targets=(gml pipeline)
# The smoke run is a fixed number of executions from a fixed seed and the
# seed corpus alone, so that it tries the same inputs on every machine and a
# red run always points at a change, not at chance. About a minute each here.
smoke_targets=(gml pipeline)
declare -A smoke_runs=([gml]=300000 [pipeline]=3500)

log() { printf 'fuzz: %s\n' "$*" >&2; }

fuzzer_runtime_present() {
  compgen -G "/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null
}

install_clang() {
  if command -v clang++-14 >/dev/null && fuzzer_runtime_present; then
    return
  fi
  log "installing clang-14 and its fuzzing runtime"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang-14 libclang-rt-14-dev >&2
}

build_targets() {
  install_clang
  "$root/scripts/setup.sh" "$root/build" Release
  local prefix
  prefix=$(cat "$root/build/.ogdf-prefix")
  if [ ! -f "$build/build.ninja" ] || [ "$(cat "$build/.ogdf-prefix" 2>/dev/null)" != "$prefix" ]; then
    log "configuring build-fuzz"
    CXX=clang++-14 cmake -S "$root/fuzz" -B "$build" -G Ninja \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" \
      "-DCMAKE_MAP_IMPORTED_CONFIG_RELWITHDEBINFO=Release;None" \
      -DCMAKE_PREFIX_PATH="$prefix" >&2
    printf '%s' "$prefix" >"$build/.ogdf-prefix"
  fi
  cmake --build "$build" -- --quiet >&2
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:abort_on_error=1

# fuzz TARGET SECONDS JOBS: fuzzes, new inputs into the run's own corpus.
fuzz() {
  local target=$1 seconds=$2 jobs=$3
  local corpus="$build/corpus/$target" artifacts="$build/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts" "$build/logs"
  # With several jobs (a long run) fuzzing goes on past a finding, so that the
  # run collects every kind of finding in its artifacts.
  local parallel=()
  [ "$jobs" -le 1 ] || parallel=(-fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  "$build/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$artifacts" "${parallel[@]}" \
    "$corpus" "$root/fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1
}

# smoke_fuzz TARGET RUNS: fuzzes RUNS inputs from seed 1 into a fresh corpus.
smoke_fuzz() {
  local target=$1 runs=$2 corpus artifacts="$build/artifacts/$target/"
  corpus=$(mktemp -d)
  mkdir -p "$artifacts" "$build/logs"
  local status=0
  "$build/fuzz_$target" -seed=1 -runs="$runs" -timeout=30 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$artifacts" \
    "$corpus" "$root/fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1 || status=$?
  rm -rf "$corpus"
  return "$status"
}

# replay TARGET: runs every seed and regression input once; one that takes
# longer than replay_timeout seconds fails (each takes well under a second).
replay_timeout=5
replay() {
  local target=$1 dirs=("$root/fuzz/corpus/$target")
  mkdir -p "$build/logs" "$build/artifacts/$target"
  [ -d "$root/fuzz/regressions/$target" ] && dirs+=("$root/fuzz/regressions/$target")
  "$build/fuzz_$target" -runs=0 -timeout="$replay_timeout" \
    -artifact_prefix="$build/artifacts/$target/" "${dirs[@]}" \
    >"$build/logs/$target-replay.log" 2>&1
}

# check_checker: the pipeline's drawing checker on drawings with planted
# faults; a checker that misses faults would let the fuzzing pass unseen.
check_checker() {
  mkdir -p "$build/logs"
  "$build/fuzz_checker_test" >"$build/logs/checker.log" 2>&1
}

summary() {
  local target=$1
  grep -E '^#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb' \
    "$build/logs/$target.log" | sed "s/^/fuzz: $target: /" >&2 || true
}

smoke() {
  build_targets
  local passed=0 failed=0 pids=() target
  if check_checker; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    log "the drawing checker fails its test; its log:"
    cat "$build/logs/checker.log" >&2
  fi
  for target in "${smoke_targets[@]}"; do
    smoke_fuzz "$target" "${smoke_runs[$target]}" &
    pids+=($!)
  done
  for i in "${!smoke_targets[@]}"; do
    target=${smoke_targets[$i]}
    if wait "${pids[$i]}"; then
      passed=$((passed + 1))
      summary "$target"
    else
      failed=$((failed + 1))
      log "$target broke; its log:"
      tail -n 60 "$build/logs/$target.log" >&2
    fi
  done
  for target in "${targets[@]}"; do
    if replay "$target"; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      log "$target fails on its seed or regression corpus; its log:"
      tail -n 60 "$build/logs/$target-replay.log" >&2
    fi
  done
  echo "fuzz: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

case "${1:-}" in
  smoke) smoke ;;
  build) build_targets ;;
  run)
    build_targets
    status=0
    fuzz "$2" "$3" "${FUZZ_JOBS:-1}" || status=$?
    summary "$2"
    found=$(find "$build/artifacts/$2" -type f | wc -l)
    log "$2: $found inputs in build-fuzz/artifacts/$2/"
    [ "$found" -eq 0 ] || status=1
    exit "$status"
    ;;
  *)
    echo "usage: scripts/fuzz.sh smoke | build | run TARGET SECONDS" >&2
    exit 2
    ;;
esac
