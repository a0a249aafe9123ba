The report cannot be created: its directory is missing (009), or its name is an
existing directory (021). The fatal error report goes to standard error, the exit
status is 32, the console shows the banner and nothing after it, and no source file
is looked at.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir SRC && program SRC/AB1.CBL 2

The group's directory does not exist, so neither does the report's.

  $ "$LITSCAN" 'NODIR/AB*.CBL' >out 2>err; echo "exit $?"
  exit 32
  $ cat err
  \r (esc)
  Run time error number: 009 \r (esc)
  $ tail -n +4 out
  $ ls
  SRC
  err
  out

The same group with a directory that exists works, so the directory was the reason.

  $ "$LITSCAN" 'SRC/AB*.CBL' >/dev/null; echo "exit $?"
  exit 0
  $ check_report SRC/AB.QRX
  whole: 7 records

The report's name is an existing directory.

  $ rm SRC/AB.QRX && mkdir SRC/AB.QRX
  $ "$LITSCAN" 'SRC/AB*.CBL' >out 2>err; echo "exit $?"
  exit 32
  $ cat err
  \r (esc)
  Run time error number: 021 \r (esc)
  $ tail -n +4 out
  $ ls -A SRC/AB.QRX
