#!/usr/bin/env bash
# Start-up to the first painted window: the laboratory beside a bare Qt main window of the
# same size started the same way (build/bench/startup_probe). Prints, for each, the median
# of RUNS starts of the time from main to the end of the first paint, and of the whole
# process's wall time (loading, start, first paint and exit).
# Usage: scripts/startup_time.sh [RUNS]   (QT_QPA_PLATFORM as set in the environment)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
probe=build/bench/startup_probe
[ -x "$probe" ] || { echo "build first: $probe is missing" >&2; exit 1; }
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for which in lab bare; do
  inner=(); whole=()
  "$probe" "$which" >/dev/null  # warm the file cache
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    ms=$("$probe" "$which" | awk '/first paint/ {print $3}')
    end=$(date +%s%N)
    inner+=("$ms")
    whole+=("$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.2f", (b - a) / 1e6}')")
  done
  printf '%-5s main to first paint %8s ms   whole process %8s ms   (median of %d)\n' "$which" \
    "$(printf '%s\n' "${inner[@]}" | median)" "$(printf '%s\n' "${whole[@]}" | median)" "$runs"
done
