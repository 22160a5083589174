#!/usr/bin/env bash
# Put Dates In Order and Remove Blank Spaces, each reached with Tab and
# pressed with Enter: the file is rewritten at once.
source "$E2E_LIB"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Slot 0: 12/25, slot 1: a message without a date, slot 2: 3/1.
python3 - "$work/REMIND.TVL" <<'PY'
import sys
slots = {0: (b'12', b'25', b'Party'), 1: (b'', b'', b'no date'), 2: (b'3', b'1', b'Spring')}
out = b''
for i in range(368):
    m, d, msg = slots.get(i, (b'', b'', b''))
    out += b'\r\nMonth:\r\n' + m + b'\r\nDay:\r\n' + d + b'\r\nMessage:\r\n' + msg
open(sys.argv[1], 'wb').write(out)
PY

start_app "$work"
# From row 1's Month: 24 edits, OK, Next, Previous, then Put Dates In Order.
for _ in $(seq 1 27); do keys Tab; done
keys Return
wait_for slot_is "$work/REMIND.TVL" 0 "3|1|Spring" || fail "after sorting, slot 0 is $(record "$work/REMIND.TVL" 0)"
[[ "$(record "$work/REMIND.TVL" 1)" == "12|25|Party" ]] || fail "after sorting, slot 1 is $(record "$work/REMIND.TVL" 1)"
[[ "$(record "$work/REMIND.TVL" 2)" == "||no date" ]] || fail "after sorting, slot 2 is $(record "$work/REMIND.TVL" 2)"

keys Tab Return                    # Remove Blank Spaces
wait_for slot_is "$work/REMIND.TVL" 2 "||" || fail "after removing blanks, slot 2 is $(record "$work/REMIND.TVL" 2)"
[[ "$(record "$work/REMIND.TVL" 0)" == "3|1|Spring" ]] || fail "after removing blanks, slot 0 is $(record "$work/REMIND.TVL" 0)"
[[ "$(record "$work/REMIND.TVL" 1)" == "12|25|Party" ]] || fail "after removing blanks, slot 1 is $(record "$work/REMIND.TVL" 1)"
keys Escape
wait_exit
echo "PASS"
