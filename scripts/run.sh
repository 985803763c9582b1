#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests or benchmarks) and starts the
# laboratory (under a virtual X server when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh --target circuitlab
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display is set: the laboratory runs inside a virtual X server (xvfb-run), where" \
       "nothing is seen on screen; stop it with Ctrl+C."
  # Without a desktop session there is no runtime folder either: the toolkit wants one of
  # the user's own (mode 700), removed again when the program ends.
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/circuitlab-runtime.XXXXXX")
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  fi
  status=0
  xvfb-run -a -s "-screen 0 1280x800x24" build/circuitlab || status=$?
  exit "$status"
fi
exec build/circuitlab
