#!/usr/bin/env bash
# Sets up, builds and runs the outpost program with the given arguments; with none, the game in
# a window where there is a display, else a whole headless game session played by the bot, in
# the default data folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
scripts/bootstrap
cmake --preset default >/dev/null
cmake --build --preset default >&2
if [ $# -eq 0 ]; then
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
        echo "run.sh: a display is there, so the game opens in a window (outpost play --window)" >&2
        set -- play --window
    else
        echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the bot plays a headless session (outpost play --bot)" >&2
        set -- play --bot
    fi
fi
exec "$here/build/default/bin/outpost" "$@"
