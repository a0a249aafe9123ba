A group with a directory part, run from another directory: the files are found
and opened in the group's directory, and the console lines and the report show
their bare names. A file of the same name in the current directory (a decoy here,
with its own literal) is never read.

  $ unset COBSW
  $ mkdir SRC
  $ printf '       PROCEDURE DIVISION.\n           MOVE 1 TO W.\n' > SRC/AA1.CBL
  $ printf '       PROCEDURE DIVISION.\n           MOVE 9 TO DECOY.\n' > AA1.CBL
  $ "$LITSCAN" 'SRC/AA*.CBL' > out
  $ cat out
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  AA1.CBL 00002             MOVE 1 TO W.\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  OUTPUT FILE : SRC/AA.QRX\r (esc)
  $ cat SRC/AA.QRX
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  AA1.CBL 00002             MOVE 1 TO W.\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  $ ls
  AA1.CBL
  SRC
  out
  $ ls SRC
  AA.QRX
  AA1.CBL

"\" separates directories as "/" does; the report's name keeps the group's
spelling.

  $ rm SRC/AA.QRX
  $ "$LITSCAN" 'SRC\AA*.CBL' > out2
  $ tail -1 out2
  OUTPUT FILE : SRC\\AA.QRX\r (esc)
  $ sed 's/SRC\\AA\.QRX/SRC\/AA.QRX/' out2 | cmp - out
  $ ls SRC
  AA.QRX
  AA1.CBL

The usage screen's own form, SRC/AA*.*, also delivers the report SRC/AA.QRX (its
open is refused with "41"); the two come in the directory's order.

  $ "$LITSCAN" 'SRC/AA*.*' > out
  $ grep -a -c 'AA1.CBL 00002             MOVE 1 TO W.' out
  1
  $ grep -a -c ' >>> Terget File(AA.QRX                           ) is not OPEN (41)-' out
  1
  $ grep -a -c DECOY out SRC/AA.QRX
  out:0
  SRC/AA.QRX:0
  [1]
  $ tail -1 out
  OUTPUT FILE : SRC/AA.QRX\r (esc)
  $ wc -l < SRC/AA.QRX
  6

A path that climbs out of the current directory, from a directory of its own.

  $ mkdir -p elsewhere/deeper && cd elsewhere/deeper
  $ "$LITSCAN" '../../SRC/AA*.CBL' > out
  $ sed -n '4,$p' out
  AA1.CBL 00002             MOVE 1 TO W.\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  OUTPUT FILE : ../../SRC/AA.QRX\r (esc)
  $ ls
  out
