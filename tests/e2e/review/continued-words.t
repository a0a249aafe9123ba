A word continued over a continuation line is one word: the data name PROCEDURE then
-DIVISION is PROCEDUREDIVISION, not a procedure header, so nothing in the data part is
reported. A number continued so is one number that spans its lines.

  $ printf '%s\n' \
  >   '       IDENTIFICATION DIVISION.' \
  >   '       DATA DIVISION.' \
  >   '       WORKING-STORAGE SECTION.' \
  >   '       77  PROCEDURE' \
  >   '      -    DIVISION PICTURE X.' \
  >   '       01  W-TABLE.' \
  >   '           05 W-ITEM PIC 9(4) VALUE 1234 OCCURS 12.' \
  >   '       PROCEDURE DIVISION.' \
  >   '           MOVE 12' \
  >   '      *    the rest of the number' \
  >   '      -    34 TO W-ITEM (1).' \
  >   '           STOP RUN.' > CONT.cbl
  $ "$LITSCAN" -R CONT.cbl; echo "exit $?"
  CONT.cbl:9:17: number 1234
  CONT.cbl:11:26: number 1 (subscript)
  exit 1
  $ "$LITSCAN" -R --format=json CONT.cbl | grep -o '"line":9,"column":[0-9]*,"end_line":[0-9]*,"end_column":[0-9]*,"kind":"number","context":"statement","value":"[0-9]*"'
  "line":9,"column":17,"end_line":11,"end_column":13,"kind":"number","context":"statement","value":"1234"
