#!/usr/bin/env bash
# Builds litscan's Debian package from a fresh release build, unpacks it into a
# temporary root with dpkg -x and checks what a user gets from it: the package's
# name, fields and files; the manual page, compressed as Debian expects and
# rendering without warnings; the installed binary scanning the example
# programs of the source tree; and the whole-tree recipe run with that binary.
# It also checks that `cmake --install` lays out the same files.
#
# Usage: tests/install/check_package.sh [SOURCE_ROOT]
# Needs: cmake, g++, make, dpkg-dev (dpkg-shlibdeps), man-db, groff-base.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source_root="$(cd "${1:-$here/../..}" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/litscan-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Stops the check with a message on standard error.
fail() {
  echo "check_package: FAIL: $*" >&2
  exit 1
}

# Compares two texts and shows the difference when they differ.
expect_same() {
  local what="$1" expected="$2" actual="$3"
  if [[ "$expected" != "$actual" ]]; then
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") >&2 || true
    fail "$what differs (expected < > actual)"
  fi
}

# The one version of the project, as project() in the root CMakeLists.txt holds it.
version="$(sed -n 's/^project(litscan VERSION \([0-9][0-9.]*\).*/\1/p' "$source_root/CMakeLists.txt")"
[[ -n "$version" ]] || fail "no version in $source_root/CMakeLists.txt"
arch="$(dpkg --print-architecture)"

echo "check_package: building litscan $version (release) in $work/build"
cmake -S "$source_root" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "configure"; }
cmake --build "$work/build" --parallel 8 >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; fail "build"; }

# cmake --install: the binary in bin/, the compressed page in share/man/man1/.
cmake --install "$work/build" --prefix "$work/prefix" >/dev/null
expect_same "files installed by cmake --install" \
  "$(printf '%s\n' bin/litscan share/man/man1/litscan.1.gz)" \
  "$(cd "$work/prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)"

