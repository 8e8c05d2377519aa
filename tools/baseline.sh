#!/usr/bin/env bash
# What a reshaping of the code must leave as it was, recorded from a test build
# so that two trees can be compared:
#   cases/       the case names of every test program (GoogleTest and QtTest)
#                and the ctest entries
#   dump/        tools/dump_results' files (every result table and run state)
#   pdf-text/    the text of every PDF that the tests and the walk-throughs
#                print, as pdftotext -layout reads it, per test program
#   pictures/    the walk-throughs' pictures of every window (tools/walkthrough.sh)
#   includes.txt how many #include lines each folder of the windows has into
#                each folder of src/ (tools/baseline.sh includes alone prints it)
#   suite.txt    the whole suite's outcome
#
# Usage:
#   tools/baseline.sh record <build folder> <output folder>
#       runs the whole suite once (the PDFs are caught as the tests read them)
#       and the walk-throughs; the build folder is a test build (make test).
#   tools/baseline.sh again <build folder> <output folder>
#       runs the walk-throughs once more into <output folder>/pictures-again:
#       the pictures that differ between the two runs of one tree are not
#       stable (the scratch folder's process id in captions and file dialogs,
#       file dates, which control shows focus, layouts grabbed before they
#       settle) and compare passes over them.
#   tools/baseline.sh compare <before folder> <after folder>
#       exits non-zero when anything but the include counts and the unstable
#       pictures differs; a picture counts as the same when either run after
#       (when again was run there too) shows it as the run before did.
#   tools/baseline.sh includes [source folder]
#   tools/baseline.sh pdf-text <output folder>
#       writes pdf-text/ again from the PDFs a record kept in pdf/.
#
# The PDFs are caught without the tests' help: every test reads its PDF with
# pdftotext or pdftoppm, so during the run those two names on PATH lead to a
# wrapper that copies the file it is given before running the real tool.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

