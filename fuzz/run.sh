#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz": clang, AddressSanitizer, UBSan), checks
# the reference lexer on its own, and runs each target.
#
#   bash fuzz/run.sh --short          CI: 20 seconds per target, one process each
#   bash fuzz/run.sh --long [SECONDS] long runs: SECONDS per target (default 3600) on
#                                     FUZZ_JOBS processes (-fork; default half the
#                                     cores), growing a working corpus kept in the
#                                     build folder
#
# The committed seeds in fuzz/corpus/<target>/ are never changed. A crash leaves its
# input in <build>/artifacts/ and makes the script fail. Each target's executions go
# to <build>/summary.tsv (target, executions, seconds, executions per second, result).
# Needs clang and libclang-rt-14-dev (Debian). FUZZ_BUILD_DIR overrides the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
# The targets named in fuzz/CMakeLists.txt, the one list of them.
read -r -a targets <<<"$(sed -n 's/^set(fuzz_targets \(.*\))$/\1/p' "$root/fuzz/CMakeLists.txt")"

mode="${1:---short}"
case "$mode" in
  --short) seconds=20 jobs=1 ;;
  --long) seconds="${2:-3600}" jobs="${FUZZ_JOBS:-$(( $(nproc) / 2 > 1 ? $(nproc) / 2 : 1 ))}" ;;
  *) echo "usage: $0 --short | --long [seconds per target]" >&2; exit 2 ;;
esac

cd "$root"
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}" reference_lexer_check >/dev/null

# The executions of a run: the final count of a single process, or the last status
# line of the fork mode's parent ("#N: cov: ...").
executions() {
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$1" | tail -1)
  [[ -n "$runs" ]] || runs=$(sed -n 's/^#\([0-9][0-9]*\): cov:.*/\1/p' "$1" | tail -1)
  echo "${runs:-0}"
}

# The lexer target judges the tool's lexer by the reference lexer: check the reference
# on its own first.
"$build/fuzz/reference_lexer_check"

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
  # Source inputs span several 4096-byte blocks. Short runs take them at full length
  # from the start, so that block boundaries are fuzzed in 20 seconds too; long runs
  # let the lengths grow as coverage asks, which runs about twice as many inputs.
  limits=(-max_len=4096)
  [[ "$target" == source_scan ]] && limits=(-max_len=16384)
  [[ "$target" == source_scan && "$mode" == --short ]] && limits+=(-len_control=0)
  [[ -f "$root/fuzz/$target.dict" ]] && limits+=(-dict="$root/fuzz/$target.dict")
  parallel=()
  ((jobs > 1)) && parallel=(-fork="$jobs")
  "$build/fuzz/fuzz_$target" "$work" "$root/fuzz/corpus/$target" "${limits[@]}" "${parallel[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 >"$log" 2>&1 || result=FAILED
  runs=$(executions "$log")
  rate=$((runs / seconds))
  echo -e "$target\t$runs\t$seconds\t$rate\t$result" >>"$summary"
  echo "fuzz_$target: $runs executions in ${seconds}s ($rate/s, $jobs process(es)): $result"
  if [[ "$result" != ok ]]; then
    failed=1
    grep -E 'invariant broken|ERROR:|runtime error|SUMMARY' "$log" | head -20 >&2 || true
  fi
done
exit "$failed"
