#!/usr/bin/env bash
# Starts an installed program once, headless, as far as its login, and fails
# unless it got there with its data, its pictures and its access codes found.
# CI runs it on the program that `make install` put into a scratch prefix.
# Usage: tools/probe_installed_start.sh <prefix>
# The prefix must be a scratch one: it is given access codes of its own when
# it has none, which only its owner can do.
set -euo pipefail
prefix=$(cd "${1:?usage: $0 <prefix>}" && pwd)
program=$prefix/bin/torvane
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

# Nothing of the person running it is read or written: home, settings, user
# records and caches are a scratch folder's, and the current folder is one
# where the program finds nothing of its own.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home TORVANE_CONFIG_HOME=$scratch/config TORVANE_USER_DIR=$scratch/user \
  XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$scratch"

# Three codes of the longest length a login takes, each typed twice.
printf '%s\n' probesales probesales probeengin probeengin probeadmin probeadmin |
  "$program" --set-access-codes-if-missing >"$scratch/codes.log" 2>&1 ||
  { cat "$scratch/codes.log" >&2; echo "the installed program's access codes could not be set" >&2; exit 1; }

# A start that stops at a message box would wait for a click for ever.
probe=$scratch/probe.txt
if ! TORVANE_STARTUP_PROBE=$probe timeout 120 "$program" >"$scratch/start.log" 2>&1; then
  cat "$scratch/start.log" >&2
  echo "the installed program did not start as far as its login" >&2
  exit 1
fi
missing=()
for milestone in splash ready-for-login pictures access-codes; do
  grep -q "^$milestone " "$probe" 2>/dev/null || missing+=("$milestone")
done
if [ ${#missing[@]} -gt 0 ]; then
  cat "$scratch/start.log" >&2
  echo "the installed program's start reported no: ${missing[*]}" >&2
  exit 1
fi
echo "The installed program in $prefix starts as far as its login, with its data, pictures and access codes."
