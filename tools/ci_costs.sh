#!/usr/bin/env bash
# What each step of .ci/run costs, measured from a clean clone of the
# committed HEAD without the compiler cache:
#   tools/ci_costs.sh <scratch folder>
# clones HEAD into <scratch folder>/tree and runs the steps of .ci/run there
# one by one, each under GNU time (Debian package `time`): the sanitizer build
# and the test run of `make test`, the Release build, the install into a
# scratch prefix and the installed program's start. Prints wall seconds and
# CPU seconds (user + system, the step's own and its children's) per step and
# in all. Packages must be installed already (the deps step is not counted).
set -euo pipefail
src=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
scratch=$1
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
git clone -q "$src" "$scratch/tree"
cd "$scratch/tree"
export CCACHE_DISABLE=1
unset CMAKE_CXX_COMPILER_LAUNCHER
jobs=$(nproc)
test_jobs=$(( jobs / 2 > 0 ? jobs / 2 : 1 ))
prefix=$scratch/prefix
total_wall=0 total_cpu=0

step() {
  local name=$1
  shift
  local times=$scratch/time.txt
  /usr/bin/time -f "%e %U %S" -o "$times" "$@" >"$scratch/$name.log" 2>&1 ||
    { echo "$name failed; see $scratch/$name.log"; exit 1; }
  read -r wall user system <"$times"
  local cpu
  cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
  printf '| %s | %.0f s | %.0f s |\n' "$name" "$wall" "$cpu"
  total_wall=$(awk -v a="$total_wall" -v b="$wall" 'BEGIN { print a + b }')
  total_cpu=$(awk -v a="$total_cpu" -v b="$cpu" 'BEGIN { print a + b }')
}

# The same configurations as the Makefile's test and build targets.
test_cxx=$(sed -nE 's/^TEST_CXX \?= *//p' Makefile)
echo "| step of .ci/run | wall | CPU (user + system) |"
echo "|---|---|---|"
step "sanitizer build" bash -c "cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVANE_SANITIZE=ON \
  -DTORVANE_WERROR=ON -DTORVANE_BUILD_TESTS=ON -DTORVANE_BUILD_UI=ON -DTORVANE_BUILD_BENCH=ON \
  -DCMAKE_CXX_COMPILER=$test_cxx && cmake --build build/test -j $jobs"
step "test run" bash -c "cd build/test && ctest --output-on-failure --no-tests=error -j $test_jobs --timeout 600"
step "Release build" bash -c "cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTORVANE_BUILD_TESTS=OFF -DTORVANE_WERROR=ON && cmake --build build/release -j $jobs"
step "install and start" bash -c "cmake --install build/release --prefix '$prefix' && tools/probe_installed_start.sh '$prefix'"
printf '| all | %.0f s | %.0f s |\n' "$total_wall" "$total_cpu"
