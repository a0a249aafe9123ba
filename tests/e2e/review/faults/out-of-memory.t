Memory that runs out: the run ends with "litscan: out of memory" and status 2,
whichever thread asked for the memory, and an -o FILE stays as it was, with no
temporary file left behind. A small preloaded library (new_fails.cpp) makes every
operator new of at least FAIL_NEW_FROM bytes throw std::bad_alloc.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ ${CXX:-c++} -shared -fPIC -o new_fails.so "$TESTDIR/new_fails.cpp" -ldl 2>/dev/null ||
  > { echo "skipped: no C++ compiler to build the preload library"; exit 80; }
  $ program A.cbl 1 && program BIG.cbl 100000 && program C.cbl 1
  $ echo old > out.txt
  $ starved() {
  >   FAIL_NEW_FROM=$1 LD_PRELOAD="$PWD/new_fails.so" \
  >   ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 "$LITSCAN" "${@:2}"
  > }

Small files scan as usual under the limit.

  $ starved 4000000 -R A.cbl C.cbl; echo "exit $?"
  A.cbl:3:20: string "LINE 1"
  C.cbl:3:20: string "LINE 1"
  exit 1

BIG.cbl's 100,000 findings need more than 4 MB in one piece, on the thread that
scans it: the calling thread with one job, a scanning thread with more.

  $ for jobs in 1 2 8; do
  >   starved 4000000 -R -j$jobs --format=json A.cbl BIG.cbl C.cbl -o out.txt; echo "exit $?"
  >   cat out.txt; ls -A | grep '\.litscan-[0-9]*\.tmp$' | wc -l
  > done
  litscan: out of memory
  exit 2
  old
  0
  litscan: out of memory
  exit 2
  old
  0
  litscan: out of memory
  exit 2
  old
  0

The output's own buffer, asked for on the calling thread once the temporary file
exists, fails the same way.

  $ starved 200000 -R A.cbl -o out.txt; echo "exit $?"
  litscan: out of memory
  exit 2
  $ cat out.txt; ls -A | grep '\.litscan-[0-9]*\.tmp$' | wc -l
  old
  0
