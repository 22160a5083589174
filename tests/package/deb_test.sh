#!/usr/bin/env bash
# Builds the .deb, installs it with dpkg into a scratch root and starts the
# program from there as a desktop does, through its desktop entry, on a
# private Xvfb. Checks that:
#   - dpkg accepts the package against this system's package database, so
#     every dependency names a real package and version;
#   - the launcher starts the program in the home directory, wherever it is
#     started from, and a save lands there;
#   - every file the running program loaded belongs to a package that the
#     .deb's dependencies pull in, so a system with only those can run it.
#
# usage: deb_test.sh BUILD_DIR WORK_DIR APP_ID
set -euo pipefail
build=$1 work=$2 app_id=$3

fail() { echo "FAIL: $*" >&2; exit 1; }
# Polls a condition up to about $1 seconds.
wait_for() {
    local seconds=$1; shift
    local tries=$((seconds * 20))
    until "$@"; do
        ((tries-- > 0)) || return 1
        sleep 0.05
    done
}

rm -rf "$work"
mkdir -p "$work"/{pkg,home,elsewhere,runtime}
chmod 700 "$work/runtime"
xvfb_pid=
program_pid=
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# --- The package ------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack could not build the package"; }
debs=("$work"/pkg/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "cpack made no single .deb"
deb=${debs[0]}
echo "package: $(basename "$deb")"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"

# --- A scratch root whose package database is this system's -----------------
root=$work/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates"
cp /var/lib/dpkg/status "$admin/status"
touch "$admin/available"
as_root=()
dpkg_force=(--force-script-chrootless)
if [[ $(id -u) -ne 0 ]]; then
    as_root=(fakeroot)
    dpkg_force+=(--force-not-root)
fi
# Without --force-depends: an unmet dependency fails here.
"${as_root[@]}" dpkg --root="$root" "${dpkg_force[@]}" -i "$deb" >"$work/dpkg.log" 2>&1 ||
    { grep -v 'files list file for package' "$work/dpkg.log"; fail "dpkg did not install the package"; }
status=$(dpkg-query --admindir="$admin" -W -f='${Status}' tovalen)
[[ "$status" == "install ok installed" ]] || fail "tovalen is '$status' in the scratch root"
entry=$root/usr/share/applications/$app_id.desktop
[[ -f "$entry" ]] || fail "the package has no $app_id.desktop"

# --- A private X server -------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
display=:$(head -n1 "$work/display")

# --- Start it as the desktop would --------------------------------------------
# From another directory, with nothing of ours in the environment but PATH.
(cd "$work/elsewhere" &&
    env -i PATH="$root/usr/bin:/usr/bin:/bin" HOME="$work/home" DISPLAY="$display" \
        XDG_RUNTIME_DIR="$work/runtime" gio launch "$entry") >"$work/launch.log" 2>&1 ||
    { cat "$work/launch.log"; fail "gio could not launch the desktop entry"; }
window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --classname '^tovalen$' | head -n1) ||
    { cat "$work/launch.log"; fail "no tovalen window appeared"; }
program_pid=$(DISPLAY=$display xdotool getwindowpid "$window")
[[ "$(readlink "/proc/$program_pid/exe")" == "$root/usr/bin/tovalen" ]] ||
    fail "the window is not the packaged program's: $(readlink "/proc/$program_pid/exe")"
[[ "$(readlink "/proc/$program_pid/cwd")" == "$work/home" ]] ||
    fail "the launcher started the program in $(readlink "/proc/$program_pid/cwd"), not in the home directory"

# --- Everything it loaded comes with its dependencies ---------------------------
# The packages that installing tovalen brings in: its dependencies, theirs,
# and so on, taking any installed alternative and any provider.
closure=$(dpkg-query --admindir="$admin" -W -f='${db:Status-Abbrev}\t${Package}\t${Provides}\t${Depends}, ${Pre-Depends}\n' |
    awk -F'\t' -v start=tovalen '
        function bare(s) { sub(/\(.*/, "", s); sub(/:.*/, "", s); gsub(/ /, "", s); return s }
        $1 !~ /^ii/ { next }
        {
            deps[$2] = $4
            n = split($3, p, ",")
            for (i = 1; i <= n; i++) if (bare(p[i]) != "") providers[bare(p[i])] = providers[bare(p[i])] " " $2
        }
        END {
            queue[0] = start; seen[start] = 1; head = 0; tail = 1
            while (head < tail) {
                pkg = queue[head++]
                ng = split(deps[pkg], groups, ",")
                for (g = 1; g <= ng; g++) {
                    na = split(groups[g], alts, "|")
                    for (a = 1; a <= na; a++) {
                        name = bare(alts[a])
                        if (name == "") continue
                        targets = ((name in deps) ? name : "") " " providers[name]
                        nt = split(targets, t, " ")
                        for (k = 1; k <= nt; k++)
                            if (!(t[k] in seen)) { seen[t[k]] = 1; queue[tail++] = t[k] }
                    }
                }
            }
            for (pkg in seen) print pkg
        }')
declare -A in_closure=()
while read -r pkg; do in_closure[$pkg]=1; done <<<"$closure"

mapfile -t loaded < <(awk '$6 ~ /^\// { print $6 }' "/proc/$program_pid/maps" | sort -u | grep -v "^$root/")
[[ ${#loaded[@]} -gt 0 ]] || fail "could not read what the program loaded"
# With the merged /usr, dpkg knows /lib/... where the loader maps /usr/lib/...
queries=()
for f in "${loaded[@]}"; do queries+=("$f"); [[ "$f" == /usr/* ]] && queries+=("${f#/usr}"); done
declare -A owners=()
while IFS= read -r line; do
    path=${line##*: }
    owners[${path#/usr}]=${line%: *}
done < <(dpkg-query -S "${queries[@]}" 2>/dev/null || true)

# Qt's xcb plugin opens libXcursor, for themed cursors, when it is there and
# draws the core cursors when it is not: the program runs without these.
optional=(libxcursor1 libxrender1)
for pkg in "${optional[@]}"; do in_closure[$pkg]=1; done

missing=()
for f in "${loaded[@]}"; do
    own=${owners[${f#/usr}]:-}
    [[ -n "$own" ]] || continue  # caches and other generated files
    ok=
    for pkg in ${own//,/ }; do [[ -n "${in_closure[${pkg%%:*}]:-}" ]] && ok=1; done
    [[ -n "$ok" ]] || missing+=("$f ($own)")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    printf '  %s\n' "${missing[@]}" >&2
    fail "the program loaded files of packages its dependencies do not bring in"
fi
echo "loaded ${#loaded[@]} files, all from tovalen's dependencies"

# --- Leave with Enter, which saves ----------------------------------------------
DISPLAY=$display timeout 10 xdotool windowfocus --sync "$window"
DISPLAY=$display xdotool key Return
wait_for 20 test ! -e "/proc/$program_pid" || fail "the program did not end after Enter"
program_pid=
[[ -f "$work/home/REMIND.TVL" ]] || fail "the save did not land in the home directory"
[[ ! -e "$work/elsewhere/REMIND.TVL" ]] || fail "the save landed where the launcher was started"
echo "started from the desktop entry in the home directory, saved there and ended"
