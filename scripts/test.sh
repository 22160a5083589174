#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: the whole
# suite on an optimised build, then the unit tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the reader's fuzz
# target (clang) for about a minute.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
bash scripts/install-deps.sh --test
jobs=$(nproc)

cmake --preset release -DTOVALEN_BUILD_TESTS=ON -DTOVALEN_BUILD_BENCH=ON
cmake --build --preset release -j "$jobs"
ctest --preset release

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan-unit

cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz
