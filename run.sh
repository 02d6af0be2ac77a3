#!/usr/bin/env bash
# Sets up, builds and runs the outpost program with the given arguments; with none, a whole
# headless game session played by the bot, in the default data folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
scripts/bootstrap
cmake --preset default >/dev/null
cmake --build --preset default >&2
if [ $# -eq 0 ]; then set -- play --bot; fi
exec "$here/build/default/bin/outpost" "$@"
