#!/usr/bin/env bash
# Configures and builds into build/ (extra arguments go to CMake's configure step).
# LAB_JOBS limits the parallel compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$jobs"
