A symlink planted at the report's name, pointing at a file of the user's, or at a
name that does not exist yet: the report is not written through it. The open fails
as any other failed open of the report does (fatal error 024, exit status 32, the
banner and nothing after it on the console), the link stays a link and what it
points at is untouched, or still absent.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir SRC && program SRC/EX1.CBL 2
  $ printf 'export PATH=/usr/bin\n' >profile
  $ ln -s ../profile SRC/EX.QRX

  $ "$LITSCAN" 'SRC/EX*.CBL' >out 2>err; echo "exit $?"
  exit 32
  $ cat err
  \r (esc)
  Run time error number: 024 \r (esc)
  $ tail -n +4 out
  $ cat profile
  export PATH=/usr/bin
  $ readlink SRC/EX.QRX
  ../profile

A dangling link would have the report created where it points.

  $ ln -sf ../made-by-the-run SRC/EX.QRX
  $ "$LITSCAN" 'SRC/EX*.CBL' >out 2>err; echo "exit $?"
  exit 32
  $ cat err
  \r (esc)
  Run time error number: 024 \r (esc)
  $ ls
  SRC
  err
  out
  profile

With the link gone the same run writes its report.

  $ rm SRC/EX.QRX
  $ "$LITSCAN" 'SRC/EX*.CBL' >/dev/null; echo "exit $?"
  exit 0
  $ check_report SRC/EX.QRX
  whole: 7 records
