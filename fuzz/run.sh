#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, UBSan) in their own build
# folder, checks the reference lexer on its own, and runs each target.
#
#   bash fuzz/run.sh --short          CI: 20 seconds per target, under two minutes in all
#   bash fuzz/run.sh --long [SECONDS] long runs: SECONDS per target (default 3600),
#                                     growing a working corpus kept in the build folder
#
# The committed seeds in fuzz/corpus/<target>/ are never changed. A crash leaves its
# input in <build>/artifacts/ and makes the script fail. Each target's executions go
# to <build>/summary.tsv (target, executions, seconds, result).
# Needs clang and libclang-rt-14-dev (Debian). FUZZ_BUILD_DIR overrides the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
targets=(source_scan command_tail name_match lexer)

mode="${1:---short}"
case "$mode" in
  --short) seconds=20 ;;
  --long) seconds="${2:-3600}" ;;
  *) echo "usage: $0 --short | --long [seconds per target]" >&2; exit 2 ;;
esac

cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

# The lexer target judges the tool's lexer by the reference lexer: check the reference
# on its own first.
"$build/reference_lexer_check"

mkdir -p "$build/artifacts"
summary="$build/summary.tsv"
: >"$summary"
failed=0
for target in "${targets[@]}"; do
  # Short runs start from the seeds alone; long runs keep what they found.
  work="$build/corpus/$target"
  [[ "$mode" == --short ]] && rm -rf "$work"
  mkdir -p "$work"
  log="$build/$target.log"
  result=ok
  # Source inputs reach several 4096-byte blocks from the start, so that block
  # boundaries are fuzzed in short runs too.
  limits=(-max_len=4096)
  [[ "$target" == source_scan ]] && limits=(-max_len=16384 -len_control=0)
  [[ -f "$root/fuzz/$target.dict" ]] && limits+=(-dict="$root/fuzz/$target.dict")
  "$build/fuzz_$target" "$work" "$root/fuzz/corpus/$target" "${limits[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 >"$log" 2>&1 || result=FAILED
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  echo -e "$target\t${runs:-0}\t$seconds\t$result" >>"$summary"
  echo "fuzz_$target: ${runs:-0} executions in ${seconds}s: $result"
  if [[ "$result" != ok ]]; then
    failed=1
    grep -E 'invariant broken|ERROR:|runtime error|SUMMARY' "$log" | head -20 >&2 || true
  fi
done
exit "$failed"
