#!/usr/bin/env bash
# Writes docs/reliability.md: a record of every reliability case tried and its result.
#
#   bash scripts/reliability-report.sh [--fuzz-seconds N]
#
# 1. runs every fuzz target that fuzz/CMakeLists.txt lists (fuzz/run.sh --long, N
#    seconds each, 20 by default, on FUZZ_JOBS processes: 1 unless set);
# 2. runs every fault transcript of both runs, tests/e2e/classic/faults/ and
#    tests/e2e/review/faults/, with cram against a release build;
# 3. runs the hostile inputs, the biggest ones included (a 100 MB line), through both
#    runs of the same release build under /usr/bin/time -v, checking each result and
#    noting the peak resident memory.
# It is a record, not a check: a failing case is written into the table as failing.
# Needs cmake, g++, clang, libclang-rt-14-dev, python3-cram and time (Debian), and
# about 300 MB of free space in the temporary folder.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
fuzz_seconds=20
if [[ "${1:-}" == --fuzz-seconds ]]; then fuzz_seconds="$2"; fi

build="$root/build/reliability"
work="$(mktemp -d "${TMPDIR:-/tmp}/litscan-reliability-XXXXXX")"
trap 'rm -rf "$work"' EXIT
checker="$root/tests/e2e/classic/faults/report_check.py"
make_hostile="$root/tests/e2e/support/make_hostile.py"
out="$root/docs/reliability.md"
mkdir -p "$root/docs"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
# Eight jobs, as the presets build.
cmake --build "$build" -j 8 --target litscan >/dev/null
litscan="$build/litscan"

# --- fuzzing ---
# What a target checks: the first sentence of the comment that opens its source.
fuzz_checks() {
  awk '/^\/\// { sub(/^\/\/ ?/, ""); if ($0 == "") exit; printf "%s ", $0; next } { exit }' \
    "$root/fuzz/$1_target.cpp" |
    sed -E 's/^Fuzz target: //; s/([.]) [A-Z(].*/\1/; s/ $//; s/\|/\\|/g; s/^(.)/\u\1/'
}
fuzz_rows=""
# A summary left by an earlier run must not stand for this one.
rm -f "$build/fuzz/summary.tsv"
if FUZZ_JOBS="${FUZZ_JOBS:-1}" FUZZ_BUILD_DIR="$build/fuzz" \
  bash "$root/fuzz/run.sh" --long "$fuzz_seconds" >"$work/fuzz.log" 2>&1 ||
  [[ -s "$build/fuzz/summary.tsv" ]]; then
  while IFS=$'\t' read -r target runs seconds _ result; do
    # A failed target: the first line of its log that says what broke.
    if [[ "$result" != ok ]]; then
      why="$(grep -m 1 -E 'invariant broken|ERROR:|runtime error' "$build/fuzz/$target.log" |
        cut -c1-160 | sed 's/|/\\|/g')"
      [[ -n "$why" ]] && result+=": $why"
    fi
    fuzz_rows+="| fuzz_$target | $(fuzz_checks "$target") | $runs | $seconds | $result |"$'\n'
  done <"$build/fuzz/summary.tsv"
else
  # fuzz/run.sh stopped before the targets ran: a build failure, or the reference
  # lexer failing its own check. Its first failure line says which.
  why="$(grep -m 1 -E '^FAIL|error' "$work/fuzz.log" | cut -c1-160 | sed 's/|/\\|/g')"
  fuzz_rows="| (none ran) | fuzz/run.sh stopped before the targets ran: ${why:-see its output} | | | FAILED |"$'\n'
fi

# --- fault transcripts ---
# fault_rows RUN: one table row per fault transcript of tests/e2e/RUN/faults/.
fault_rows() {
  local transcript name summary log result
  for transcript in "$root/tests/e2e/$1/faults"/*.t; do
    name="$(basename "$transcript" .t)"
  # The first sentence of the transcript's opening paragraph names the case.
    summary="$(awk 'NF == 0 { exit } { printf "%s ", $0 }' "$transcript" |
      sed -E 's/([.)]) [A-Z(].*/\1/; s/ $//; s/\|/\\|/g')"
    log="$work/$1-$name.cram"
    LITSCAN="$litscan" LITSCAN_PROJECT_VERSION="$version" SOURCE_ROOT="$root" \
      cram3 --shell=/bin/bash --indent=2 "$transcript" >"$log" 2>&1
    case "$(tail -1 "$log")" in
      *"1 skipped"*) result="skipped: $(grep -o 'skipped: .*' "$log" | head -1)" ;;
      *"0 failed"*) result="passed" ;;
      *) result="FAILED" ;;
    esac
    echo "| $name | $summary | $result |"
  done
}
version="$(sed -n 's/^project(litscan VERSION \([0-9][0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
classic_fault_rows="$(fault_rows classic)"$'\n'
review_fault_rows="$(fault_rows review)"$'\n'

