#!/usr/bin/env bash
# The installed program driven by real key events: load, type, page, save
# with Enter; leave with Escape; leave with a close request.
source "$E2E_LIB"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A file as the old program left it: month-first, slot N holds "N|N|note N".
write_numbered_file "$work/REMIND.TVL"
original=$(sha256sum < "$work/REMIND.TVL")

echo "step: type, page and save with Enter"
start_app "$work"
type_text "x"                      # the caret starts before row 1's month "1"
keys Tab Tab                       # to row 1 Message; Tab selects its text
type_text "Dentist"                # replaces "note 0"
keys alt+n                         # Alt with a letter types nothing
# Next by keyboard: 21 more edits, then OK, then Next.
for _ in $(seq 1 23); do keys Tab; done
keys Return                        # page 2
keys shift+Tab                     # back to OK... then into row 8 Message of page 2
keys shift+Tab
type_text "Page two"
keys Tab Tab Tab                   # OK, Next, Previous
keys Return                        # back to page 1
keys Tab Tab Tab Tab Tab Tab        # Put Dates, Remove Blanks, Go To Page, wrap to row 1 Month, Day, Message
type_text "Dentist again"
keys Return                        # Enter in an edit: OK
wait_exit
[[ "$(first_tag "$work/REMIND.TVL")" == "Month:" ]] || fail "OK must write month-first records"
[[ "$(record "$work/REMIND.TVL" 0)" == "x1|1|Dentist again" ]] || fail "slot 0 is $(record "$work/REMIND.TVL" 0)"
[[ "$(record "$work/REMIND.TVL" 15)" == "4|16|Page two" ]] || fail "slot 15 is $(record "$work/REMIND.TVL" 15)"
[[ "$(record "$work/REMIND.TVL" 367)" == "8|4|note 367" ]] || fail "slot 367 is $(record "$work/REMIND.TVL" 367)"
saved=$(sha256sum < "$work/REMIND.TVL")

echo "step: Escape leaves the file as it was"
start_app "$work"
type_text "lost"
keys Escape
wait_exit
[[ "$(sha256sum < "$work/REMIND.TVL")" == "$saved" ]] || fail "Escape changed the file"

echo "step: a close request saves day-first"
start_app "$work"
keys Tab
type_text "25"
close_window "$MAIN_WIN"
wait_exit
[[ "$(first_tag "$work/REMIND.TVL")" == "Day:" ]] || fail "Close must write day-first records"
[[ "$(record "$work/REMIND.TVL" 0)" == "x1|25|Dentist again" ]] || fail "slot 0 is $(record "$work/REMIND.TVL" 0)"
[[ "$(record "$work/REMIND.TVL" 15)" == "4|16|Page two" ]] || fail "slot 15 lost its text"
[[ "$original" != "$(sha256sum < "$work/REMIND.TVL")" ]] || fail "the file never changed"
echo "PASS"
