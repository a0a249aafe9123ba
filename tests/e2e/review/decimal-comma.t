DECIMAL-POINT IS COMMA: from the line after the clause, a comma between two digits
belongs to the number, so MOVE 1,25 TO W-RATE reports the one number 1,25, and
--ignore=1.25 leaves it out whole.

  $ printf '%s\n' \
  >   '       IDENTIFICATION DIVISION.' \
  >   '       ENVIRONMENT DIVISION.' \
  >   '       CONFIGURATION SECTION.' \
  >   '       SPECIAL-NAMES.' \
  >   '           DECIMAL-POINT IS COMMA.' \
  >   '       PROCEDURE DIVISION.' \
  >   '           MOVE 1,25 TO W-RATE.' \
  >   '           MOVE 1, 25 TO W-PAIR.' > DPC.cbl
  $ "$LITSCAN" -R DPC.cbl; echo "exit $?"
  DPC.cbl:7:17: number 1,25
  DPC.cbl:8:17: number 1
  DPC.cbl:8:20: number 25
  exit 1
  $ "$LITSCAN" -R --ignore=1.25 DPC.cbl; echo "exit $?"
  DPC.cbl:8:17: number 1
  DPC.cbl:8:20: number 25
  exit 1
  $ "$LITSCAN" -R --format=json DPC.cbl | grep -o '"line":7,"column":17,"end_line":7,"end_column":20,"kind":"number","context":"statement","value":"1,25"'
  "line":7,"column":17,"end_line":7,"end_column":20,"kind":"number","context":"statement","value":"1,25"

Without the clause a comma is a separator, as before; --decimal-point=comma reads
such a file, a procedure copybook of a decimal-comma estate, as if it declared it.

  $ printf '%s\n' '           MOVE 1,25 TO W-RATE.' > COPYBOOK.cpy
  $ "$LITSCAN" -R --whole-file COPYBOOK.cpy
  COPYBOOK.cpy:1:17: number 1
  COPYBOOK.cpy:1:19: number 25
  [1]
  $ "$LITSCAN" -R --whole-file --decimal-point=comma COPYBOOK.cpy
  COPYBOOK.cpy:1:17: number 1,25
  [1]
  $ "$LITSCAN" -R --whole-file --decimal-point=period COPYBOOK.cpy | cmp - <("$LITSCAN" -R --whole-file COPYBOOK.cpy) && echo same
  same

Any other value is a usage error.

  $ "$LITSCAN" -R --decimal-point=COMMA DPC.cbl; echo "exit $?"
  litscan: invalid decimal point 'COMMA' (use period or comma)
  Try 'litscan --help'.
  exit 2
  $ "$LITSCAN" -R --decimal-point= DPC.cbl; echo "exit $?"
  litscan: invalid decimal point '' (use period or comma)
  Try 'litscan --help'.
  exit 2
