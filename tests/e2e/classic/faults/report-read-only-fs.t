The report's folder lies on a read-only file system: fatal error 030, exit status
32. A private mount namespace makes a read-only bind mount of the test folder, so
nothing outside the test sees it; where that is not allowed the case is skipped.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir SRC && program SRC/FS1.CBL 2
  $ unshare -m sh -c 'mount --bind SRC SRC && mount -o remount,bind,ro SRC' 2>/dev/null ||
  > { echo "skipped: no private read-only mount here (needs root and mount namespaces)"; exit 80; }

  $ unshare -m sh -c 'mount --bind SRC SRC && mount -o remount,bind,ro SRC &&
  >   "$LITSCAN" "SRC/FS*.CBL" >out 2>err; echo "exit $?"'
  exit 32
  $ cat err
  \r (esc)
  Run time error number: 030 \r (esc)
  $ ls SRC
  FS1.CBL

Without the read-only mount the same run succeeds.

  $ "$LITSCAN" 'SRC/FS*.CBL' >/dev/null; echo "exit $?"
  exit 0
  $ check_report SRC/FS.QRX
  whole: 7 records
