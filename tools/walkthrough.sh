#!/usr/bin/env bash
# Runs the walk-throughs (a new user's first start of the program and the
# days that follow, every window answered as a person would) on a virtual X
# display and saves a picture of each window, then pictures of every dialog.
# Usage: tools/walkthrough.sh [build folder] [picture folder] [screen, e.g. 1024x700]
# The build folder is a test build (make test makes build/test).
set -euo pipefail
build=${1:-build/test}
shots=${2:-${TMPDIR:-/tmp}/torvane-walkthrough}
screen=${3:-1600x1000}
mkdir -p "$shots"
here=$(cd "$(dirname "$0")/.." && pwd)
for walk in TestWalkthrough TestDialogKeys; do
  TORVANE_SHOTS_DIR=$(cd "$shots" && pwd) QT_QPA_PLATFORM=xcb \
    LSAN_OPTIONS=suppressions=$here/tests/lsan.supp \
    xvfb-run -a -s "-screen 0 ${screen}x24" "$build/tests/qtest_app" "$walk"
done
echo "Pictures of every window: $shots"
