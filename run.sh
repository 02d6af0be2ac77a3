#!/usr/bin/env bash
# Sets up, builds and runs the outpost program with the given arguments.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
scripts/bootstrap
cmake --preset default >/dev/null
cmake --build --preset default >&2
exec "$here/build/default/bin/outpost" "$@"
