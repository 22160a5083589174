# Helpers for end-to-end tests: start the installed binary in a scratch
# directory on the current DISPLAY and drive it with real key events.
# Source it; it expects TOVALEN and SEND_CLOSE to name the binaries.

set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to 10 s for a condition given as a command.
wait_for() {
  local i
  for i in $(seq 1 200); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# start_app DIR: runs the program with DIR as its working directory, with
# the variables of the array APP_ENV (NAME=VALUE) if set, and its output in
# APP_LOG (DIR/.stdout unless set).
start_app() {
  local dir=$1
  (cd "$dir" && exec env ${APP_ENV[@]+"${APP_ENV[@]}"} "$TOVALEN" >"${APP_LOG:-$dir/.stdout}" 2>&1) &
  APP_PID=$!
  wait_for main_window_exists || fail "the main window did not appear"
  MAIN_WIN=$(xdotool search --onlyvisible --name '^Tovalen 1\.1$' | head -1)
  # Both Exposes of a new window are through once the fields are filled;
  # focusing it then is what a user's click would do.
  xdotool windowfocus --sync "$MAIN_WIN"
}

main_window_exists() { xdotool search --onlyvisible --name '^Tovalen 1\.1$' >/dev/null 2>&1; }

window_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }

keys() { xdotool key --delay 20 "$@"; }
type_text() { xdotool type --delay 20 -- "$1"; }

# Waits for the program to end and checks that it did.
wait_exit() {
  wait_for process_gone || fail "the program did not end"
  wait "$APP_PID" 2>/dev/null || true
}
process_gone() { ! kill -0 "$APP_PID" 2>/dev/null; }

close_window() { "$SEND_CLOSE" "$1"; }

# record FILE N: prints slot N's three texts (month|day|message) of a
# reminder file, whichever order its records use.
record() {
  python3 - "$1" "$2" <<'PY'
import sys
lines = open(sys.argv[1], 'rb').read().split(b'\r\n')
slot, n, fields, i = int(sys.argv[2]), 0, {}, 0
while i < len(lines):
    tag = lines[i]
    if tag in (b'Month:', b'Day:', b'Message:'):
        value = lines[i + 1] if i + 1 < len(lines) else b''
        fields[tag] = value
        i += 2
        if tag == b'Message:':
            if n == slot:
                sys.stdout.buffer.write(fields.get(b'Month:', b'') + b'|' + fields.get(b'Day:', b'') + b'|' + value + b'\n')
                sys.exit(0)
            n, fields = n + 1, {}
        continue
    i += 1
sys.exit(1)
PY
}

# slot_is FILE N TEXT: whether slot N reads TEXT (month|day|message).
slot_is() { [[ "$(record "$1" "$2" 2>/dev/null)" == "$3" ]]; }

# write_numbered_file FILE: a whole file as the program writes it, month
# first, slot N holding month N%12+1, day N%28+1 and the message "note N".
write_numbered_file() {
  python3 - "$1" <<'PY'
import sys
out = b''
for i in range(368):
    m, d = str(i % 12 + 1).encode(), str(i % 28 + 1).encode()
    out += b'\r\nMonth:\r\n' + m + b'\r\nDay:\r\n' + d + b'\r\nMessage:\r\nnote ' + str(i).encode()
open(sys.argv[1], 'wb').write(out)
PY
}

# first_tag FILE: the tag that opens the first record (Month: or Day:).
first_tag() { head -c 20 "$1" | tr -d '\r' | sed -n 2p; }
