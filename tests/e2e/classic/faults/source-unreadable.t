A source file that cannot be read: its open fails with status "9" and the error
number 21 as one binary byte, shown raw since standard output is a pipe, and the run
goes on with the next file. Root reads every file, so the run is made as the user
nobody, in a folder that user may write to (for the report), on a file with no
permission bits: the file's mode is the only thing that refuses.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ needs_root
  $ as_nobody_setup
  $ mkdir "$SHARED/work" && chmod 777 "$SHARED/work" && cd "$SHARED/work"
  $ program SECRET1.CBL 1 && chmod 000 SECRET1.CBL
  $ program SECRET2.CBL 1 && chmod 644 SECRET2.CBL

  $ $NOBODY "$NOBODY_LITSCAN" 'SECRET*.CBL' | cat >out; echo "exit ${PIPESTATUS[0]}"
  exit 0
  $ grep -a 'Terget' out
   >>> Terget File(SECRET1.CBL                      ) is not OPEN (9\x15)-\r (esc)
  $ grep -a 'SECRET2' out
  SECRET2.CBL 00003  000003     DISPLAY "LINE 1".\r (esc)
  $ tail -1 out
  OUTPUT FILE : SECRET.QRX\r (esc)

The same file readable opens as nobody, so its mode was the reason.

  $ chmod 644 SECRET1.CBL
  $ $NOBODY "$NOBODY_LITSCAN" 'SECRET*.CBL' | grep -ac 'Terget'
  0
  [1]

  $ cd / && rm -rf "$SHARED"
