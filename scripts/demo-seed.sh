#!/usr/bin/env bash
# Fills a fresh data folder with the demo meet through the station's own import verbs: two events
# (a solo swum technical and free, a free duet), three teams, their swimmers and start orders.
# Usage: demo-seed.sh STATION DATA_FOLDER
set -euo pipefail
station="$1"
folder="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -e "$folder/Sorv.db" ]; then
    echo "$folder already holds a meet; the demo starts from an empty folder" >&2
    exit 1
fi
mkdir -m 700 -p "$folder"
export AQUAVOX_DATA_DIR="$folder"
"$station" import "$here/demo/demo-meet.json"
"$station" import "$here/demo/demo-entries.csv" >/dev/null
