A read that fails in the middle of a file: the file is unreadable, told in its
place with the reason, and reports none of the findings read before the failure
(a literal cut at the failure would be reported wrong, and the counts would
change from run to run); it counts as no scanned file. The files around it are
scanned as usual, and the run ends with 2. A small preloaded library
(read_fails.cpp) lets the file's first read give 4096 bytes and fails the next
one with EIO.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ ${CXX:-c++} -shared -fPIC -o read_fails.so "$TESTDIR/read_fails.cpp" -ldl 2>/dev/null ||
  > { echo "skipped: no C++ compiler to build the preload library"; exit 80; }
  $ program A.cbl 1 && program BAD.cbl 500 && program C.cbl 1
  $ failing() {
  >   FAIL_READ_OF=BAD.cbl LD_PRELOAD="$PWD/read_fails.so" \
  >   ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 "$LITSCAN" "$@"
  > }
  $ failing -R --format=json --stats . 2>&1 | sed 's/,"line".*/,.../'; echo "exit ${PIPESTATUS[0]}"
  {"type":"finding","path":"A.cbl","root_path":"A.cbl",...
  litscan: BAD.cbl: Input/output error
  {"type":"diagnostic","path":"BAD.cbl","root_path":"BAD.cbl","code":"unreadable","message":"Input/output error"}
  {"type":"finding","path":"C.cbl","root_path":"C.cbl",...
  {"type":"summary","files":2,"findings":2,"lines":2,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":1,"config":null,"diff":null}
  litscan: 2 files, 2 findings in 2 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 1 errors
  exit 2

Without the failure, BAD.cbl holds 500 findings, over 4096 bytes.

  $ "$LITSCAN" -R BAD.cbl | wc -l | tr -d ' '
  500
