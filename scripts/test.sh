#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (headless).
# LAB_JOBS limits the parallel compile and test jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
source scripts/jobs.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest -j"$jobs" --output-on-failure --timeout 300
