The console cut off (standard output closed after one line, `| head -1`) or full
(/dev/full): the run completes with exit status 0 and leaves the same report as a
run whose console is read to the end. Console writes that fail are neither retried
nor reported.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ for n in 1 2 3; do program C$n.CBL 2000; done
  $ "$LITSCAN" 'C*.CBL' >/dev/null; echo "exit $?"
  exit 0
  $ mv C.QRX full.QRX && check_report full.QRX
  whole: 6007 records

The reader goes away after the banner's first line: every later write fails (EPIPE).

  $ "$LITSCAN" 'C*.CBL' 2>err | head -1 | cut -c 2-11; echo "exit ${PIPESTATUS[0]}"
  QUORVANTEX
  exit 0
  $ cat err
  $ cmp C.QRX full.QRX && echo same report
  same report

Every console write fails (ENOSPC).

  $ rm C.QRX
  $ "$LITSCAN" 'C*.CBL' >/dev/full 2>err; echo "exit $?"
  exit 0
  $ cat err
  $ cmp C.QRX full.QRX && echo same report
  same report
