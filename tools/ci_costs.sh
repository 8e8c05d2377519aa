#!/usr/bin/env bash
# What each step of .ci/run costs, measured from a clean clone of the
# committed HEAD without the compiler cache:
#   tools/ci_costs.sh <scratch folder>
# clones HEAD into <scratch folder>/tree and runs that clone's .ci/run there,
# which hands each of its steps to a runner of ours (CI_STEP_RUNNER): each
# runs under GNU time (Debian package `time`), its output in a log of its
# own. Prints each step's wall seconds and CPU seconds (user + system, the
# step's own and its children's) and the sums. The steps are .ci/run's own,
# as it runs them, the packages' check of each `make` included (installing
# none when they are there, as they must be). JOBS=<n> in the environment
# builds on n cores instead of all of them, as it does for make.
set -euo pipefail
src=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
# The steps' timer is GNU time, which no build or test needs, so
# tools/install-deps.sh leaves it out; say so before a long clone and build.
[ -x /usr/bin/time ] || { echo "needs GNU time: apt-get install --no-install-recommends time" >&2; exit 2; }
scratch=$1
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
git clone -q "$src" "$scratch/tree"
export CCACHE_DISABLE=1
unset CMAKE_CXX_COMPILER_LAUNCHER
results=$scratch/steps.txt
: >"$results"

runner=$scratch/time-step
cat >"$runner" <<'EOF'
#!/usr/bin/env bash
# Runs one step of .ci/run under GNU time and notes "<wall> <cpu> <step>".
set -uo pipefail
scratch=$(dirname "$0")
n=$(($(wc -l <"$scratch/steps.txt") + 1))
log=$scratch/step-$n.log
/usr/bin/time -f "%e %U %S" -o "$scratch/time.txt" "$@" >"$log" 2>&1
status=$?
read -r wall user system <"$scratch/time.txt"
cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
echo "$wall $cpu $*" >>"$scratch/steps.txt"
[ "$status" -eq 0 ] || echo "step $n ($*) failed; see $log" >&2
exit "$status"
EOF
chmod +x "$runner"

status=0
(cd "$scratch/tree" && CI_STEP_RUNNER=$runner .ci/run) || status=$?

echo "| step of .ci/run | wall | CPU (user + system) |"
echo "|---|---|---|"
# The scratch prefix that .ci/run made with mktemp, by what it is.
sed -E 's#[^ =]*/tmp\.[A-Za-z0-9]+#<scratch prefix>#g' "$results" |
  awk '{ wall += $1; cpu += $2; step = $0; sub(/^[^ ]+ [^ ]+ /, "", step)
         printf "| %s | %.0f s | %.0f s |\n", step, $1, $2 }
       END { printf "| all | %.0f s | %.0f s |\n", wall, cpu }'
exit "$status"
