A source name that, cut at its space, names something other than a regular file:
the search delivers the regular file "DUP X", the run opens "DUP". When that is a
FIFO the open must not wait for a writer; a FIFO, a device (here a link to
/dev/null) and a directory all fail to open with status "9" and the error number
21 as one binary byte, and the run goes on with the next file. A guard of 10
seconds turns a wait into a failure of this transcript.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ unset COBSW
  $ program 'DUP X' 1 && mkfifo DUP
  $ program 'DEV X' 1 && ln -s /dev/null DEV
  $ program 'DIR X' 1 && mkdir DIR
  $ program 'D OK.CBL' 1 && program D 1

  $ timeout 10 "$LITSCAN" 'D*' >out; echo "exit $?"
  exit 0
  $ grep -a 'Terget' out | LC_ALL=C sort
   >>> Terget File(D.QRX                            ) is not OPEN (41)-\r (esc)
   >>> Terget File(DEV                              ) is not OPEN (9\x15)-\r (esc)
   >>> Terget File(DIR                              ) is not OPEN (9\x15)-\r (esc)
   >>> Terget File(DUP                              ) is not OPEN (9\x15)-\r (esc)

"D OK.CBL" and "D" both open the regular file "D", which is scanned twice; the run
ends as usual.

  $ grep -ac '^D 00003' out
  2
  $ tail -1 out
  OUTPUT FILE : D.QRX\r (esc)
  $ check_report D.QRX
  whole: 8 records
