#!/usr/bin/env bash
# The system menu, the About box and the program icon under a real X server:
# the menu key, then "a", opens "About Tovalen"; Escape closes it and
# nothing is written; the menu keys never press a focused button; Close from
# the menu saves day-first.
source "$E2E_LIB"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Window managers such as openbox keep Alt+Space for their own window menu;
# there our menu opens with Shift+F10.
if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  menu_key=shift+F10
else
  menu_key=alt+space
fi

# Whether one of the program's popup menus is on the screen: a mapped
# window of the program that no window manager frames.
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
menu_closed() { ! menu_open; }
about_open() { [[ -n "$(window_titled 'About Tovalen')" ]]; }
about_closed() { ! about_open; }

write_numbered_file "$work/REMIND.TVL"
original=$(sha256sum < "$work/REMIND.TVL")

echo "step: the window and its taskbar entry carry the program icon"
start_app "$work"
icons=$(xprop -id "$MAIN_WIN" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
[[ "$icons" == *"Icon (32 x 32)"* && "$icons" == *"Icon (16 x 16)"* ]] || fail "window icons are: $icons"

echo "step: $menu_key, then a, opens the About box; Escape closes it, the file is unchanged"
type_text "x"                      # unsaved; must survive the About box
keys "$menu_key"
wait_for menu_open || fail "$menu_key opened no menu"
keys a
wait_for about_open || fail "no window titled About Tovalen"
keys Escape
wait_for about_closed || fail "Escape did not close the About box"
main_window_exists || fail "the main dialog went away with the About box"
[[ "$(sha256sum < "$work/REMIND.TVL")" == "$original" ]] || fail "the About box changed the file"
# No one refocuses the main dialog here: it must have the keyboard back.
type_text "y"
keys Return
wait_exit
slot_is "$work/REMIND.TVL" 0 "xy1|1|note 0" || fail "slot 0 is $(record "$work/REMIND.TVL" 0)"
saved=$(sha256sum < "$work/REMIND.TVL")

echo "step: the menu keys on a focused button press nothing"
start_app "$work"
for _ in $(seq 1 24); do keys Tab; done   # the 24 edits, then OK
# Under a window manager that keeps Alt+Space its own menu opens instead;
# either way OK must stay unpressed.
keys alt+space
[[ "$menu_key" == alt+space ]] && { wait_for menu_open || fail "Alt+Space opened no menu"; }
keys Escape
wait_for menu_closed || fail "Escape did not close the menu"
keys shift+F10
wait_for menu_open || fail "Shift+F10 opened no menu"
keys Escape
wait_for menu_closed || fail "Escape did not close the menu"
# Had OK been pressed the program would be gone; it still answers its menu.
keys "$menu_key" a
wait_for about_open || fail "the program no longer answers: a menu key pressed OK?"
keys Escape
wait_for about_closed || fail "Escape did not close the About box"
keys Escape
wait_exit
[[ "$(sha256sum < "$work/REMIND.TVL")" == "$saved" ]] || fail "the file changed although nothing was saved"

echo "step: Close from the menu saves day-first"
start_app "$work"
keys Tab
type_text "5"                      # row 1 Day becomes "5"
keys "$menu_key"
wait_for menu_open || fail "$menu_key opened no menu"
keys c
wait_exit
[[ "$(first_tag "$work/REMIND.TVL")" == "Day:" ]] || fail "Close must write day-first records"
slot_is "$work/REMIND.TVL" 0 "xy1|5|note 0" || fail "slot 0 is $(record "$work/REMIND.TVL" 0)"
echo "PASS"
