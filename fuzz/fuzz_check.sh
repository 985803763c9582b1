#!/usr/bin/env bash
# Builds the fuzz target with clang into a folder of its own and runs it briefly over the
# seed corpus, for the test suite. Exit 0 passed, 1 failed, 77 skipped (no clang that links
# libFuzzer).
# Usage: fuzz_check.sh SOURCE_DIR BUILD_DIR CMAKE [GENERATOR [JOBS]]
# JOBS: parallel compile jobs of the build (default: LAB_JOBS, else every core).
set -euo pipefail
source_dir=$1
build_dir=$2
cmake=$3
generator=${4:-Ninja}
build_jobs=${5:-}

clangxx=$(command -v clang++ || true)
clang=$(command -v clang || true)
if [ -z "$clangxx" ] || [ -z "$clang" ]; then
  echo "skipped: no clang"
  exit 77
fi
mkdir -p "$build_dir"
probe=$build_dir/probe
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe.cpp"
if ! "$clangxx" -fsanitize=fuzzer,address,undefined "$probe.cpp" -o "$probe" 2>"$probe.log"; then
  echo "skipped: clang does not link libFuzzer here:"
  cat "$probe.log"
  exit 77
fi

# Built without debug information, which makes the build from scratch quicker; the brief
# run needs none.
CC=$clang CXX=$clangxx "$cmake" -S "$source_dir" -B "$build_dir/build" -G "$generator" -DLAB_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 >"$build_dir/configure.log" ||
  { cat "$build_dir/configure.log"; exit 1; }
if [ -z "$build_jobs" ]; then
  source "$source_dir/scripts/jobs.sh"  # LAB_JOBS limits the compile jobs
  build_jobs=$jobs
fi
"$cmake" --build "$build_dir/build" -j"$build_jobs" >"$build_dir/build.log" 2>&1 ||
  { tail -n 60 "$build_dir/build.log"; exit 1; }

# New inputs go into a folder of the run, never into the committed corpus. A fixed seed
# makes a failure repeatable.
rm -rf "$build_dir/found"
mkdir -p "$build_dir/found"
"$build_dir/build/fuzz/fuzz_experiment" -seed=1 -runs=5000 -max_total_time=300 \
  -dict="$source_dir/fuzz/experiment.dict" -artifact_prefix="$build_dir/" \
  "$build_dir/found" "$source_dir/fuzz/corpus" 2>"$build_dir/run.log" ||
  { tail -n 80 "$build_dir/run.log"; exit 1; }
grep -E "^(#[0-9]+.*(DONE|INITED)|Done)" "$build_dir/run.log" || true
