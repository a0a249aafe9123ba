#!/usr/bin/env bash
# Runs one cram transcript as a ctest test: cram's own status, except that a
# transcript which cram skipped (it exited 80: it cannot run on this machine) exits
# 80 here too, so that ctest counts it as skipped instead of passed.
#
#   run_transcript.sh CRAM [CRAM OPTIONS] TRANSCRIPT
set -uo pipefail
output="$("$@" 2>&1)"
status=$?
printf '%s\n' "$output"
if ((status == 0)) && grep -q '^# Ran 1 tests, 1 skipped, 0 failed\.$' <<<"$output"; then
  exit 80
fi
exit "$status"
