#!/usr/bin/env bash
# Installs the Debian packages the laboratory needs, when any is missing.
# While another package manager runs (an automatic update, an install in another terminal)
# it waits for that one to finish, at most LAB_APT_WAIT seconds (default 600).
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev nettle-dev
          libjpeg62-turbo-dev libgmp-dev libgtest-dev libbenchmark-dev libeigen3-dev fonts-noto-cjk
          qt6-translations-l10n xvfb xauth openbox metacity xdotool x11-utils python3)
wait_limit=${LAB_APT_WAIT:-600}
[[ $wait_limit =~ ^[0-9]+$ ]] || { echo "LAB_APT_WAIT must be a number of seconds" >&2; exit 2; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# apt-get gives up at once when another process holds one of its locks (apt-get update does
# not even honour DPkg::Lock::Timeout), and the lock holder cannot be asked for from here in
# every sandbox, so the command itself is tried again until the lock is free.
apt_get() {
  local start=$SECONDS announced=0 next_report=$((SECONDS + 60))
  while true; do
    if DEBIAN_FRONTEND=noninteractive $sudo apt-get "$@" 2>"$errors"; then
      cat "$errors" >&2
      return 0
    fi
    if ! grep -qE 'Could not get lock|Unable to (acquire|lock)' "$errors"; then
      cat "$errors" >&2
      return 1
    fi
    local waited=$((SECONDS - start))
    if [ "$waited" -ge "$wait_limit" ]; then
      cat "$errors" >&2
      echo "Another package manager still holds its lock after ${waited} s; try again when it" \
           "has finished (or set LAB_APT_WAIT to wait longer)." >&2
      return 1
    fi
    if [ "$announced" -eq 0 ]; then
      echo "Waiting for another package manager to finish ($(grep -m1 '^E: ' "$errors" \
            | sed 's/^E: //')); giving up after ${wait_limit} s."
      announced=1
    elif [ "$SECONDS" -ge "$next_report" ]; then
      echo "Still waiting for the package manager's lock (${waited} s)."
      next_report=$((SECONDS + 60))
    fi
    sleep 5
  done
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq "${missing[@]}"
