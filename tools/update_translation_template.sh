#!/usr/bin/env bash
# Remakes the translation template translations/torvane.ts: every text the
# program shows, gathered by Qt's lupdate from the windows' sources and forms
# and from the string table (written out by the translation_texts tool), with
# no translation. No source locations are kept, so the template changes only
# when a text does.
#
#   update_translation_template.sh <translation_texts> <lupdate> <template.ts>
#   update_translation_template.sh --check <translation_texts> <lupdate> <template.ts>
#
# With --check nothing is written: it fails when the template is not what it
# would remake.
set -euo pipefail

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
if [ $# -ne 3 ]; then
  echo "usage: $0 [--check] <translation_texts> <lupdate> <template.ts>" >&2
  exit 2
fi
texts_tool=$1
lupdate=$2
template=$3
source_dir=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$texts_tool" > "$work/string_table_texts.cpp"
# The Qt-free code marks the literals that a window translates with
# TRANSLATABLE(context, text) (foundation/translatable.h).
"$lupdate" -silent -locations none -no-obsolete -no-ui-lines \
  -tr-function-alias QT_TRANSLATE_NOOP+=TRANSLATABLE \
  -extensions cpp,h,ui "$source_dir/src" "$work/string_table_texts.cpp" -ts "$work/torvane.ts" >&2

if [ $check -eq 0 ]; then
  cp "$work/torvane.ts" "$template"
  exit 0
fi
if ! cmp -s "$work/torvane.ts" "$template"; then
  echo "$template is not the template the sources make: a text was added, changed or removed." >&2
  echo "Remake it with 'make translations' and commit it. The difference:" >&2
  diff -u "$template" "$work/torvane.ts" | head -40 >&2 || true
  exit 1
fi
