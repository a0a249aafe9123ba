A source file that the search found vanishes before its open: the " >>> Terget
File(" line shows status 35 and the run goes on to its normal end. The directory
search reads and stats an entry right before the file loop opens it, with no
console write in between that a test could block on, so a small preloaded library
(vanish_on_open.cpp) removes the named file in that gap; the open that then fails
is the real one.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ ${CXX:-c++} -shared -fPIC -o vanish.so "$SOURCE_ROOT/tests/e2e/support/vanish_on_open.cpp" -ldl 2>/dev/null ||
  > { echo "skipped: no C++ compiler to build the preload library"; exit 80; }
  $ program V1.CBL 2 && program V2.CBL 2 && program V3.CBL 2

The sanitizer runtime of the test build must come first among the libraries; it
accepts the preload once told not to check the order.

  $ VANISH_ON_OPEN=V2.CBL LD_PRELOAD="$PWD/vanish.so" ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 \
  >   "$LITSCAN" 'V*.CBL' >out 2>err; echo "exit $?"
  exit 0
  $ cat err
  $ grep -a 'Terget' out
   >>> Terget File(V2.CBL                           ) is not OPEN (35)-\r (esc)
  $ tail -1 out
  OUTPUT FILE : V.QRX\r (esc)
  $ ls V*.CBL
  V1.CBL
  V3.CBL

The files around it were scanned: two literal records and a separator each.

  $ python3 "$TESTDIR/report_check.py" count V.QRX V
  4
  $ check_report V.QRX
  whole: 10 records
