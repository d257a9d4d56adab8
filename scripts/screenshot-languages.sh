#!/usr/bin/env bash
# Screenshots of the station in other languages at 1366x768, on a virtual X display: the main
# window while scoring (the first entry made current, five marks typed; the clicks are placed for
# the window's layout at that size) and the event wizard
# over it. Needs xvfb-run, xdotool, ImageMagick's `import` and python3.
# Usage: scripts/screenshot-languages.sh STATION OUTDIR [LANG...]   (default: fr ru ja)
# Writes OUTDIR/main-window-LANG.png and OUTDIR/event-wizard-LANG.png.
set -euo pipefail
station=$(realpath "$1")
outdir=$(realpath -m "$2")
shift 2
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(fr ru ja)
mkdir -p "$outdir"

for lang in "${languages[@]}"; do
    work=$(mktemp -d)
    export AQUAVOX_DATA_DIR="$work/data" XDG_RUNTIME_DIR="$work/run" AQUAVOX_LANGUAGE="$lang"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    # First start creates the meet database; the event goes in while the station is not running.
    timeout 5 xvfb-run -a "$station" >/dev/null 2>&1 || true
    python3 "$(dirname "$0")/screenshot-meet.py" "$AQUAVOX_DATA_DIR/Sorv.db"
    xvfb-run -a -s "-screen 0 1366x768x24" bash -c '
        "$0" >/dev/null 2>&1 &
        pid=$!
        sleep 4
        # No window manager: the window is placed, sized and given the keyboard by hand.
        wid=$(xdotool search --sync --onlyvisible --pid $pid | tail -1)
        xdotool windowmove $wid 0 0 windowsize $wid 1366 768 windowfocus $wid
        sleep 1
        # The first entry of the list is made current (F7), its scoring opened (F8, Next) and
        # its first panel marked.
        xdotool mousemove 100 457 click 1
        sleep 0.5
        xdotool key F7
        sleep 1
        xdotool key F8
        sleep 1
        xdotool mousemove 31 143 click 1
        for mark in 7.5 8.0 7.8 8.2 7.9; do xdotool type --delay 50 "$mark"; xdotool key Tab; done
        sleep 1
        import -window root "$1/main-window-$2.png"
        xdotool key ctrl+n      # New Event...: the wizard over the window
        sleep 2
        xdotool windowfocus $(xdotool search --sync --onlyvisible --pid $pid | tail -1)
        import -window root "$1/event-wizard-$2.png"
        kill $pid' "$station" "$outdir" "$lang"
    rm -rf "$work"
    echo "$outdir/main-window-$lang.png $outdir/event-wizard-$lang.png"
done
