#!/usr/bin/env bash
# Regenerates the fuel-map lines built into Torvane, in two steps:
#   1. tools/generate_fuel_data.py writes FuelData.csv into the build folder;
#   2. the program's own writer, CFuelDataDataFile::SaveCodeModule, turns that
#      CSV into src/fueldata/fuel_data_code_module.cpp (run through the
#      test_fueldata case kept for it, RegenerateBuiltInLines).
# Then rebuild; test_fueldata checks that the committed source, the writer and
# the generator agree.
#
# Usage: tools/regenerate_fuel_data.sh [build folder]   (default: build/regenerate)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/regenerate}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVANE_BUILD_UI=OFF >/dev/null
cmake --build "$build" --target test_fueldata

mkdir -p "$build/fuel-data"
python3 "$root/tools/generate_fuel_data.py" "$build/fuel-data/FuelData.csv"

TORVANE_FUEL_DATA_CSV_FOLDER="$build/fuel-data" \
TORVANE_FUEL_DATA_SOURCE="$root/src/fueldata/fuel_data_code_module.cpp" \
  "$build/tests/test_fueldata" --gtest_also_run_disabled_tests \
  --gtest_filter='RegenerateBuiltInLines.DISABLED_FromCsv'

echo "Wrote $root/src/fueldata/fuel_data_code_module.cpp from $build/fuel-data/FuelData.csv"
