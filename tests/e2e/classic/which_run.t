The arguments pick the run, by the first rule that applies: a first argument "/?",
or one that opens an option group with "(", is a classic run whatever follows; an
argument that begins with "-", at any place, is a review run; a first argument
that names a directory is a review run (directory_group.t); anything else is a
classic run. A classic run shows the banner first; a review run is told here by
json's summary line, or by its findings.

  $ unset COBSW
  $ printf '       IDENTIFICATION DIVISION.\n       PROCEDURE DIVISION.\n           MOVE 1 TO X.\n' >A.CBL
  $ banner() { head -1 | cut -c 2-11; }

"/?" first: the usage screen, whatever follows it.

  $ "$LITSCAN" /? -f json | banner; echo "exit ${PIPESTATUS[0]}"
  QUORVANTEX
  exit 0

An option group first, in one argument or spread over several, may hold words
that begin with "-": a classic run, whose report is made.

  $ "$LITSCAN" '(+S5 -A1)' 'A*.CBL' | banner; echo "exit ${PIPESTATUS[0]}"
  QUORVANTEX
  exit 0
  $ rm A.QRX
  $ "$LITSCAN" '(' -A1 ')' 'A*.CBL' | banner; echo "exit ${PIPESTATUS[0]}"
  QUORVANTEX
  exit 0
  $ rm A.QRX

An option after the path, "-" and "--" each make a review run; no report is made.

  $ "$LITSCAN" A.CBL -f json | tail -1; echo "exit ${PIPESTATUS[0]}"
  {"type":"summary","files":1,"findings":1,"lines":1,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":null}
  exit 1
  $ "$LITSCAN" A.CBL --format=json -o out.json; echo "exit $?"
  exit 1
  $ tail -1 out.json | cut -c 1-28
  {"type":"summary","files":1,
  $ "$LITSCAN" A.CBL --; echo "exit $?"
  A.CBL:3:17: number 1
  exit 1
  $ "$LITSCAN" A.CBL - 2>err; echo "exit $?"
  A.CBL:3:17: number 1
  exit 2
  $ cat err
  litscan: -: No such file or directory
  $ ls
  A.CBL
  err
  out.json

Anything else is a classic run, byte for byte: a group, a file, a name that does
not exist.

  $ for group in 'A*.CBL' A.CBL NONE.CBL; do "$LITSCAN" "$group" | banner; done
  QUORVANTEX
  QUORVANTEX
  QUORVANTEX
  $ ls *.QRX
  A.QRX
  NONE.QRX

A bare litscan shows the classic usage screen. On a terminal it also prints one
line on standard error that points to the review run; off a terminal, and with
any argument, it does not.

  $ script -qec "$LITSCAN" /dev/null </dev/null | tail -1
  litscan: to review a source tree, run: litscan -R DIR ('litscan --help' shows both runs)\r (esc)
  $ script -qec "$LITSCAN 2>/dev/null" /dev/null </dev/null | grep -c 'review a source tree'
  0
  [1]
  $ script -qec "$LITSCAN /?" /dev/null </dev/null | grep -c 'review a source tree'
  0
  [1]
  $ "$LITSCAN" >out 2>err; echo "exit $?"
  exit 0
  $ cat err
  $ tail -n +4 out | head -1
  Command format : LITSCAN Target-file-name-group\r (esc)
