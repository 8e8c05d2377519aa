#!/usr/bin/env bash
# What a clean `make test` build and test run cost, measured so that two trees
# can be compared back to back:
#   tools/build_costs.sh <source tree> <build folder> <output folder>
# configures <build folder> from nothing as `make test` does (same options, no
# compiler cache), builds it with every core and runs the suite as `make test`
# runs it, on half the cores (JOBS= and TEST_JOBS= set the two counts). It
# writes to <output folder>:
#   total.txt   wall time and CPU seconds (user + system) of the build and of
#               the test run, the number of build steps and test programs
#   units.txt   every compile and link step: CPU seconds, peak memory (MB),
#               wall seconds and its output, the dearest first
#   tests.txt   every ctest entry's wall seconds, the longest first
# Needs GNU time (Debian package `time`) for each step's CPU and memory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$1" && pwd)
build=$2
out=$3
jobs=${JOBS:-$(nproc)}
# The suite runs as `make test` runs it: on half the cores (the Makefile's TEST_JOBS).
test_jobs=${TEST_JOBS:-$(( jobs / 2 > 0 ? jobs / 2 : 1 ))}
# The compiler `make test` uses unless told otherwise (the Makefile's TEST_CXX).
# An older tree without it is built with CMake's default compiler.
compiler=${TEST_CXX:-$(sed -nE 's/^TEST_CXX \?= *//p' "$src/Makefile")}
compiler_option=()
[[ -n $compiler ]] && compiler_option=(-DCMAKE_CXX_COMPILER="$compiler")
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$build"
mkdir -p "$build"
build=$(cd "$build" && pwd)

# Every compile and link goes through a launcher that appends its cost to one
# log; each line is a single short write, so parallel steps don't interleave.
launcher=$out/step_cost
cat > "$launcher" <<'LAUNCHER'
#!/usr/bin/env bash
target=$1 previous=
for arg in "$@"; do
  [[ $previous == -o ]] && target=$arg
  previous=$arg
done
exec /usr/bin/time -a -o "$TORVANE_STEP_COSTS" -f "%U %S %M %e $target" "$@"
LAUNCHER
chmod +x "$launcher"
export TORVANE_STEP_COSTS=$out/steps.log CCACHE_DISABLE=1
rm -f "$TORVANE_STEP_COSTS"

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

measure() {  # measure <label> <command...>: wall and CPU of the command and its children
  local label=$1; shift
  /usr/bin/time -o "$out/$label.time" -f "%e %U %S" "$@"
}

measure configure cmake -S "$src" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug \
  "${compiler_option[@]}" -DTORVANE_SANITIZE=ON -DTORVANE_BUILD_TESTS=ON -DTORVANE_BUILD_UI=ON -DTORVANE_BUILD_BENCH=ON \
  -DCMAKE_C_COMPILER_LAUNCHER="$launcher" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" \
  -DCMAKE_CXX_LINKER_LAUNCHER="$launcher" > "$out/configure.log"
measure build cmake --build "$build" -j "$jobs" > "$out/build.log" 2>&1
measure tests ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$test_jobs" --timeout 600 \
  > "$out/tests.log" 2>&1 || echo "some tests failed: $out/tests.log"

sort -k1,1gr <(awk '{ printf "%8.1f %7.0f %7.1f %s\n", $1 + $2, $3 / 1024, $4, $5 }' "$TORVANE_STEP_COSTS") > "$out/units.txt"
sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/p' "$out/tests.log" | sort -gr > "$out/tests.txt"
{
  for step in configure build tests; do
    tail -1 "$out/$step.time" | awk -v step="$step" '{ printf "%-10s wall %7.0f s  CPU %7.0f s\n", step, $1, $2 + $3 }'
  done
  echo "compile and link steps: $(wc -l < "$TORVANE_STEP_COSTS"), their CPU: $(awk '{ s += $1 + $2 } END { printf "%.0f", s }' "$TORVANE_STEP_COSTS") s"
  echo "steps above 20 CPU-s: $(awk '$1 > 20' "$out/units.txt" | wc -l), above 1 GB: $(awk '$2 > 1024' "$out/units.txt" | wc -l)"
  echo "ctest entries: $(wc -l < "$out/tests.txt"), test programs: $(find "$build/tests" -maxdepth 1 -type f -executable -name '*test_*' | wc -l)"
  grep -E '^[0-9]+% tests passed' "$out/tests.log" || true
} > "$out/total.txt"
cat "$out/total.txt"
