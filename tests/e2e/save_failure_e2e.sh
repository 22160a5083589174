#!/usr/bin/env bash
# A full disk and a read-only directory, met by the installed program: OK
# shows the message with the system's reason, the window stays open with
# what was typed, and REMIND.TVL is byte-identical with nothing left beside
# it; once the space is freed or the directory writable again, OK saves.
#
#   save_failure_e2e.sh        real mounts (a full tmpfs, a read-only bind
#                              mount) in a private mount namespace when the
#                              machine allows them, else the fault seam
#   save_failure_e2e.sh seam   the fault seam: tests/faults preloaded
#
# Permission bits do not stop root, so they are not used. The way taken is
# always reported.
source "$E2E_LIB"

way=${1:-auto}
if [[ $way == auto ]]; then
  # A mount namespace of its own, as root or else through a user namespace;
  # the probe's mounts end with it.
  probe=$(mktemp -d)
  for namespace in "-m" "-r -m"; do
    # shellcheck disable=SC2086
    if unshare $namespace --propagation private bash -c \
         "mount -t tmpfs -o size=64k tmpfs '$probe' && mount --bind '$probe' '$probe' && mount -o remount,ro,bind '$probe'" \
         2>"$probe.err"; then
      rmdir "$probe"; rm -f "$probe.err"
      echo "way: real mounts in a private mount namespace (unshare $namespace)"
      # shellcheck disable=SC2086
      exec unshare $namespace --propagation private bash "$0" mounts
    fi
  done
  echo "way: the fault seam, because this machine does not allow the mounts: $(head -1 "$probe.err")"
  rmdir "$probe"; rm -f "$probe.err"
  way=seam
elif [[ $way == seam ]]; then
  echo "way: the fault seam, as asked"
fi
[[ $way == mounts || $way == seam ]] || fail "unknown way $way"

work=$(mktemp -d)
cleanup() {
  # A program left running by a failed step still holds its directory.
  if [[ -n ${APP_PID:-} ]] && kill "$APP_PID" 2>/dev/null; then
    wait "$APP_PID" 2>/dev/null || true
  fi
  if [[ $way == mounts ]]; then
    umount "$work/full" 2>/dev/null || true
    umount "$work/ro" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/logs"
APP_LOG=$work/logs/app.out
messages=$work/logs/messages

make_file() { write_numbered_file "$1"; }

# The environment of the program: the message probe, and the seam's faults
# (acting while $work/obstacle exists) when that is the way.
program_env() {
  local error=$1 dir=$2
  APP_ENV=(TOVALEN_MESSAGE_LOG="$messages" LD_PRELOAD="$MESSAGE_PROBE")
  if [[ $way == seam ]]; then
    touch "$work/obstacle"
    APP_ENV=(TOVALEN_MESSAGE_LOG="$messages" LD_PRELOAD="$MESSAGE_PROBE:$FAULT_PRELOAD"
             TOVALEN_FAULT_ERROR="$error" TOVALEN_FAULT_UNDER="$(cd "$dir" && pwd -P)"
             TOVALEN_FAULT_WHILE="$work/obstacle")
  fi
}

message_shown() { [[ -f $messages ]] && grep -qF -- "$1" "$messages"; }
box_window() { xdotool search --onlyvisible --name '^Tovalen 1\.1$' 2>/dev/null | grep -vx "$MAIN_WIN" | head -1; }
no_box() { [[ -z "$(box_window)" ]]; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
entries() { (cd "$1" && ls -A | sort | tr '\n' ' '); }

# try_save DIR REASON LIFT: types, presses OK and expects the failure with
# REASON; then runs LIFT and expects OK to save.
try_save() {
  local dir=$1 reason=$2 lift=$3
  local before listing
  before=$(sha256sum < "$dir/REMIND.TVL")
  listing=$(entries "$dir")
  : > "$messages"
  start_app "$dir"
  keys Tab Tab                       # row 1 Message; Tab selects its text
  type_text "Dentist"
  keys Return                        # Enter in an edit: OK
  wait_for message_shown "Cannot save \"REMIND.TVL\": $reason." ||
    fail "no message for $reason; shown: $(cat "$messages")"
  echo "shown: $(cat "$messages")"
  ! process_gone || fail "the program ended after the failed save"
  viewable "$MAIN_WIN" || fail "the main window is no longer shown"
  [[ "$(sha256sum < "$dir/REMIND.TVL")" == "$before" ]] || fail "REMIND.TVL changed"
  [[ "$(entries "$dir")" == "$listing" ]] || fail "entries now: $(entries "$dir"), before: $listing"

  local box
  box=$(box_window)
  [[ -n $box ]] || fail "the message box is not shown"
  xdotool windowfocus --sync "$box"
  keys Return
  wait_for no_box || fail "the message box did not close"
  viewable "$MAIN_WIN" || fail "the main window closed with the message box"

  $lift
  xdotool windowfocus --sync "$MAIN_WIN"
  keys Return                        # still in row 1 Message: OK again
  wait_exit
  [[ "$(record "$dir/REMIND.TVL" 0)" == "1|1|Dentist" ]] || fail "slot 0 is $(record "$dir/REMIND.TVL" 0)"
  [[ "$(record "$dir/REMIND.TVL" 367)" == "8|4|note 367" ]] || fail "slot 367 is $(record "$dir/REMIND.TVL" 367)"
}

lift_seam() { rm -f "$work/obstacle"; }

echo "step: a full disk"
full=$work/full
mkdir "$full"
if [[ $way == mounts ]]; then
  mount -t tmpfs -o size=256k tmpfs "$full"
  make_file "$full/REMIND.TVL"
  # Fill the rest; dd stops at "No space left on device".
  dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null && fail "the tmpfs did not fill"
  ! (printf x >> "$full/probe") 2>/dev/null || fail "the tmpfs still takes data"
  rm -f "$full/probe"
  lift_full() { rm "$full/filler"; }
else
  make_file "$full/REMIND.TVL"
  lift_full() { lift_seam; }
fi
program_env ENOSPC "$full"
try_save "$full" "No space left on device" lift_full

echo "step: a read-only directory"
ro=$work/ro
mkdir "$ro"
make_file "$ro/REMIND.TVL"
if [[ $way == mounts ]]; then
  mount --bind "$ro" "$ro"
  mount -o remount,ro,bind "$ro"
  ! touch "$ro/probe" 2>/dev/null || fail "the bind mount is writable"
  lift_ro() { mount -o remount,rw,bind "$ro"; }
else
  lift_ro() { lift_seam; }
fi
program_env EROFS "$ro"
try_save "$ro" "Read-only file system" lift_ro
echo "PASS ($way)"