echo "check_package: packaging"
(cd "$work/build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb="$work/package/litscan_${version}_${arch}.deb"
expect_same "package files" "litscan_${version}_${arch}.deb" \
  "$(cd "$work/package" && ls -- *.deb)"

# The control fields.
expect_same "Package" litscan "$(dpkg-deb -f "$deb" Package)"
expect_same "Version" "$version" "$(dpkg-deb -f "$deb" Version)"
expect_same "Architecture" "$arch" "$(dpkg-deb -f "$deb" Architecture)"
expect_same "Description" \
  "report the hard-coded literals of COBOL programs" \
  "$(dpkg-deb -f "$deb" Description | head -n 1)"
long_description="$(dpkg-deb -f "$deb" Description | sed 1d)"
for run in 'The review run, litscan -R src,' "The classic run, litscan 'SRC/\\*.CBL',"; do
  tr '\n' ' ' <<<"$long_description" | sed 's/  */ /g' | grep -q "$run" ||
    fail "the Description does not name $run"
done
if dpkg-deb -f "$deb" Description | awk 'length > 79 { found = 1 } END { exit !found }'; then
  fail "a Description line is longer than 79 characters"
fi
# Only what dpkg-shlibdeps finds in the binary, each with a version.
depends="$(dpkg-deb -f "$deb" Depends)"
expect_same "Depends (names)" "$(printf '%s\n' libc6 libgcc-s1 libstdc++6 libtomlplusplus3)" \
  "$(tr ',' '\n' <<<"$depends" | sed 's/(.*//; s/ //g' | LC_ALL=C sort)"
[[ "$(tr ',' '\n' <<<"$depends" | grep -c '(>= ')" == 4 ]] ||
  fail "Depends without versions: $depends"

# The files of the package, owned by root, with the usual modes.
expect_same "package contents" \
  "$(printf '%s\n' \
    'drwxr-xr-x root/root ./usr/' \
    'drwxr-xr-x root/root ./usr/bin/' \
    '-rwxr-xr-x root/root ./usr/bin/litscan' \
    'drwxr-xr-x root/root ./usr/share/' \
    'drwxr-xr-x root/root ./usr/share/man/' \
    'drwxr-xr-x root/root ./usr/share/man/man1/' \
    '-rw-r--r-- root/root ./usr/share/man/man1/litscan.1.gz')" \
  "$(dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }')"

root="$work/root"
dpkg -x "$deb" "$root"
litscan="$root/usr/bin/litscan"
page="$root/usr/share/man/man1/litscan.1.gz"

echo "check_package: checking the manual page"
gzip -t "$page" || fail "the manual page is no whole gzip file"
# gzip -9n: no stored name (flags 0), no time stamp, best compression (XFL 2).
expect_same "gzip header (magic, method, flags, time, XFL)" "31 139 8 0 0 0 0 0 2" \
  "$(od -An -tu1 -N9 "$page" | xargs)"
groff_warnings="$(zcat "$page" | groff -man -ww -z 2>&1)"
expect_same "groff -man -ww -z warnings" "" "$groff_warnings"
rendered="$(MANWIDTH=80 man --warnings -l "$page" 2>"$work/man.err")"
expect_same "man -l warnings" "" "$(cat "$work/man.err")"
for section in NAME SYNOPSIS DESCRIPTION 'RUN OPTIONS' 'EXIT STATUS' FILES LIMITS EXAMPLES; do
  grep -q "^$section\$" <<<"$rendered" || fail "the manual page has no $section section"
done
grep -q "^litscan $version .*LITSCAN(1)\$" <<<"$rendered" ||
  fail "the manual page does not carry the version $version"
if grep -q '@' <<<"$rendered"; then fail "the manual page holds an unfilled placeholder"; fi
exit_statuses="$(awk '/^EXIT STATUS$/ { inside = 1; next } /^[A-Z]/ { inside = 0 } inside' <<<"$rendered")"
for status in 0 1 32 64; do
  grep -qE "^ +$status +[A-Z]" <<<"$exit_statuses" || fail "EXIT STATUS does not explain $status"
done

echo "check_package: running the installed binary on the examples"
expect_same "--version" "litscan $version" "$("$litscan" --version)"
"$litscan" >"$work/usage.out" || fail "litscan without arguments exits $?"
IFS=. read -r major minor _ <<<"$version"
banner_version="$(printf 'LITSCAN(ver%d.%02d)' "$major" "$minor")"
grep -qF "$banner_version" "$work/usage.out" || fail "the banner does not show $banner_version"

mkdir -p "$work/run/examples"
cp "$source_root"/examples/*.CBL "$work/run/examples/"
status=0
(cd "$work/run" && "$litscan" 'examples/EX*.CBL' >"$work/console" 2>"$work/stderr") || status=$?
expect_same "exit status" 0 "$status"
expect_same "standard error" "" "$(cat "$work/stderr")"
report="$work/run/examples/EX.QRX"
[[ -f "$report" ]] || fail "no report examples/EX.QRX"

# Every line of the report and of the console ends with CR LF.
for file in "$report" "$work/console"; do
  [[ "$(wc -l <"$file")" == "$(grep -c $'\r$' "$file")" ]] ||
    fail "$(basename "$file"): a line does not end with CR LF"
  [[ "$(tail -c 2 "$file" | od -An -tx1 | xargs)" == "0d 0a" ]] ||
    fail "$(basename "$file"): does not end with CR LF"
done
# The console is the report, then the closing line that names it.
head -n -1 "$work/console" | cmp -s - "$report" ||
  fail "the console lines before the last are not the report's lines"
expect_same "last console line" "OUTPUT FILE : examples/EX.QRX" \
  "$(tail -n 1 "$work/console" | tr -d '\r')"
# The banner, each file's records and its empty separator, the closing rule.
lines="$(tr -d '\r' <"$report")"
rule="$(printf '%079d' 0 | tr 0 -)"
expect_same "report banner" "$(head -n 3 "$work/usage.out" | tr -d '\r')" "$(head -n 3 <<<"$lines")"
expect_same "closing rule" "$rule" "$(tail -n 1 <<<"$lines")"
expect_same "separators" "$(find "$work/run/examples" -name "*.CBL" | wc -l)" \
  "$(sed '1,3d;$d' <<<"$lines" | grep -c '^$')"
expect_same "literal records (sorted)" "$(cat "$here/examples.records")" \
  "$(sed '1,3d;$d' <<<"$lines" | grep -v '^$' | LC_ALL=C sort)"

echo "check_package: a review run of the examples with the installed binary"
status=0
(cd "$work/run" && "$litscan" -R examples >"$work/review.out" 2>"$work/stderr") || status=$?
expect_same "review exit status" 1 "$status"
expect_same "review standard error" "" "$(cat "$work/stderr")"
grep -qxF "examples/EXPAY01.CBL:13:17: number 40" "$work/review.out" ||
  fail "the review run does not report examples/EXPAY01.CBL:13:17"

echo "check_package: the whole-tree recipe with the installed binary"
"$here/check_tree_recipe.sh" "$litscan"

echo "check_package: OK: $(basename "$deb")"
