#!/usr/bin/env bash
# Sets up, builds and runs every test. Exit status 0 exactly when all tests pass.
# OUTPOST_PRESET names the CMake preset to build and test with (default: "default").
set -euo pipefail
cd "$(dirname "$0")"
preset="${OUTPOST_PRESET:-default}"
scripts/bootstrap
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" "$@"
