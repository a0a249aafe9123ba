Disk full while the report is written: fatal error report 007 after the console
lines, exit status 32, and the report cut back to the records that lay wholly on
disk, ending with CR LF. A file-size limit makes a block write fail; litscan ignores
SIGXFSZ, so the write fails instead of killing it. The limit applies to litscan
alone: its standard output and standard error go through a pipe to a process
without it.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ limited() { (ulimit -f "$1"; "$LITSCAN" 'DF*.CBL' 2>&1; echo "exit $?") | cat >out; }
  $ program DF1.CBL 300
  $ "$LITSCAN" 'DF*.CBL' >/dev/null; echo "exit $?"
  exit 0
  $ mv DF.QRX full.QRX; wc -c <full.QRX
  14309

The limit falls inside the second block: that block's write, made when the buffer
has filled, is short. The run ends there, in the middle of the file: no trailer
follows on the console (the banner's rule is the only one) or in the report.

  $ limited 5; tail -4 out
  DF1.CBL 00173  000173     DISPLAY "LINE 171".\r (esc)
  \r (esc)
  Run time error number: 007 \r (esc)
  exit 32
  $ python3 "$TESTDIR/report_check.py" cut DF.QRX full.QRX 5120
  cut: the 109 records that end within 5120 bytes
  $ check_report DF.QRX
  whole: 109 records
  $ grep -c -- '-----' out DF.QRX
  out:1
  DF.QRX:1

The limit falls on a block boundary: the third block's write takes no byte at all.

  $ limited 8; tail -2 out
  Run time error number: 007 \r (esc)
  exit 32
  $ python3 "$TESTDIR/report_check.py" cut DF.QRX full.QRX 8192
  cut: the 174 records that end within 8192 bytes

A small report fails only when its last, partial block goes out at the close: the
run has shown its trailer and the report's name by then, and the file keeps the
records that fit.

  $ program DF1.CBL 30
  $ "$LITSCAN" 'DF*.CBL' >/dev/null && mv DF.QRX full.QRX && wc -c <full.QRX
  1688
  $ limited 1; tail -4 out
  OUTPUT FILE : DF.QRX\r (esc)
  \r (esc)
  Run time error number: 007 \r (esc)
  exit 32
  $ python3 "$TESTDIR/report_check.py" cut DF.QRX full.QRX 1024
  cut: the 20 records that end within 1024 bytes

A limit of zero bytes leaves an empty report: no record lay wholly on disk.

  $ limited 0; tail -2 out
  Run time error number: 007 \r (esc)
  exit 32
  $ wc -c <DF.QRX
  0
