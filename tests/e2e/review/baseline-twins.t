Twins, findings of one file with the same kind, context, value and line text, are
told apart by how many come before them. A new copy inserted above its twins
would shift them all, so with a json or sarif baseline the run places the twins by
the file's unique findings around them, and reports the copy where it was added.

  $ mkdir src
  $ cat > src/DUP.cbl <<'COBOL'
  > 000100 IDENTIFICATION DIVISION.
  > 000200 PROGRAM-ID. DUP.
  > 000300 PROCEDURE DIVISION.
  > 000400     DISPLAY "A".
  > 000500     MOVE 1 TO N.
  > 000600     DISPLAY "B".
  > 000700     MOVE 1 TO N.
  > COBOL
  $ "$LITSCAN" -R -f json -o base.json src; echo "exit $?"
  exit 1
  $ "$LITSCAN" -R -f sarif -o base.sarif src; echo "exit $?"
  exit 1

A new MOVE 1 TO N. inserted as line 4: "A" and "B" moved down by one, so the old
twins are expected on lines 6 and 8, and the finding on line 4 is the new one, in
both baseline formats.

  $ sed -i '3a\
  > 000350     MOVE 1 TO N.' src/DUP.cbl
  $ for base in base.json base.sarif; do "$LITSCAN" -R --baseline=$base --stats src; echo "exit $?"; done
  src/DUP.cbl:4:17: number 1
  litscan: 1 files, 1 findings in 1 lines, 4 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  exit 1
  src/DUP.cbl:4:17: number 1
  litscan: 1 files, 1 findings in 1 lines, 4 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  exit 1

A copy inserted just above the last twin cannot be told from one just below it:
of two equal choices the earlier findings are the old ones, so line 8 is reported.

  $ sed -i '4d' src/DUP.cbl && sed -i '6a\
  > 000650     MOVE 1 TO N.' src/DUP.cbl
  $ "$LITSCAN" -R --baseline=base.json src
  src/DUP.cbl:8:17: number 1
  [1]

A baseline cut down to its fingerprints, its summary kept, carries no lines: the
twins are then told apart by their index alone, and the last of them is the new
one.

  $ sed -i '7d' src/DUP.cbl && sed -i '3a\
  > 000350     MOVE 1 TO N.' src/DUP.cbl
  $ sed -E 's/^\{"type":"finding",.*("fingerprint":"[0-9a-f]{16}")\}$/{"type":"finding",\1}/' base.json > prints.json
  $ head -1 prints.json
  {"type":"finding","fingerprint":"a3974538449c531e"}
  $ "$LITSCAN" -R --baseline=prints.json src
  src/DUP.cbl:8:17: number 1
  [1]
