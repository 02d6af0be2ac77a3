#!/usr/bin/env bash
# Sets up, builds and runs every test. Exit status 0 exactly when all tests pass.
set -euo pipefail
cd "$(dirname "$0")"
scripts/bootstrap
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default "$@"
