#!/usr/bin/env bash
# Takes the Operator's Guide's pictures (docs/guide/) and the window-size pictures (docs/) from the
# real station on a virtual display, scoring the demo meet with the console simulator's judges.
# Needs xvfb-run, xdotool and ImageMagick's import.
# Usage: scripts/guide-screenshots.sh [BUILD_FOLDER]
set -euo pipefail
build="$(realpath "${1:-build}")"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$root/docs/guide"

# One station on a display of its own. Arguments: SCALE SCREEN_W SCREEN_H WIN_W WIN_H DEMO STEPS
# (DEMO: 1 for the demo meet with the simulator, 0 for an empty meet; STEPS: a bash snippet run
# with `win` the window, `s` the scale and `shot NAME.png` taking a picture of the window).
session() {
    local scale=$1 sw=$2 sh=$3 ww=$4 wh=$5 demo=$6 steps=$7
    local data="$work/data-$RANDOM"
    export XDG_RUNTIME_DIR="$work/run-$RANDOM"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    if [ "$demo" = 1 ]; then
        bash "$root/scripts/demo-seed.sh" "$build/src/app/aquavox" "$data" >/dev/null
    else
        mkdir -m 700 -p "$data"
    fi
    xvfb-run -a -s "-screen 0 ${sw}x${sh}x24" bash -euo pipefail -c '
        build=$1 data=$2 scale=$3 ww=$4 wh=$5 demo=$6 steps=$7
        pids=()
        cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
        trap cleanup EXIT
        if [ "$demo" = 1 ]; then
            "$build/src/console/aquavox-console" --auto-marks --seed 3 --marks-after 1500 \
                </dev/null >"$data/console.log" 2>&1 &
            pids+=($!)
            for _ in $(seq 50); do grep -q "^port: " "$data/console.log" && break; sleep 0.1; done
            AQUAVOX_DATA_DIR="$data" "$build/src/app/aquavox" port \
                "$(sed -n "s/^port: //p" "$data/console.log")" >/dev/null
        fi
        QT_SCALE_FACTOR=$scale AQUAVOX_DATA_DIR="$data" "$build/src/app/aquavox" >/dev/null 2>&1 &
        pids+=($!)
        win=""
        for _ in $(seq 100); do
            win=$(xdotool search --onlyvisible --name "^Aquavox" 2>/dev/null | head -n 1) && [ -n "$win" ] && break
            sleep 0.1
        done
        [ "$ww" -gt 0 ] && xdotool windowsize "$win" "$ww" "$wh"
        xdotool windowfocus "$win" 2>/dev/null || true
        sleep 2
        s=$scale
        shot() { import -window "$win" "$OUT/$1"; }
        click() { xdotool mousemove "$(printf "%.0f" "$(echo "$1 * $s" | bc)")" "$(printf "%.0f" "$(echo "$2 * $s" | bc)")" click 1; }
        key() { xdotool key --window "$win" "$@"; }
        eval "$steps"
    ' _ "$build" "$data" "$scale" "$ww" "$wh" "$demo" "$steps"
}
export OUT="$root/docs"

# The first start: an empty meet.
session 1 1366 768 800 620 0 'shot guide/empty.png'
# The demo meet in a small window (the guide's width): the first swimmer made current, scored,
# three routines accepted, then the Rank tab.
session 1 1366 768 800 620 1 '
    click 100 457; key F7; sleep 1; shot guide/event-order.png
    key F8; sleep 2.8; shot guide/scoring.png
    sleep 2; key F9; sleep 1
    for _ in 1 2; do key F8; sleep 4.5; key F9; sleep 1; done
    click 180 406; sleep 1; shot guide/rank.png'
# A 1366x768 laptop at 100% and a 1080p laptop at 150%, each less a 40-pixel panel: a routine
# being scored.
session 1 1366 768 1366 728 1 'click 100 457; key F7; key F8; sleep 3; shot window-1366x768.png'
session 1.5 1920 1080 1920 1040 1 'click 100 457; key F7; key F8; sleep 3; shot window-1080p-150.png'
echo "pictures in $OUT/guide and $OUT"
