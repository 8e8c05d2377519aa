#!/usr/bin/env bash
# Regenerates the fuel-map lines built into Torvane, in two steps:
#   1. tools/generate_fuel_data.py writes FuelData.csv into the build folder;
#   2. tools/write_fuel_data_source, which reads it and writes it out through
#      the program's own writer (CFuelDataDataFile::SaveCodeModule), turns that
#      CSV into src/fueldata/fuel_data_code_module.cpp.
# Then rebuild; test_fueldata checks that the committed source, the writer and
# the generator agree.
#
# Usage: tools/regenerate_fuel_data.sh [build folder]   (default: build/regenerate)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/regenerate}
source_file=$root/src/fueldata/fuel_data_code_module.cpp

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVANE_BUILD_UI=OFF \
  -DTORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target write_fuel_data_source

mkdir -p "$build/fuel-data"
python3 "$root/tools/generate_fuel_data.py" "$build/fuel-data/FuelData.csv"

"$build/tools/write_fuel_data_source" "$build/fuel-data" "$source_file"
