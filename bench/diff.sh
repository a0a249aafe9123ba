#!/usr/bin/env bash
# The changed-lines mode on a large estate:
#
#   bench/diff.sh [LITSCAN] [DIRECTORY]   (defaults: build/release/litscan, /tmp/litscan-diff-bench)
#
# Makes (once) a git repository of 100,000 small programs in 100 folders, commits
# them, and changes one line of one file. Then measures with hyperfine, side by side,
# a full review run and a run with --diff=HEAD, which scans the changed file only,
# and shows with --stats how many files each scanned.
set -euo pipefail

source_root=$(cd "$(dirname "$0")/.." && pwd)
litscan=$(realpath "${1:-$source_root/build/release/litscan}")
tree=$(realpath -m "${2:-/tmp/litscan-diff-bench}")
for tool in git hyperfine; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is missing" >&2; exit 1; }
done
[[ -x $litscan ]] || { echo "bench: build $litscan first (cmake --preset release)" >&2; exit 1; }

if [[ ! -f $tree/.done ]]; then
  rm -rf "$tree"
  mkdir -p "$tree"
  echo "bench: writing 100,000 programs into $tree"
  python3 - "$tree" <<'PY'
import os, sys
root = sys.argv[1]
for folder in range(100):
    path = os.path.join(root, "app%02d" % folder)
    os.mkdir(path)
    for n in range(1000):
        with open(os.path.join(path, "P%04d.cbl" % n), "w") as f:
            f.write("       IDENTIFICATION DIVISION.\n       PROGRAM-ID. P%04d.\n"
                    "       PROCEDURE DIVISION.\n" % n)
            for i in range(20):
                f.write("           MOVE %d TO WS-A(%d).\n" % (i, n % 7 + 1))
            f.write("           DISPLAY 'DONE'.\n           STOP RUN.\n")
PY
  (cd "$tree" && git init -q -b main && git add . &&
    git -c user.name=bench -c user.email=bench@example.com commit -qm estate)
  touch "$tree/.done"
fi
# One changed line in one file: the work tree against HEAD.
(cd "$tree" && git checkout -q -- app42/P0042.cbl &&
  sed -i 's/MOVE 3 TO/MOVE 33 TO/' app42/P0042.cbl)

cd "$tree"
echo "full run:    $("$litscan" -R --stats -f json . 2>&1 >/dev/null | tail -1)"
echo "--diff=HEAD: $("$litscan" -R --stats -f json --diff=HEAD . 2>&1 >/dev/null | tail -1)"
hyperfine --warmup 1 --runs 5 -N \
  --command-name "full run" "$litscan -R -f json --exit-zero ." \
  --command-name "diff HEAD" "$litscan -R -f json --exit-zero --diff=HEAD ."
