#!/usr/bin/env bash
# Runs the tests of the user's files, their modes, owners and locks (the ctest
# label "files") of a build folder that `make test` made, as an ordinary user:
# file modes hold every user but root, so a test that passes for root alone
# would pass CI unseen. CI runs them so after root's run of every test.
#
# As root, the user is a throw-away one, made for the run with a home and a
# temporary folder of its own and removed after (the tests take uid 65534,
# nobody, for "another user", so nobody cannot be the one). It runs the
# programs where they were built, as root left them: root's own folders above
# the tree (a clone under /root) are opened for the run to others' search
# alone (o+x: passing through, not listing), and the tests' settings folders
# in the build folder are lent to it; both are given back at the end.
#
# Usage: tools/test_as_ordinary_user.sh [build folder, default build/test]
# (as another user than root it has nothing to add to make test's run).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
  echo "$(id -un) is an ordinary user already, whom make test ran every test as"
  exit 0
fi
source=$(pwd -P)
build=$(cd "${1:-build/test}" && pwd -P)
[ -f "$build/CTestTestfile.cmake" ] || { echo "$0: $build holds no tests: run make test first" >&2; exit 2; }

command -v useradd >/dev/null || { apt-get update -qq && apt-get install -y -qq passwd; }
home=$(mktemp -d /tmp/torvane-user.XXXXXX)
user=torvane-$(basename "$home" | cut -d. -f2 | tr 'A-Z' 'a-z')
opened=()
lent=("$build/Testing" "$build/tests/config-home")
owner=$(stat -c %u:%g "$build")
give_back() {
  for folder in "${lent[@]}"; do
    [ -e "$folder" ] && chown -R "$owner" "$folder"
  done
  for folder in "${opened[@]}"; do
    chmod o-x "$folder"
  done
  userdel "$user" 2>/dev/null || true
  rm -rf "$home"
}
trap give_back EXIT
useradd --home-dir "$home" --no-create-home --user-group --shell /bin/sh "$user"
group=$(id -gn "$user")
as_user() { setpriv --reuid="$user" --regid="$group" --init-groups "$@"; }
mkdir -p "$home/tmp" "${lent[@]}"
chown -R "$user:$group" "$home" "${lent[@]}"

# Every folder above the source and build trees that the user cannot pass.
for tree in "$source" "$build"; do
  folder=$tree
  while [ "$folder" != / ]; do
    folder=$(dirname "$folder")
    if ! as_user test -x "$folder"; then
      chmod o+x "$folder"
      opened+=("$folder")
    fi
  done
done
for needed in "$source/CMakeLists.txt" "$build/CTestTestfile.cmake"; do
  as_user test -r "$needed" ||
    { echo "$0: $user cannot read $needed: the tree must be readable by others (umask 022)" >&2; exit 2; }
done

jobs=${TEST_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}
echo "Running the tests labelled files as $user (uid $(id -u "$user")), home $home"
as_user env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_RUNTIME_DIR \
  HOME="$home" TMPDIR="$home/tmp" USER="$user" LOGNAME="$user" \
  ctest --test-dir "$build" -L '^files$' --output-on-failure --no-tests=error -j "$jobs" --timeout 600
