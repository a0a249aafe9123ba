#!/usr/bin/env bash
# The speed benchmark, in one command:
#
#   bench/run.sh [CORPUS_DIRECTORY]      (default: $LITSCAN_BENCH_CORPUS or /tmp/litscan-bench)
#
# Builds the release binary with the benchmarks (preset "bench", in build/bench),
# generates the corpus when it is absent (about 500 MB: c100/ and c400/) and the review
# run's trees (about 600 MB: tree/, t100/, t1000/, t10000/, and long/ and short/ of one line
# each), makes the floor program's plan from one litscan run per corpus size, takes
# litscan's peak resident memory for both sizes and the review run's for the trees and
# the lines, then measures in one hyperfine run, side by side on the page-cached files:
# litscan, the floor program, cat, grep and rg on the corpus, the review run with one
# job on c100/ in text, json and csv beside `rg -j1 -n`, and the review run on tree/
# with the default jobs and in json with every job count from 1 to the cores, beside
# rg and a parallel cat of the tree; every command's
# standard output goes into a pipe (`| cat >/dev/null`), because GNU grep stops at its
# first match when its output is /dev/null. Last come the micro-benchmarks of
# read_next and of the examination of code lines.
set -euo pipefail

source_root=$(cd "$(dirname "$0")/.." && pwd)
corpus=$(realpath -m "${1:-${LITSCAN_BENCH_CORPUS:-/tmp/litscan-bench}}")

# The public tools the measurement uses, from Debian's packages.
declare -A package_of=([hyperfine]=hyperfine [rg]=ripgrep [/usr/bin/time]=time [python3]=python3
                       [cmake]=cmake)
missing=()
for tool in "${!package_of[@]}"; do
  command -v "$tool" >/dev/null || missing+=("${package_of[$tool]}")
done
dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q 'install ok installed' ||
  missing+=(libbenchmark-dev)
if ((${#missing[@]} > 0)); then
  if [[ $(id -u) != 0 ]]; then
    echo "bench: please install these Debian packages first: ${missing[*]}" >&2
    exit 1
  fi
  echo "bench: installing ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cd "$source_root"
cmake --preset bench >/dev/null
cmake --build --preset bench --parallel "$(nproc)" >/dev/null
litscan=$source_root/build/bench/litscan
floor=$source_root/build/bench/bench/litscan_floor

# The machine's load average, with what is measured next: other work on it moves the figures.
note_load() { echo "bench: load average $(cut -d ' ' -f 1-3 /proc/loadavg) before $1"; }

build/bench/bench/litscan_corpus "$corpus"
build/bench/bench/litscan_trees "$corpus"
cd "$corpus"

note_load "the peak memory runs"
for group in c100 c400; do
  # The prepass: one run whose console output and report become the floor's plan.
  "$litscan" "$group/PGM*.CBL" >"$group.out"
  python3 "$source_root/bench/make_plan.py" "$group.out" "$group/PGM.QRX" "$group.plan"
  for run in $(seq 1 11); do
    /usr/bin/time -v -o "$group.rss.$run" "$litscan" "$group/PGM*.CBL" | cat >/dev/null
  done
done
# The review run's peak memory, the sizes taken in turn so that the machine's other
# load falls on all alike: trees of 100, 1,000 and 10,000 files, and a line of
# 100 MB against one of 80 bytes (free format and --whole-file, so that the whole
# kept part of the line is lexed). --exit-zero: findings are no failure here.
for run in $(seq 1 11); do
  for tree in t100 t1000 t10000; do
    /usr/bin/time -v -o "review-$tree.rss.$run" "$litscan" --exit-zero -R "$tree" | cat >/dev/null
  done
  for line in short long; do
    /usr/bin/time -v -o "review-$line.rss.$run" "$litscan" --exit-zero --source-format=free \
      --whole-file "$line/LINE.cbl" | cat >/dev/null
  done
done
cat c100/PGM*.CBL c400/PGM*.CBL >/dev/null # into the page cache
find tree -type f -exec cat {} + >/dev/null

note_load "the timed runs"
pipe='| cat >/dev/null'
quote="'\"'"
literal="'\"|(^|[ (,])[+-]?[0-9]'"
# The review run with every job count from 1 to the machine's cores, in json, beside
# the tree read by as many parallel cat processes: names that end in -tree read tree/.
cores=$(nproc)
every_job=()
for jobs in $(seq 1 "$cores"); do
  every_job+=(-n "review-j$jobs-tree" "$litscan --exit-zero -j$jobs -f json -R tree $pipe")
done
every_job+=(-n read-floor-tree "find tree -type f -print0 | xargs -0 -n 16 -P$cores cat $pipe")
hyperfine --style basic --warmup 2 --min-runs 15 --export-json "$corpus/results.json" \
  -n litscan "$litscan 'c100/PGM*.CBL' $pipe" \
  -n floor "$floor c100.plan c100 'PGM*.CBL' c100/FLOOR.QRX $pipe" \
  -n cat "cat c100/PGM*.CBL $pipe" \
  -n grep-quote "grep -n $quote c100/PGM*.CBL $pipe" \
  -n grep-literal "grep -nE $literal c100/PGM*.CBL $pipe" \
  -n rg-quote "rg -n $quote c100/PGM*.CBL $pipe" \
  -n rg-literal "rg -n $literal c100/PGM*.CBL $pipe" \
  -n litscan-400 "$litscan 'c400/PGM*.CBL' $pipe" \
  -n floor-400 "$floor c400.plan c400 'PGM*.CBL' c400/FLOOR.QRX $pipe" \
  -n review-j1 "$litscan --exit-zero -j1 -R c100 $pipe" \
  -n review-j1-json "$litscan --exit-zero -j1 -f json -R c100 $pipe" \
  -n review-j1-csv "$litscan --exit-zero -j1 -f csv -R c100 $pipe" \
  -n rg-j1-literal "rg -j1 -n $literal c100 $pipe" \
  -n review-tree "$litscan --exit-zero -R tree $pipe" \
  -n rg-tree "rg -n $literal tree $pipe" \
  -n rg-quote-tree "rg -n $quote tree $pipe" \
  "${every_job[@]}"

note_load "the summary"
python3 "$source_root/bench/summarise.py" "$corpus" "$corpus/results.json" | tee "$corpus/summary.txt"

echo
"$source_root/build/bench/bench/litscan_micro" --benchmark_counters_tabular=true \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
