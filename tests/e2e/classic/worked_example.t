The report's worked example: two programs, ABC1.CBL and ABC2.CBL, scanned through
the whole run.

  $ unset COBSW
  $ printf '%s\n' \
  >   '000100 IDENTIFICATION DIVISION.' \
  >   '000200 PROGRAM-ID. ABC1.' \
  >   '000300 DATA DIVISION.' \
  >   '000400 WORKING-STORAGE SECTION.' \
  >   '000500 01  W-MSG   PIC X(5) VALUE "START".' \
  >   '000600 LINKAGE SECTION.' \
  >   '000700 01  L-CNT   PIC 9(3).' \
  >   '000800 PROCEDURE DIVISION USING L-CNT.' \
  >   '000900*    COUNT "RESET"' \
  >   '001000     MOVE 100 TO L-CNT.' \
  >   '001100     DISPLAY W-MSG.' \
  >   '001200     DISPLAY "END".' \
  >   '001300     EXIT PROGRAM.' > ABC1.CBL
  $ printf '%s\n' \
  >   '000100 IDENTIFICATION DIVISION.' \
  >   '000200 PROGRAM-ID. ABC2.' \
  >   '000300 DATA DIVISION.' \
  >   '000400 LINKAGE SECTION.' \
  >   '000500 01  L-A     PIC S9(4).' \
  >   '000600 PROCEDURE DIVISION USING L-A.' \
  >   '' \
  >   '000800     COMPUTE L-A = L-A -1.' \
  >   '000900     GOBACK.' > ABC2.CBL

ABC1.CBL alone (the group ABC1*.CBL, report ABC1.QRX): line 5's quoted literal
stands before the header line, line 9 is a comment, line 11 has no literal; lines
10 (numeric) and 12 (quoted) are reported, then the separator and the trailer.
The console shows the banner, the same records and the report's name.

  $ "$LITSCAN" 'ABC1*.CBL' > out1 2> err
  $ cat ABC1.QRX
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  ABC1.CBL 00010  001000     MOVE 100 TO L-CNT.\r (esc)
  ABC1.CBL 00012  001200     DISPLAY "END".\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  $ cat out1
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  ABC1.CBL 00010  001000     MOVE 100 TO L-CNT.\r (esc)
  ABC1.CBL 00012  001200     DISPLAY "END".\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  OUTPUT FILE : ABC1.QRX\r (esc)
  $ cat err

In record 4 the name takes positions 1-8, a space 9, the number 10-14, two spaces
15-16 and the source line from 17 on.

  $ sed -n 4p ABC1.QRX | cut -c1-8,10-14,17-
  ABC1.CBL00010001000     MOVE 100 TO L-CNT.\r (esc)
  $ sed -n 4p ABC1.QRX | cut -c9,15-16 | tr ' ' _
  ___

ABC2.CBL alone: the empty line 7 is counted, line 8 is reported through -1.

  $ "$LITSCAN" 'ABC2*.CBL' > out2
  $ cat ABC2.QRX
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  ABC2.CBL 00008  000800     COMPUTE L-A = L-A -1.\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  $ cat out2
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  ABC2.CBL 00008  000800     COMPUTE L-A = L-A -1.\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  OUTPUT FILE : ABC2.QRX\r (esc)

Both files in one group: the files come in the directory's order, which differs
between file systems, so the expected report is built from the two runs above in
the order that readdir gives them: one header, each file's records and separator,
one trailer.

  $ "$LITSCAN" 'ABC*.CBL' > out
  $ ls -U | grep '^ABC[12]\.CBL$' | sed 's/\.CBL$//' > order
  $ { head -3 ABC1.QRX
  >   for f in $(cat order); do sed -n '4,$p' $f.QRX | sed '$d'; done
  >   tail -1 ABC1.QRX; } > expected.QRX
  $ cmp ABC.QRX expected.QRX
  $ wc -l < ABC.QRX
  9
  $ { head -3 out1
  >   for f in $(cat order); do sed -n '4,$p' out${f#ABC} | sed '$d' | sed '$d'; done
  >   tail -2 out1 | sed 's/ABC1\.QRX/ABC.QRX/'; } | cmp - out

Option Q counts the apostrophe in the quote test: a program written with
apostrophes gets no record by default, and one for each quoted line under
COBSW=+Q or the option group (+Q). The numeric test is unchanged.

  $ printf '%s\n' \
  >   '000100 IDENTIFICATION DIVISION.' \
  >   '000200 PROGRAM-ID. QTE1.' \
  >   '000300 PROCEDURE DIVISION.' \
  >   "000400     DISPLAY 'HELLO'." \
  >   '000500     MOVE W-A TO W-B.' \
  >   "000600     MOVE 'X' TO W-C." \
  >   '000700     ADD 2 TO W-D.' > QTE1.CBL
  $ "$LITSCAN" 'QTE1*.CBL' > /dev/null
  $ sed -n '4,$p' QTE1.QRX
  QTE1.CBL 00007  000700     ADD 2 TO W-D.\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  $ COBSW=+Q "$LITSCAN" 'QTE1*.CBL'
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  QTE1.CBL 00004  000400     DISPLAY 'HELLO'.\r (esc)
  QTE1.CBL 00006  000600     MOVE 'X' TO W-C.\r (esc)
  QTE1.CBL 00007  000700     ADD 2 TO W-D.\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  OUTPUT FILE : QTE1.QRX\r (esc)
  $ cp QTE1.QRX env.QRX
  $ "$LITSCAN" '(+Q)' 'QTE1*.CBL' > /dev/null
  $ cmp QTE1.QRX env.QRX
  $ COBSW=+Q "$LITSCAN" '(-Q)' 'QTE1*.CBL' > /dev/null
  $ sed -n '4,$p' QTE1.QRX
  QTE1.CBL 00007  000700     ADD 2 TO W-D.\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
