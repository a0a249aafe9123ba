#!/usr/bin/env bash
# The sarif logs of five runs, checked by the SARIF Multitool with the SARIF and the
# code-scanning ingestion rules: a run with findings (the worked examples, a
# continued literal with a hostile name, and suppressed findings with and without a
# reason beside an unused suppression), one with diagnostics that are not errors,
# one with an unreadable and a missing path, one that scans no file, and one whose
# files are outside the root. The tool exits with 0 even when it
# finds errors, so its output is read: no line may hold ": error ".
#
#   sarif_multitool_check.sh LITSCAN SOURCE_ROOT MULTITOOL
#
# Exits 80 (skipped) when the tool is not installed: .ci/run installs it into a
# cache folder when the npm registry can be reached.
set -uo pipefail
litscan=$1 source_root=$2 multitool=$3

if [ ! -x "$multitool" ]; then
  echo "skipped: the SARIF Multitool is not installed at $multitool"
  exit 80
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir src && cp "$source_root"/examples/*.CBL src/
printf '%s\n' '       PROCEDURE DIVISION.' '           DISPLAY "AB' '      -    "CD" TBL(7).' \
  >"src/odd name, 100%.cbl"
printf '       01  W-A  PIC X.\n' >src/COPY1.cpy
{ printf '      *'; head -c 1048600 /dev/zero | tr '\0' x; printf '\n'; } >src/LONG.cbl
printf '%s\n' '       PROCEDURE DIVISION.' '      * litscan: ignore -- kept on purpose' \
  '           MOVE 3 TO X. DISPLAY "S".' '           MOVE 4 TO X. *> litscan: ignore' \
  '      * litscan: ignore' '           MOVE A TO B.' >src/SUP.cbl
ln -s loop.cbl loop.cbl

"$litscan" -R --format=sarif src/*.CBL "src/odd name, 100%.cbl" src/SUP.cbl >findings.sarif
"$litscan" -R --format=sarif src/COPY1.cpy src/LONG.cbl >diagnostics.sarif
"$litscan" -R --format=sarif src loop.cbl nothere >unreadable.sarif 2>/dev/null
mkdir empty
"$litscan" -R --format=sarif empty >empty.sarif 2>/dev/null
"$litscan" -R --format=sarif --root=empty src/*.CBL src/COPY1.cpy >outside.sarif

failed=0
for log in findings diagnostics unreadable empty outside; do
  "$multitool" validate --rule-kind 'Sarif;Gh' "$log.sarif" --output "$log.out.sarif" \
    --log ForceOverwrite >"$log.txt" 2>&1
  if [ ! -s "$log.out.sarif" ] || grep -q ': error ' "$log.txt"; then
    echo "$log.sarif: not valid"
    cat "$log.txt"
    failed=1
  else
    echo "$log.sarif: no error ($(grep -c ': warning ' "$log.txt") warnings)"
  fi
done
exit "$failed"
