#!/usr/bin/env bash
# Remakes every file of samples/ from the shipped data, in the order they
# depend on one another: the sample configurations, the load profile, then
# the test script and the two comparisons made from the configurations.
# Usage: tools/make_samples.sh [build folder]   (a test build; make test makes build/test)
# Run it after a change to the shipped data, to the configurations' or the
# comparisons' file layout, or to what the calculations give; the test
# samples_are_current fails until it has run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/test}
cmake --build "$build" --target make_sample_configs make_sample_examples
"$build/tools/make_sample_configs" --gtest_brief=1
python3 "$here/tools/generate_load_profile.py"
"$build/tools/make_sample_examples" --gtest_brief=1
