#!/usr/bin/env bash
# Installs the build with cmake --install into a scratch prefix and checks
# the freedesktop layout: the program, the desktop entry, the icons at the
# sizes desktops ask for, and metainfo that appstreamcli accepts together
# with the entry it launches.
#
# usage: install_tree_test.sh BUILD_DIR WORK_DIR APP_ID
set -euo pipefail
build=$1 work=$2 app_id=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
cmake --install "$build" --prefix "$work/usr" >"$work.log" 2>&1 || { cat "$work.log"; fail "cmake --install failed"; }
usr=$work/usr

[[ -x "$usr/bin/tovalen" ]] || fail "no bin/tovalen"
entry=$usr/share/applications/$app_id.desktop
[[ -f "$entry" ]] || fail "no share/applications/$app_id.desktop"
[[ -f "$usr/share/metainfo/$app_id.metainfo.xml" ]] || fail "no share/metainfo/$app_id.metainfo.xml"

icon=$(sed -n 's/^Icon=//p' "$entry")
[[ "$icon" == "$app_id" ]] || fail "the entry's icon is '$icon', not the theme icon $app_id"
for size in 16 32; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [[ -f "$png" ]] || fail "no ${size}x${size} icon"
    got=$(identify -format '%m %wx%h' "$png")
    [[ "$got" == "PNG ${size}x${size}" ]] || fail "the ${size}x${size} icon is '$got'"
done

report=$(desktop-file-validate "$entry" 2>&1) || true
[[ -z "$report" ]] || { echo "$report"; fail "desktop-file-validate found faults in the installed entry"; }
appstreamcli validate-tree --no-net --strict "$work" || fail "appstreamcli rejected the installed tree"
echo "installed tree is complete and valid"
