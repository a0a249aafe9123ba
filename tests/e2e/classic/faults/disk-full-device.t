A file system that really fills while the report is written (ENOSPC): fatal error
report 007, exit status 32, and the report cut back to the records that lay wholly
on disk. A private mount namespace holds a 64 KiB tmpfs for the report; the source
stays outside it, reached through a symbolic link. Where such a mount is not allowed
(it needs root and mount namespaces) the case is skipped.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir small && program SRC.CBL 3000
  $ unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs small' 2>/dev/null ||
  > { echo "skipped: no private tmpfs mount here (needs root and mount namespaces)"; exit 80; }

The same run on an ordinary folder gives the full report to compare with.

  $ ln -s ../SRC.CBL small/DF1.CBL
  $ "$LITSCAN" 'small/DF*.CBL' >/dev/null; echo "exit $?"
  exit 0
  $ mv small/DF.QRX full.QRX; wc -c <full.QRX
  143210

  $ unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs small && ln -s ../SRC.CBL small/DF1.CBL &&
  >   "$LITSCAN" "small/DF*.CBL" 2>&1; echo "exit $?"; cp small/DF.QRX cut.QRX' >out
  $ tail -3 out
  \r (esc)
  Run time error number: 007 \r (esc)
  exit 32
  $ python3 "$TESTDIR/report_check.py" cut cut.QRX full.QRX 65536
  cut: the 1386 records that end within 65536 bytes
