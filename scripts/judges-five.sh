#!/usr/bin/env bash
# A manual demo, not part of `make test`: five judges mark every entry of a routine on five
# phone-size headless browser windows, the second panel on the console simulator, one device
# revoked and re-paired midway; pictures go to docs/judge-phone.png and docs/judges-station.png.
# Usage: scripts/judges-five.sh [BUILD_FOLDER]   (build first: make build)
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
host="$build/tests/web/live_browser_host"
console="$build/src/console/aquavox-console"
for exe in "$host" "$console"; do
    [ -x "$exe" ] || { echo "$exe is missing: build first (make build)" >&2; exit 1; }
done
log="$(mktemp)"
"$console" --auto-marks --seed 5 --marks-after 1500 </dev/null >"$log" 2>&1 &
console_pid=$!
trap 'kill "$console_pid" 2>/dev/null || true; rm -f "$log"' EXIT
port=""
for _ in $(seq 50); do
    port="$(sed -n 's/^port: //p' "$log" | head -n 1)"
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "The console simulator did not start:" >&2; cat "$log" >&2; exit 1; }
run=(/usr/bin/python3 "$here/judges_five.py" "$host" "$port" "$here/../docs")
if command -v xvfb-run >/dev/null && [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a "${run[@]}"
else
    "${run[@]}"
fi
