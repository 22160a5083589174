#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running or testing needs,
# asking apt only for those that are missing. Works as root and, through
# sudo, as an ordinary user.
set -euo pipefail

build_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
  fonts-dejavu-core
)
test_packages=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool openbox x11-utils wmctrl imagemagick
  clang libclang-rt-14-dev python3
  desktop-file-utils appstream libglib2.0-bin fakeroot
)

# For scripts/check-wayland.sh only; the test suite does not need them.
wayland_packages=(weston qt6-wayland)

packages=("${build_packages[@]}")
case "${1:-}" in
  --test) packages+=("${test_packages[@]}") ;;
  --wayland) packages+=("${wayland_packages[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
