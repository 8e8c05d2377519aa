#!/usr/bin/env bash
# Runs the first-start walk-through (a new user's first start of the program,
# every window answered as a person would) on a virtual X display and saves a
# picture of each window. Usage: tools/walkthrough.sh [build folder] [picture folder]
# The build folder is a test build (make test makes build/test).
set -euo pipefail
build=${1:-build/test}
shots=${2:-${TMPDIR:-/tmp}/torvane-walkthrough}
mkdir -p "$shots"
here=$(cd "$(dirname "$0")/.." && pwd)
TORVANE_SHOTS_DIR=$(cd "$shots" && pwd) QT_QPA_PLATFORM=xcb \
  LSAN_OPTIONS=suppressions=$here/tests/lsan.supp \
  xvfb-run -a -s "-screen 0 1600x1000x24" "$build/tests/qtest_app_test_walkthrough"
echo "Pictures of every window: $shots"
