#!/usr/bin/env bash
# Writes the sample PDFs and the live stage screenshots kept in docs/: reports on paper from a
# small meet made by tests/reports/PaperSamples.cpp, and /overlay (over a test picture) and
# /announcer from a real station in headless Chromium (tests/web/stage_browser_test.py).
# Needs a configured build (make build) and, for the screenshots, the test packages.
# Usage: scripts/paper-samples.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target report_paper_samples live_browser_host
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
"$build/tests/reports/report_paper_samples" docs
/usr/bin/python3 tests/web/stage_browser_test.py "$build/tests/web/live_browser_host" docs
