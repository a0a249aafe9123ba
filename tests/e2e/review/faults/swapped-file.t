A file that the walk took and that is replaced before it is opened, by a FIFO no
one writes to or by a link to /dev/zero, would hang the run for ever if it were
opened as a plain file. A walked file is opened without following a link and
without blocking, and read only while it is still a regular file: here it gets
"not a regular file", told in its place, and the run goes on to its end with
status 2. A small preloaded library (swap_on_open.cpp) makes the swap just before
the open, in the gap between the walk and the scan that no test could wait on.
timeout ends a run that hangs all the same.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ ${CXX:-c++} -shared -fPIC -o swap.so "$TESTDIR/swap_on_open.cpp" -ldl 2>/dev/null ||
  > { echo "skipped: no C++ compiler to build the preload library"; exit 80; }
  $ setup() { rm -rf src && mkdir src && program src/V1.cbl 1 && program src/V2.cbl 1 && program src/V3.cbl 1; }
  $ swapping() {
  >   SWAP_TO=$1 SWAP_ON_OPEN=V2.cbl LD_PRELOAD="$PWD/swap.so" \
  >   ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 timeout 20 "$LITSCAN" "${@:2}"
  > }

  $ setup && swapping fifo -R --stats src 2>&1; echo "exit $?"
  src/V1.cbl:3:20: string "LINE 1"
  litscan: src/V2.cbl: not a regular file
  src/V3.cbl:3:20: string "LINE 1"
  litscan: 2 files, 2 findings in 2 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 1 errors
  exit 2
  $ test -p src/V2.cbl && echo "src/V2.cbl is a FIFO now"
  src/V2.cbl is a FIFO now

  $ setup && swapping zero -R --format=json src 2>/dev/null | grep V2; echo "exit ${PIPESTATUS[0]}"
  {"type":"diagnostic","path":"src/V2.cbl","root_path":"src/V2.cbl","code":"unreadable","message":"not a regular file"}
  exit 2
  $ readlink src/V2.cbl
  /dev/zero

With -L the walk may take a file through a link, so the open follows it; a link
swapped in to a device is still no regular file.

  $ setup && swapping zero -L -R src 2>&1 | grep V2; echo "exit ${PIPESTATUS[0]}"
  litscan: src/V2.cbl: not a regular file
  exit 2

A path named on the command line is read whatever it is: the swap is for walked
files only (the FIFO gets a writer here, so that the run can end).

  $ setup && rm src/V2.cbl && mkfifo src/V2.cbl
  $ { cat src/V1.cbl > src/V2.cbl & } ; timeout 20 "$LITSCAN" -R src/V2.cbl; echo "exit $?"
  src/V2.cbl:3:20: string "LINE 1"
  exit 1
  $ wait
