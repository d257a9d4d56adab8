#!/usr/bin/env bash
# Starts the station; refuses plainly when there is no display to show it on.
set -euo pipefail
exe="${1:-build/src/app/aquavox}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: start the station under a virtual display with 'xvfb-run make run'." >&2
    exit 1
fi
exec "$exe"
