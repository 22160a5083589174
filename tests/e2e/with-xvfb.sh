#!/usr/bin/env bash
# Runs a command against a private Xvfb server, optionally with the openbox
# window manager: with-xvfb.sh [--wm] COMMAND...
set -euo pipefail

with_wm=0
if [[ "${1:-}" == "--wm" ]]; then
  with_wm=1
  shift
fi

scratch=$(mktemp -d)
cleanup() {
  [[ -n "${wm_pid:-}" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
exec 3> "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 200); do
  [[ -s "$scratch/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=":$(tr -d '\n' < "$scratch/display")"

if [[ $with_wm -eq 1 ]]; then
  openbox --sm-disable >"$scratch/wm.log" 2>&1 &
  wm_pid=$!
  # openbox owns the WM selection once it manages the screen.
  for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi

export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
"$@"
