#!/usr/bin/env bash
# Configures and builds into build/ (extra arguments go to CMake's configure step).
# LAB_JOBS limits the parallel compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
# The test suite hands part of the same budget to the fuzz target's own build (tests/).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB_JOBS="$jobs" "$@" >/dev/null
cmake --build build -j"$jobs"
