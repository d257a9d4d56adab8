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
python3 - "$AQUAVOX_DATA_DIR/Sorv.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("""INSERT INTO EVENTS (EVENT_TITLE, EVENT_DATE, EVENT_TIME, EVENT_TYPE, AGE1, AGE2,
              TECHPct, FREEPct, EVENT_STATE, EVENT_ACTIVE, TECH_JUDGES, TECH_PANELS,
              FREE_JUDGES, FREE_PANELS, TECH_ROUT_TIME, FREE_ROUT_TIME, TECH_DECK_TIME,
              FREE_DECK_TIME)
              VALUES ('13-15 Duet', '2026-06-13', '09:30', 1, '13-15', '16-17', 50, 50, 0, 1,
                      5, 2, 5, 2, 230, 300, 10, 10)""")
event = db.execute("SELECT max(EVENT_ID) FROM EVENTS").fetchone()[0]
db.execute("INSERT INTO AFFILIATIONS (AFFIL_LOC, AFFIL_ABBR) VALUES ('Harbour Swim Club', 'HSC')")
club = db.execute("SELECT max(AFFIL_ID) FROM AFFILIATIONS").fetchone()[0]
for order, (first, last) in enumerate([("Ana", "Moreau"), ("Lena", "Berg"), ("Ines", "Costa")], 1):
    db.execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, DRAW_NUMBER, FNAME, LNAME,"
               " AFFIL_ID, AGE_GROUP) VALUES (?, 0, ?, ?, ?, ?, ?, '13-15')",
               (event, order, order, first, last, club))
db.commit()
PY

xvfb-run -a -s "-screen 0 3000x2400x24" bash -c '
    "$0" >/dev/null 2>&1 &
    pid=$!
    sleep 4
    import -window root "$1"
    kill $pid' "$station" "$out"
# Crop to the window (it sits at the top left of the otherwise black screen).
convert "$out" -trim +repage "$out"
echo "$out"
