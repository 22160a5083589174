#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in the current
# directory, where it keeps REMIND.TVL.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$here/scripts/install-deps.sh"
cmake --preset release -S "$here" -DTOVALEN_BUILD_TESTS=OFF -DTOVALEN_BUILD_BENCH=OFF >/dev/null
cmake --build "$here/build/release" --target tovalen
exec "$here/build/release/app/tovalen" "$@"
