#!/usr/bin/env bash
# Starts Tovalen on Wayland, on a headless Weston with no X display at all,
# and saves a screenshot of it: the check that the program runs on a Wayland
# compositor. Prints the app id the program gave the compositor, which must
# name its desktop entry. The headless compositor has no keyboard, so this
# checks start-up and drawing, not typing. Not part of the test suite.
#
# usage: bash scripts/check-wayland.sh [SCREENSHOT.png]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-wayland-screenshot.png}")
bash "$here/scripts/install-deps.sh" --wayland
cmake --preset release -S "$here" -DTOVALEN_BUILD_TESTS=OFF -DTOVALEN_BUILD_BENCH=OFF >/dev/null
cmake --build "$here/build/release" --target tovalen >/dev/null

work=$(mktemp -d)
chmod 700 "$work"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
# Polls a condition up to about $1 seconds.
wait_for() {
    local tries=$(($1 * 20)); shift
    until "$@"; do ((tries-- > 0)) || return 1; sleep 0.05; done
}
# Shown: after the first configure, the compositor has answered a frame
# callback, which it does once it has put the frame on the screen.
frame_shown() { sed -n '/ack_configure/,$p' "$work/client.log" | grep -q 'wl_callback@[0-9]*\.done'; }

export XDG_RUNTIME_DIR=$work
unset DISPLAY
# No fade-in at start and no dimming when idle, so the screenshot is plain.
printf '[core]\nidle-time=0\n[shell]\nstartup-animation=none\n' >"$work/weston.ini"
weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman --width=1024 --height=640 \
    --socket=tovalen-check --debug >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for 20 test -S "$work/tovalen-check" || { cat "$work/weston.log"; echo "Weston did not start" >&2; exit 1; }
export WAYLAND_DISPLAY=tovalen-check

mkdir "$work/home"
# A headless Weston has no seat, and Qt 6.4's Wayland input method then
# crashes when an empty edit draws its caret (it asks the missing keyboard
# for the text direction). Desktops always have a seat; here the compose
# input method stands in.
(cd "$work/home" && QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose WAYLAND_DEBUG=client \
    exec "$here/build/release/app/tovalen") \
    >"$work/client.log" 2>&1 &
pids+=($!)
wait_for 20 frame_shown || { tail -20 "$work/client.log"; echo "Tovalen showed no window" >&2; exit 1; }
(cd "$work" && weston-screenshooter)
mv "$work"/wayland-screenshot-*.png "$out"
app_id=$(sed -n 's/.*set_app_id("\(.*\)").*/\1/p' "$work/client.log" | head -n1)
echo "app id: $app_id"
echo "screenshot: $out"