# --- hostile inputs on the release build ---
hostile_rows=""
# measure CASE INPUT_DESCRIPTION EXPECTED_CHECK GROUP [OPTIONS]: runs litscan on GROUP
# in the current folder under /usr/bin/time -v; EXPECTED_CHECK is a command that
# prints what the result was.
measure() {
  local case_name="$1" input="$2" check="$3" group="$4" options="${5:-}"
  local timing="$work/time.txt" status found peak
  if [[ -n "$options" ]]; then
    /usr/bin/time -v -o "$timing" "$litscan" "$options" "$group" >/dev/null 2>&1
  else
    /usr/bin/time -v -o "$timing" "$litscan" "$group" >/dev/null 2>&1
  fi
  status=$?
  peak="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$timing")"
  found="$(eval "$check" 2>&1 | paste -sd ';' | sed 's/;/; /g')"
  hostile_rows+="| $case_name | $input | $status | $found | $peak KiB |"$'\n'
}
whole() { python3 "$checker" whole "$1"; }
count() { python3 "$checker" count "$1" "$2"; }

mkdir "$work/hostile" && cd "$work/hostile" || exit 1
python3 "$make_hostile" long-line L1.CBL 1310720
measure "100 MB line without a line end" "$(du -m L1.CBL | cut -f1) MB" \
  'whole L.QRX; grep -ac "^L1.CBL 10722  000000     DISPLAY" L.QRX | sed "s/^/DISPLAY record as line 10722 (1,310,722 wrapped): /"' \
  'L*.CBL'
rm -f L1.CBL
python3 "$make_hostile" long-line K1.CBL 65536
measure "5 MB line without a line end" "5 MB" \
  'whole K.QRX; grep -ac "^K1.CBL 65538" K.QRX | sed "s/^/DISPLAY record as line 65538: /"' 'K*.CBL'
python3 "$make_hostile" random R1.CBL 10000000
measure "random bytes (no 0x1A) behind a header line" "10 MB" \
  'whole R.QRX; echo "$(count R.QRX R1.CBL) literal records"' 'R*.CBL'
measure "the same, option N cleared (control bytes raw)" "10 MB" 'echo "run completed"' \
  'R*.CBL' '(-N)'
python3 "$make_hostile" nuls N1.CBL 100000000
measure "NUL bytes only" "100 MB" 'whole N.QRX; echo "(header, separator, trailer)"' 'N*.CBL'
measure "NUL bytes only, option N cleared" "100 MB" 'whole N.QRX' 'N*.CBL' '(-N)'
rm -f N1.CBL
python3 "$make_hostile" control-z Z1.CBL 4096
measure "0x1A bytes only" "4 KB" 'whole Z.QRX; echo "(header, separator, trailer)"' 'Z*.CBL'
python3 "$make_hostile" many-lines M1.CBL 100005
measure "100,005 lines" "$(du -m M1.CBL | cut -f1) MB" \
  'grep -a "^M1.CBL" M.QRX | cut -c8-12 | tr "\n" " " | sed "s/^/line numbers: /"' 'M*.CBL'
python3 "$make_hostile" many-files many 10000 && cd many
measure "a group of 10,000 small files" "10,000 files" \
  'whole H.QRX; echo "$(count H.QRX H) literal records"' 'H*.CBL'

