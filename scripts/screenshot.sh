#!/usr/bin/env bash
# Takes a screenshot of the station with one open event, on a virtual X display, for the README
# and for checking the layout at other scale factors. Needs xvfb-run, ImageMagick's `import`
# and python3.
# Usage: scripts/screenshot.sh STATION OUT.png [SCALE]   e.g. /usr/bin/aquavox docs/main.png 1.5
set -euo pipefail
station=$(realpath "$1")
out=$(realpath -m "$2")
scale=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export AQUAVOX_DATA_DIR="$work/data" XDG_RUNTIME_DIR="$work/run" QT_SCALE_FACTOR="$scale"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# First start creates the meet database; the event goes in while the station is not running.
timeout 5 xvfb-run -a "$station" >/dev/null 2>&1 || true
python3 "$(dirname "$0")/screenshot-meet.py" "$AQUAVOX_DATA_DIR/Sorv.db"

xvfb-run -a -s "-screen 0 3000x2400x24" bash -c '
    "$0" >/dev/null 2>&1 &
    pid=$!
    sleep 4
    import -window root "$1"
    kill $pid' "$station" "$out"
# Crop to the window (it sits at the top left of the otherwise black screen).
convert "$out" -trim +repage "$out"
echo "$out"
