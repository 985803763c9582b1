#!/usr/bin/env bash
# Installs what is missing, builds and starts the laboratory (under a virtual X server
# when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display is set: the laboratory runs inside a virtual X server (xvfb-run), where" \
       "nothing is seen on screen; stop it with Ctrl+C."
  exec xvfb-run -a -s "-screen 0 1280x800x24" build/circuitlab
fi
exec build/circuitlab
