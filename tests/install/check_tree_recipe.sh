#!/usr/bin/env bash
# Tries the classic run's recipe for a whole source tree (docs/classic-run.md):
# one litscan run per directory, started by find and xargs -P on every core,
# each run in its own directory. The tree is generated here: a few hundred folders, some names
# with spaces, most holding one to three small programs whose literal lines
# name their folder, some holding no program at all. Each folder must end with
# exactly one report, whole (banner, its own files' records and separators,
# closing rule), holding no record of any other folder.
#
# Usage: tests/install/check_tree_recipe.sh [LITSCAN]
# LITSCAN defaults to the environment variable LITSCAN, then to litscan on PATH.
set -euo pipefail

litscan="${1:-${LITSCAN:-$(command -v litscan || true)}}"
[[ -x "$litscan" ]] || { echo "check_tree_recipe: no litscan binary given" >&2; exit 2; }
litscan="$(cd "$(dirname "$litscan")" && pwd)/$(basename "$litscan")"
work="$(mktemp -d "${TMPDIR:-/tmp}/litscan-tree.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Stops the check with a message on standard error.
fail() {
  echo "check_tree_recipe: FAIL: $*" >&2
  exit 1
}

tops=12        # folders below the root
subs=24        # folders below each of them
tree="$work/SRC"      # the tree the recipe reviews
expected="$work/expected"  # per folder: the records its report must hold

# Writes program number $3 of folder number $2 into folder $1, and appends the
# two records it yields to the folder's expectations in $4.
write_program() {
  local dir="$1" id="$2" k="$3" records="$4"
  printf '%s\n' \
    '000100 IDENTIFICATION DIVISION.' \
    "000200 PROGRAM-ID. P$k." \
    '000300 DATA DIVISION.' \
    '000400 WORKING-STORAGE SECTION.' \
    '000500 01  W-N             PIC 9(5)   VALUE 1.' \
    '000600 PROCEDURE DIVISION.' \
    "000700     MOVE $id TO W-N." \
    "000800     DISPLAY \"FOLDER $id PROGRAM $k\"." \
    '000900     STOP RUN.' >"$dir/P$k.CBL"
  printf '%s\n' \
    "P$k.CBL 00007  000700     MOVE $id TO W-N." \
    "P$k.CBL 00008  000800     DISPLAY \"FOLDER $id PROGRAM $k\"." >>"$records"
}

# Makes folder $1 (relative to the tree) with number $2 and $3 programs; a
# folder without programs gets a file the group does not match.
make_folder() {
  local relative="$1" id="$2" programs="$3" k
  mkdir -p "$tree/$relative" "$expected/$relative"
  : >"$expected/$relative/records"
  echo "$programs" >"$expected/$relative/programs"
  for ((k = 1; k <= programs; k++)); do
    write_program "$tree/$relative" "$id" "$k" "$expected/$relative/records"
  done
  ((programs > 0)) || echo "NOT A PROGRAM" >"$tree/$relative/NOTES.TXT"
}

# The tree: the root holds folders only; every seventh folder holds no program.
mkdir -p "$tree" "$expected"
: >"$expected/records"
echo 0 >"$expected/programs"
id=0
for ((t = 1; t <= tops; t++)); do
  top="T$t"
  ((t % 4 == 0)) && top="TOP $t"
  id=$((id + 1))
  make_folder "$top" "$id" $((id % 7 == 0 ? 0 : id % 3 + 1))
  for ((s = 1; s <= subs; s++)); do
    sub="S$s"
    ((s % 5 == 0)) && sub="SUB $s"
    id=$((id + 1))
    make_folder "$top/$sub" "$id" $((id % 7 == 0 ? 0 : id % 3 + 1))
  done
done
folders=$((id + 1))

# The recipe, as docs/classic-run.md gives it, with this litscan first on PATH.
mkdir "$work/bin"
ln -s "$litscan" "$work/bin/litscan"
day_before="$(date +%y%m%d)"
status=0
# One run in the folder $1; status 1 (no program in the folder) is no failure.
# shellcheck disable=SC2016 # $1 and $? belong to the inner shell
per_folder='cd "$1" || exit 2; litscan "*.CBL" >/dev/null; [ $? -le 1 ]'
(
  cd "$work" && PATH="$work/bin:$PATH" &&
    find SRC -type d -print0 | xargs -0 -n 1 -P "$(nproc)" sh -c "$per_folder" sh
) || status=$?
day_after="$(date +%y%m%d)"
[[ "$status" == 0 ]] || fail "the recipe ended with status $status"

rule="$(printf '%079d' 0 | tr 0 -)"
banner="$("$litscan" | head -n 3 | tr -d '\r')"
checked=0
while IFS= read -r -d '' dir; do
  relative="${dir#"$tree"}"
  relative="${relative#/}"
  want="$expected/${relative:-.}"
  shopt -s nullglob
  reports=("$dir"/*.QRX)
  shopt -u nullglob
  [[ "${#reports[@]}" == 1 ]] || fail "SRC/$relative holds ${#reports[@]} reports"
  name="$(basename "${reports[0]}")"
  [[ "$name" == "$day_before.QRX" || "$name" == "$day_after.QRX" ]] ||
    fail "SRC/$relative: report named $name"
  [[ "$(wc -l <"${reports[0]}")" == "$(grep -c $'\r$' "${reports[0]}")" ]] ||
    fail "SRC/$relative: a report line does not end with CR LF"
  lines="$(tr -d '\r' <"${reports[0]}")"
  [[ "$(head -n 3 <<<"$lines")" == "$banner" ]] || fail "SRC/$relative: no banner"
  programs="$(cat "$want/programs")"
  if ((programs == 0)); then
    # No program matched: the run stops after the banner.
    [[ "$(wc -l <<<"$lines")" == 3 ]] || fail "SRC/$relative: more than the banner"
  else
    [[ "$(tail -n 1 <<<"$lines")" == "$rule" ]] || fail "SRC/$relative: no closing rule"
    [[ "$(sed '1,3d;$d' <<<"$lines" | grep -c '^$')" == "$programs" ]] ||
      fail "SRC/$relative: not one separator per program"
    diff <(LC_ALL=C sort "$want/records") \
      <(sed '1,3d;$d' <<<"$lines" | grep -v '^$' | LC_ALL=C sort) >&2 ||
      fail "SRC/$relative: the records differ (expected < > report)"
  fi
  checked=$((checked + 1))
done < <(find "$tree" -type d -print0)

[[ "$checked" == "$folders" ]] || fail "checked $checked folders of $folders"
echo "check_tree_recipe: OK: $folders folders, one whole report each"
