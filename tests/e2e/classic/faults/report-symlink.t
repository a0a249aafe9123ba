A symlink planted at the report's name, pointing at a file of the user's, or at a
name that does not exist yet: the report is not written through it. The open fails
as any other failed open of the report does (fatal error 024 on standard error,
exit status 32, the banner and nothing after it on the console), the link stays a
link and what it points at is untouched, or still absent.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir SRC && program SRC/EX1.CBL 2
  $ printf 'export PATH=/usr/bin\n' >profile
  $ attempt() {
  >   "$LITSCAN" 'SRC/EX*.CBL' >out 2>err
  >   echo "exit $?, console $(wc -l <out) lines, link to $(readlink SRC/EX.QRX)"
  >   cat err
  > }

  $ ln -s ../profile SRC/EX.QRX && attempt
  exit 32, console 3 lines, link to ../profile
  \r (esc)
  Run time error number: 024 \r (esc)
  $ cat profile
  export PATH=/usr/bin

A dangling link would have had the report created where it points.

  $ ln -sf ../made-by-the-run SRC/EX.QRX && attempt
  exit 32, console 3 lines, link to ../made-by-the-run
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
