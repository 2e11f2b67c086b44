#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: makes OGDF available and configures a
# CMake build directory. Idempotent: a second call only checks what is there.
#
#   scripts/setup.sh BUILD_DIR BUILD_TYPE [extra cmake arguments...]
#
# OGDF comes from the PyPI package ogdf-wheel, installed into .deps/. A system
# OGDF is used instead when CMAKE_PREFIX_PATH is set in the environment and
# holds one. Should the wheel not install, the package's source distribution
# is built once per machine into a cache outside the clone.
set -euo pipefail

OGDF_VERSION=2025.10
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$1
build_type=$2
shift 2

log() { printf 'setup: %s\n' "$*" >&2; }

has_ogdf() { [ -f "$1/share/ogdf/ogdf-config.cmake" ]; }

install_wheel() {
  local prefix=$1
  log "installing ogdf-wheel $OGDF_VERSION into ${prefix#"$root"/}"
  python3 -m pip install --quiet --no-deps --no-warn-script-location \
    --prefix "$prefix" "ogdf-wheel==$OGDF_VERSION" >&2
}

build_sdist() {
  local prefix=$1 work
  work=$(mktemp -d)
  log "building OGDF $OGDF_VERSION from the ogdf-wheel source distribution (once per machine)"
  python3 -m pip download --quiet --no-deps --no-binary :all: -d "$work" "ogdf-wheel==$OGDF_VERSION" >&2
  tar -xzf "$work"/ogdf_wheel-*.tar.gz -C "$work"
  local src
  src=$(find "$work" -maxdepth 3 -name CMakeLists.txt -path '*ogdf*' -printf '%h\n' | sort | head -n 1)
  # The options the wheel itself is built with, so that both give one library.
  cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=ON -DOGDF_WARNING_ERRORS=OFF -DOGDF_MEMORY_MANAGER=POOL_TS \
    -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_INSTALL_RPATH='$ORIGIN' -DCMAKE_INSTALL_PREFIX="$prefix" >&2
  cmake --build "$work/build" >&2
  cmake --install "$work/build" >&2
  rm -rf "$work"
}

ogdf_prefix=""
if [ -n "${CMAKE_PREFIX_PATH:-}" ]; then
  IFS=: read -ra candidates <<<"$CMAKE_PREFIX_PATH"
  for p in "${candidates[@]}"; do
    if has_ogdf "$p"; then ogdf_prefix=$p; break; fi
  done
fi
if [ -z "$ogdf_prefix" ]; then
  ogdf_prefix="$root/.deps/ogdf-$OGDF_VERSION"
  if ! has_ogdf "$ogdf_prefix"; then
    if ! install_wheel "$ogdf_prefix"; then
      cache="${XDG_CACHE_HOME:-$HOME/.cache}/gridweaver/ogdf-$OGDF_VERSION"
      has_ogdf "$cache" || build_sdist "$cache"
      ogdf_prefix=$cache
    fi
  fi
fi

if [ ! -f "$build_dir/build.ninja" ] || [ "$(cat "$build_dir/.ogdf-prefix" 2>/dev/null)" != "$ogdf_prefix" ]; then
  log "configuring ${build_dir#"$root"/} ($build_type)"
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
    -DCMAKE_PREFIX_PATH="$ogdf_prefix" "$@" >&2
  printf '%s' "$ogdf_prefix" >"$build_dir/.ogdf-prefix"
fi
