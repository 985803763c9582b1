#!/usr/bin/env bash
# Configures and builds into build/: every target (the program, the tests, the benchmarks),
# or only the targets named with --target NAME and what they link. Other arguments go to
# CMake's configure step. LAB_JOBS limits the parallel compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
targets=()
configure=()
while [ $# -gt 0 ]; do
  if [ "$1" = --target ]; then
    [ $# -ge 2 ] || { echo "--target needs the name of a target" >&2; exit 2; }
    targets+=(--target "$2")
    shift 2
  else
    configure+=("$1")
    shift
  fi
done
# The test suite hands part of the same budget to the fuzz target's own build (tests/).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB_JOBS="$jobs" "${configure[@]}" >/dev/null
cmake --build build -j"$jobs" "${targets[@]}"
