#!/bin/sh
# Five judges' phones against a station on a virtual screen: builds the station's test host,
# then runs scripts/judges-five.py under xvfb-run. Pictures go to ${1:-build/judges-five}.
set -eu
cd "$(dirname "$0")/.."
make build
cmake --build build --target live_browser_host
exec xvfb-run -a -s "-screen 0 1920x1080x24" /usr/bin/python3 scripts/judges-five.py \
    build/tests/web/live_browser_host "${1:-build/judges-five}"
