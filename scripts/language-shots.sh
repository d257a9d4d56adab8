#!/usr/bin/env bash
# Screenshots of the reports dialog and of a results page in French, Russian and Japanese, kept
# in docs/i18n/: the dialog grabbed offscreen, the page rendered by headless Chromium at 1366x768
# from a page the station writes (tests/reports/LanguageShots.cpp).
# Needs a configured build (make build) and chromium.
# Usage: scripts/language-shots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target report_language_shots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
"$build/tests/reports/report_language_shots" "$work" fr ru ja
for code in fr ru ja; do
    cp "$work/reports-dialog-$code.png" docs/i18n/
    page=$(find "$work/pages-$code" -name 'Technical Results by Rank.html' | head -n 1)
    chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1366,768 \
        --screenshot="$PWD/docs/i18n/results-report-$code.png" "file://$page" >/dev/null 2>&1
    echo "docs/i18n/results-report-$code.png"
done
