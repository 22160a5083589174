#!/usr/bin/env bash
# Go To Page by keyboard: jump to page 46 with Enter, then open the dialog
# again and leave it by the window system's close request, which keeps the
# page; type into row 1 and leave with OK. The text must be in slot 360.
source "$E2E_LIB"

dir=$(mktemp -d)
trap 'kill "${APP_PID:-}" 2>/dev/null || true; rm -rf "$dir"' EXIT

goto_window() { window_titled 'Go To Page'; }
goto_open() { [[ -n "$(goto_window)" ]]; }
goto_closed() { ! goto_open; }
has_focus() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; }
handoff_gone() { [[ ! -e "$dir/TEMP.TVL" && ! -L "$dir/TEMP.TVL" ]]; }

# Opens the dialog from the focused "Go To Page..." button and waits until
# it has the keyboard, as the program gives it.
open_goto() {
  keys Return
  wait_for goto_open || fail "the Go To Page dialog did not open"
  GOTO_WIN=$(goto_window)
  wait_for has_focus "$GOTO_WIN" || fail "the Go To Page dialog did not get the keyboard"
  xprop -id "$GOTO_WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
    fail "the Go To Page dialog does not ask to stay above other windows"
}

# Waits until the dialog is gone, its file deleted and the keyboard back.
after_goto() {
  wait_for goto_closed || fail "the Go To Page dialog did not close"
  wait_for handoff_gone || fail "TEMP.TVL was left behind"
  wait_for has_focus "$MAIN_WIN" || fail "the main dialog did not get the keyboard back"
}

start_app "$dir"

# Shift+Tab from the first field wraps round to the last tab stop, the
# "Go To Page..." button.
keys shift+Tab
open_goto
type_text 46
keys Return
after_goto

# Back on the button: a close request acts as Cancel and keeps page 46.
open_goto
type_text 3
close_window "$GOTO_WIN"
after_goto

# Tab wraps from the button to row 1's Month field.
keys Tab
type_text 12
keys Tab
type_text 25
keys Tab
type_text 'Dentist on page 46'
keys Return
wait_exit

[[ "$(record "$dir/REMIND.TVL" 360)" == '12|25|Dentist on page 46' ]] ||
  fail "slot 360 holds '$(record "$dir/REMIND.TVL" 360 || true)'"
[[ "$(record "$dir/REMIND.TVL" 16)" == '||' ]] || fail "page 3 was shown after the close request"
[[ "$(first_tag "$dir/REMIND.TVL")" == 'Month:' ]] || fail "OK did not write month-first records"
echo "PASS"