# The windows' folders: src/<dir> for the folders that are not core layers.
include_matrix() {
  local src=$1
  (cd "$src" && grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' --include='*.h' --include='*.cpp' .) |
    awk -v core=" foundation datafiles fueldata dataset model performance simulation " '
      {
        file = substr($0, 3, index($0, ":") - 3)
        split(file, parts, "/")
        from = parts[1]
        if (index(core, " " from " ")) next
        match($0, /"[^"]*"/)
        included = substr($0, RSTART + 1, RLENGTH - 2)
        split(included, inc, "/")
        to = inc[1]
        count[from " " to]++
      }
      END { for (pair in count) { split(pair, p, " "); printf "%-22s -> %-22s %5d\n", p[1], p[2], count[pair] } }' |
    sort
}

# The printed pages carry the day they were printed on; that day is written
# as <date> so that records of two days compare.
pdf_text() {
  local out=$1 tool=$2
  rm -rf "$out/pdf-text"
  (cd "$out/pdf" && find . -name '*.pdf' | sort) | while read -r pdf; do
    mkdir -p "$out/pdf-text/$(dirname "$pdf")"
    "$tool" -layout "$out/pdf/$pdf" - |
      sed -E -e 's#[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}#<date>#g' \
        -e 's#(January|February|March|April|May|June|July|August|September|October|November|December) [0-9]{1,2}, [0-9]{4}#<date>#g' \
        > "$out/pdf-text/${pdf%.pdf}.txt"
  done
}

record() {
  local build=$1 out=$2
  build=$(cd "$build" && pwd)
  mkdir -p "$out"
  out=$(cd "$out" && pwd)
  rm -rf "$out"/{cases,dump,pdf,pdf-text,pictures,tools}
  mkdir -p "$out"/{cases,dump,pdf,pdf-text,pictures,tools}
  export LSAN_OPTIONS=suppressions=$here/tests/lsan.supp ASAN_OPTIONS=detect_leaks=0

  # Each program's settings go to a folder of its own, gone at the end.
  local scratch
  scratch=$(mktemp -d)
  echo "test case names"
  ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p' | sort > "$out/cases/ctest.txt"
  for program in "$build"/tests/test_* "$build"/tests/qtest_*; do
    [[ -x $program && -f $program ]] || continue
    local name
    name=$(basename "$program")
    if [[ $name == qtest_* ]]; then
      # A QtTest program runs the class its first argument names.
      local class
      for class in $("$program" --classes); do
        TORVANE_CONFIG_HOME=$scratch/$name QT_QPA_PLATFORM=offscreen "$program" "$class" -functions |
          sed "s/^/$class::/" >> "$out/cases/$name.txt"
      done
    else
      # A parameterized case's listing shows its parameter's bytes, pointers
      # among them; only the name counts.
      "$program" --gtest_list_tests | sed -E 's/  # (GetParam|TypeParam)\(?\)? = .*//' > "$out/cases/$name.txt"
    fi
  done

  echo "dump_results"
  TORVANE_CONFIG_HOME=$scratch/dump_results TORVANE_DUMP="$out/dump" "$build/tools/dump_results" > "$out/dump.log" 2>&1

  # The wrappers copy each PDF into pdf/<program that asked>/<n>-<name>, n
  # counting that program's PDFs in the order they were read.
  local real_text real_raster
  real_text=$(command -v pdftotext)
  real_raster=$(command -v pdftoppm)
  for tool in pdftotext pdftoppm; do
    local real=$real_text
    [[ $tool == pdftoppm ]] && real=$real_raster
    cat > "$out/tools/$tool" <<EOF
#!/usr/bin/env bash
keep=\$TORVANE_BASELINE_PDF
asker=\$(basename "\$(readlink /proc/\$PPID/exe)")
# A QtTest program's classes run as processes of their own, side by side:
# each keeps its PDFs apart, so that their order is the class's own.
if [[ \$asker == qtest_* ]]; then
  asker=\$asker.\$(tr '\\0' '\\n' < /proc/\$PPID/cmdline | sed -n 2p)
fi
for arg in "\$@"; do
  if [[ -f \$arg && \$(head -c 4 "\$arg" 2>/dev/null) == %PDF ]]; then
    mkdir -p "\$keep/\$asker"
    (
      flock 9
      count=\$(( \$(ls "\$keep/\$asker" | wc -l) + 1 ))
      cp "\$arg" "\$keep/\$asker/\$(printf %03d \$count)-\$(basename "\$arg")"
    ) 9>"\$keep/\$asker.lock"
    break
  fi
done
exec $real "\$@"
EOF
    chmod +x "$out/tools/$tool"
  done
  export TORVANE_BASELINE_PDF=$out/pdf PATH=$out/tools:$PATH

  echo "the whole suite"
  (cd "$build" && ctest --output-on-failure -j "${JOBS:-6}" --timeout 600) > "$out/suite.log" 2>&1 || true
  grep -E '^[0-9]+% tests passed|^The following tests|^[[:space:]]+[0-9]+ - ' "$out/suite.log" > "$out/suite.txt" || true

  echo "the walk-throughs"
  bash "$here/tools/walkthrough.sh" "$build" "$out/pictures" > "$out/walkthrough.log" 2>&1 || echo "walk-throughs failed: $out/walkthrough.log"

  # The worksheet is printed by the build, not by a test.
  [[ -f $build/Worksheet.pdf ]] && mkdir -p "$out/pdf/build" && cp "$build/Worksheet.pdf" "$out/pdf/build/001-Worksheet.pdf"

  echo "PDF text"
  rm -f "$out"/pdf/*.lock
  pdf_text "$out" "$real_text"

  include_matrix "$here/src" > "$out/includes.txt"
  rm -rf "$scratch"
  echo "recorded in $out"
}

compare() {
  local before=$1 after=$2 status=0
  for part in cases dump pdf-text suite.txt; do
    if ! diff -r "$before/$part" "$after/$part"; then
      echo "DIFFERENT: $part"
      status=1
    fi
  done
  local unstable=0
  # A picture is the same when a run after shows it as a run before did;
  # the ones the two runs before disagree on are not compared.
  (cd "$before/pictures" && ls) | while read -r picture; do
    if [[ -d $before/pictures-again ]] && ! cmp -s "$before/pictures/$picture" "$before/pictures-again/$picture"; then
      continue
    fi
    local same=0
    for run in pictures pictures-again; do
      [[ -f $after/$run/$picture ]] && cmp -s "$before/pictures/$picture" "$after/$run/$picture" && same=1
    done
    [[ $same == 1 ]] || echo "picture differs: $picture"
  done | tee "$after/pictures-differ.txt"
  if [[ -d $before/pictures-again ]]; then
    unstable=$( (cd "$before/pictures" && ls) | while read -r picture; do
      cmp -s "$before/pictures/$picture" "$before/pictures-again/$picture" || echo x; done | wc -l)
    echo "pictures not compared, as two runs of the same tree differ in them: $unstable"
  fi
  [[ -s $after/pictures-differ.txt ]] && status=1
  diff <(ls "$before/pictures") <(ls "$after/pictures") || status=1
  echo "include counts before and after:"
  diff "$before/includes.txt" "$after/includes.txt" || true
  [[ $status == 0 ]] && echo "same"
  return $status
}

case ${1:-} in
  record) record "$2" "$3" ;;
  again)
    LSAN_OPTIONS=suppressions=$here/tests/lsan.supp bash "$here/tools/walkthrough.sh" "$2" "$3/pictures-again" \
      > "$3/walkthrough-again.log" 2>&1 ;;
  compare) compare "$2" "$3" ;;
  pdf-text) pdf_text "$2" "$(command -v pdftotext)" ;;
  includes) include_matrix "${2:-$here/src}" ;;
  *) sed -n '2,/^set -e/p' "$0" | sed '$d'; exit 2 ;;
esac
