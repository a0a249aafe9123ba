A file that the walk found vanishes before it is opened: it is unreadable (not
missing: only a named path can be missing), told in its place, and the run goes
on to its normal end with status 2. The walk lists a directory and the scan opens
its files later, on another thread, with nothing in between that a test could
wait on; a small preloaded library (vanish_on_open.cpp, shared with the classic
run's fault tests) removes the named file just before the process opens it. The
open that then fails is the real one.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ ${CXX:-c++} -shared -fPIC -o vanish.so "$SOURCE_ROOT/tests/e2e/support/vanish_on_open.cpp" -ldl 2>/dev/null ||
  > { echo "skipped: no C++ compiler to build the preload library"; exit 80; }
  $ mkdir src && program src/V1.cbl 1 && program src/V2.cbl 1 && program src/V3.cbl 1

The sanitizer runtime of the test build must come first among the libraries; it
accepts the preload once told not to check the order.

  $ vanishing() {
  >   VANISH_ON_OPEN=V2.cbl LD_PRELOAD="$PWD/vanish.so" \
  >   ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 "$LITSCAN" "$@"
  > }
  $ vanishing -R src --stats 2>&1; echo "exit $?"
  src/V1.cbl:3:20: string "LINE 1"
  litscan: src/V2.cbl: No such file or directory
  src/V3.cbl:3:20: string "LINE 1"
  litscan: 2 files, 2 findings in 2 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 1 errors
  exit 2
  $ ls src
  V1.cbl
  V3.cbl

  $ program src/V2.cbl 1
  $ vanishing -R --format=json src 2>/dev/null | grep V2
  {"type":"diagnostic","path":"src/V2.cbl","root_path":"src/V2.cbl","code":"unreadable","message":"No such file or directory"}