# The same inputs through the review run, its json output kept in review.json.
review_rows=""
# measure_review CASE INPUT_DESCRIPTION EXPECTED_CHECK [ARGUMENTS...]: runs
# litscan -R --format=json ARGUMENTS in the current folder under /usr/bin/time -v.
measure_review() {
  local case_name="$1" input="$2" check="$3" timing="$work/time.txt" status found peak
  shift 3
  /usr/bin/time -v -o "$timing" "$litscan" -R --format=json "$@" >"$work/review.json" 2>/dev/null
  status=$?
  peak="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$timing")"
  found="$(eval "$check" 2>&1 | paste -sd ';' | sed 's/;/; /g')"
  review_rows+="| $case_name | $input | $status | $found | $peak KiB |"$'\n'
}
# The summary's counts and the codes of the diagnostics, from review.json.
summary() {
  python3 - "$work/review.json" <<'PYTHON'
import collections, json, sys
records = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8") if line.strip()]
last = records[-1] if records else {}
if last.get("type") != "summary":
    print("no summary line: output cut")
else:
    codes = collections.Counter(r["code"] for r in records if r["type"] == "diagnostic")
    print("%d findings, %d errors" % (last["findings"], last["errors"]))
    if codes:
        print(", ".join("%s %d" % item for item in sorted(codes.items())))
PYTHON
}
# The lines of the findings, from review.json.
finding_lines() {
  python3 -c 'import json, sys
print("lines: " + " ".join(str(json.loads(l)["line"]) for l in open(sys.argv[1])
                          if "\"type\":\"finding\"" in l))' "$work/review.json"
}

mkdir "$work/review" && cd "$work/review" || exit 1
python3 "$make_hostile" long-line L1.CBL 1310720
measure_review "100 MB line without a line end" "$(du -m L1.CBL | cut -f1) MB" summary L1.CBL
rm -f L1.CBL
python3 "$make_hostile" random R1.CBL 10000000
measure_review "random bytes (no 0x1A) behind a header line" "10 MB" summary R1.CBL
rm -f R1.CBL
python3 "$make_hostile" nuls N1.CBL 100000000
measure_review "NUL bytes only" "100 MB" summary N1.CBL
rm -f N1.CBL
python3 "$make_hostile" control-z Z1.CBL 4096
measure_review "0x1A bytes only" "4 KB" summary Z1.CBL
python3 "$make_hostile" many-lines M1.CBL 100005
measure_review "100,005 lines" "$(du -m M1.CBL | cut -f1) MB" finding_lines M1.CBL
python3 "$make_hostile" many-files many 10000
measure_review "a tree of 10,000 small files" "10,000 files" summary many
cd "$root" || exit 1

{
  echo "# Reliability record"
  echo
  echo "What was tried against litscan's behaviour under bad input and faults, and what"
  echo "came of it. Written by \`bash scripts/reliability-report.sh\` on $(date -u +%Y-%m-%d)"
  echo "($(uname -sr), $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo 'no git'));"
  echo "run it again to refresh it. It is a record, not a check."
  echo
  echo "## Fuzzing (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)"
  echo
  echo "Every target that fuzz/CMakeLists.txt lists, from its seeds in fuzz/corpus/,"
  echo "for $fuzz_seconds seconds on ${FUZZ_JOBS:-1} process(es). Long runs: \`bash fuzz/run.sh --long 3600\`."
  echo
  echo "| target | what it checks | executions | seconds | result |"
  echo "|---|---|---|---|---|"
  printf '%s' "$fuzz_rows"
  echo
  echo "## Fault cases of the classic run (tests/e2e/classic/faults/, end to end with the release binary)"
  echo
  echo "| transcript | case | result |"
  echo "|---|---|---|"
  printf '%s' "$classic_fault_rows"
  echo
  echo "## Fault cases of the review run (tests/e2e/review/faults/, end to end with the release binary)"
  echo
  echo "| transcript | case | result |"
  echo "|---|---|---|"
  printf '%s' "$review_fault_rows"
  echo
  echo "## Hostile inputs of the classic run (release build, console to /dev/null)"
  echo
  echo "Peak memory is the maximum resident set size that /usr/bin/time -v reports."
  echo
  echo "| input | size | exit status | result | peak memory |"
  echo "|---|---|---|---|---|"
  printf '%s' "$hostile_rows"
  echo
  echo "## Hostile inputs of the review run (release build, \`litscan -R --format=json\`)"
  echo
  echo "The result is read from the json output: the summary's counts and the diagnostics' codes."
  echo
  echo "| input | size | exit status | result | peak memory |"
  echo "|---|---|---|---|---|"
  printf '%s' "$review_rows"
} >"$out"
echo "wrote $out"
