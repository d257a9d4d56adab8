#!/usr/bin/env bash
# `make demo`: the console simulator on a pseudo-terminal with judges who mark by themselves,
# and the station on a fresh demo meet already set to that port. Make Current (F7), Next (F8):
# the marks come in a few seconds later; Accept (F9).
# Usage: demo.sh BUILD_FOLDER   (DEMO_SEED picks other marks; DEMO_MARKS_AFTER the delay in ms)
set -euo pipefail
build="${1:-build}"
station="$build/src/app/aquavox"
console="$build/src/console/aquavox-console"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: start the demo under a virtual display with 'xvfb-run make demo'." >&2
    exit 1
fi
for exe in "$station" "$console"; do
    [ -x "$exe" ] || { echo "$exe is missing: build first (make build)" >&2; exit 1; }
done

# A fresh meet each time, kept after the demo (reports and logs go beside it).
folder="$(cd "$build" && pwd)/demo-meet"
rm -rf "$folder"
bash "$here/demo-seed.sh" "$station" "$folder"

log="$folder/console.log"
"$console" --auto-marks --seed "${DEMO_SEED:-1}" --marks-after "${DEMO_MARKS_AFTER:-3000}" \
    </dev/null >"$log" 2>&1 &
console_pid=$!
trap 'kill "$console_pid" 2>/dev/null || true' EXIT
port=""
for _ in $(seq 50); do
    port="$(sed -n 's/^port: //p' "$log" | head -n 1)"
    [ -n "$port" ] && break
    sleep 0.1
done
if [ -z "$port" ]; then
    echo "The console simulator did not start:" >&2
    cat "$log" >&2
    exit 1
fi
AQUAVOX_DATA_DIR="$folder" "$station" port "$port" >/dev/null

echo "Demo meet: $folder"
echo "Console simulator on $port (its log: $log)"
echo "In the station: pick the first entry in Event Order, Make Current (F7), Next (F8);"
echo "the judges' marks arrive a few seconds later; Accept (F9), then Next (F8) again."
AQUAVOX_DATA_DIR="$folder" "$station"
