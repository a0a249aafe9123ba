Suppression comments. "litscan: ignore" in a *> comment on a line with code covers
that line; "litscan: ignore-next-line" there, and either word on a comment line,
cover the next line that holds code. What follows the words is the reason.

  $ mkdir src
  $ cat > src/PAY.cbl <<'EOF'
  >        IDENTIFICATION DIVISION.
  >        PROGRAM-ID. PAY.
  >       * litscan: ignore -- not in the procedure part
  >        PROCEDURE DIVISION.
  >       * litscan: ignore -- the rate is fixed by law
  >            MOVE 0.075 TO WS-RATE.
  >            DISPLAY 'TOTAL' WS-TOT.    *> litscan: ignore
  >            MOVE 7 TO WS-DAYS.
  >            MOVE 8 TO X. *> LITSCAN:Ignore-Next-Line	 two of them
  >            MOVE TBL(1) TO X(2).
  >            MOVE 9 TO X. *> litscan: ignored
  >            DISPLAY "*> litscan: ignore" 10.
  >       * litscan: ignore -- nothing on the next line
  >            MOVE A TO B.
  > EOF

The covered findings are left out of the text and of the exit status, and --stats
counts them.

  $ "$LITSCAN" -R --stats src; echo "exit $?"
  src/PAY.cbl:8:17: number 7
  src/PAY.cbl:9:17: number 8
  src/PAY.cbl:11:17: number 9
  src/PAY.cbl:12:20: string "*> litscan: ignore"
  src/PAY.cbl:12:41: number 10
  litscan: 1 files, 5 findings in 4 lines, 0 in the baseline, 4 suppressed, 0 without a procedure division, 0 errors
  exit 1

json counts them in the summary's "suppressed". A suppression that covers no
finding gives the diagnostic unused-suppression with the line of its comment: the
one before the procedure part, and the one whose next line holds no literal.

  $ fingerprints() { sed 's/"fingerprint":"[0-9a-f]\{16\}"/"fingerprint":F/'; }
  $ "$LITSCAN" -R -f json src | fingerprints
  {"type":"finding","path":"src/PAY.cbl","root_path":"src/PAY.cbl","line":8,"column":17,"end_line":8,"end_column":17,"kind":"number","context":"statement","value":"7","text":"           MOVE 7 TO WS-DAYS.","fingerprint":F}
  {"type":"finding","path":"src/PAY.cbl","root_path":"src/PAY.cbl","line":9,"column":17,"end_line":9,"end_column":17,"kind":"number","context":"statement","value":"8","text":"           MOVE 8 TO X. *> LITSCAN:Ignore-Next-Line\t two of them","fingerprint":F}
  {"type":"finding","path":"src/PAY.cbl","root_path":"src/PAY.cbl","line":11,"column":17,"end_line":11,"end_column":17,"kind":"number","context":"statement","value":"9","text":"           MOVE 9 TO X. *> litscan: ignored","fingerprint":F}
  {"type":"finding","path":"src/PAY.cbl","root_path":"src/PAY.cbl","line":12,"column":20,"end_line":12,"end_column":39,"kind":"string","context":"statement","value":"\"*> litscan: ignore\"","text":"           DISPLAY \"*> litscan: ignore\" 10.","fingerprint":F}
  {"type":"finding","path":"src/PAY.cbl","root_path":"src/PAY.cbl","line":12,"column":41,"end_line":12,"end_column":42,"kind":"number","context":"statement","value":"10","text":"           DISPLAY \"*> litscan: ignore\" 10.","fingerprint":F}
  {"type":"diagnostic","path":"src/PAY.cbl","root_path":"src/PAY.cbl","code":"unused-suppression","line":3,"message":"the suppression comment covers no finding"}
  {"type":"diagnostic","path":"src/PAY.cbl","root_path":"src/PAY.cbl","code":"unused-suppression","line":13,"message":"the suppression comment covers no finding"}
  {"type":"summary","files":1,"findings":5,"lines":4,"baseline":0,"suppressed":4,"without_procedure_division":0,"errors":0,"config":null,"diff":null}

sarif writes the suppressed findings too, in their places, each with one
suppression of kind inSource whose justification is the reason, left out for an
empty one. The notification of an unused suppression has the comment's line as
its region.

  $ cat > sarif_digest.py <<'EOF'
  > import json, sys
  > run = json.load(sys.stdin)["runs"][0]
  > for r in run["results"]:
  >     region = r["locations"][0]["physicalLocation"]["region"]
  >     print(region["startLine"], r["properties"]["value"], json.dumps(r.get("suppressions")))
  > for n in run["invocations"][0]["toolExecutionNotifications"]:
  >     location = n["locations"][0]["physicalLocation"]
  >     print(n["descriptor"]["id"], n["level"], location["artifactLocation"]["uri"],
  >           json.dumps(location.get("region")))
  > EOF
  $ "$LITSCAN" -R -f sarif src | python3 sarif_digest.py
  6 0.075 [{"kind": "inSource", "justification": "-- the rate is fixed by law"}]
  7 'TOTAL' [{"kind": "inSource"}]
  8 7 null
  9 8 null
  10 1 [{"kind": "inSource", "justification": "two of them"}]
  10 2 [{"kind": "inSource", "justification": "two of them"}]
  11 9 null
  12 "*> litscan: ignore" null
  12 10 null
  unused-suppression note src/PAY.cbl {"startLine": 3}
  unused-suppression note src/PAY.cbl {"startLine": 13}
  $ "$LITSCAN" -R -f sarif -o pay.sarif src
  [1]
  $ python3 "$TESTDIR/check_sarif.py" schema pay.sarif
  valid

A file whose findings are all suppressed: the formats other than sarif write none,
and the run exits with 0.

  $ cat > ALL.cbl <<'EOF'
  >        PROCEDURE DIVISION.
  >       * litscan: ignore
  >            MOVE 1 TO X.
  >            DISPLAY 'A' 2. *> litscan:ignore
  > EOF
  $ for f in text csv github gitlab checkstyle; do
  >   "$LITSCAN" -R -f $f ALL.cbl; echo "$f: exit $?"
  > done
  text: exit 0
  path,root_path,line,column,end_line,end_column,kind,context,value,text,fingerprint\r (esc)
  csv: exit 0
  github: exit 0
  []
  gitlab: exit 0
  <?xml version="1.0" encoding="UTF-8"?>
  <checkstyle version="4.3">
  </checkstyle>
  checkstyle: exit 0
  $ "$LITSCAN" -R -f json ALL.cbl; echo "exit $?"
  {"type":"summary","files":1,"findings":0,"lines":0,"baseline":0,"suppressed":3,"without_procedure_division":0,"errors":0,"config":null,"diff":null}
  exit 0
  $ "$LITSCAN" -R -f sarif ALL.cbl | python3 sarif_digest.py
  3 1 [{"kind": "inSource"}]
  4 'A' [{"kind": "inSource"}]
  4 2 [{"kind": "inSource"}]

The job summary of the github format counts them.

  $ GITHUB_STEP_SUMMARY=summary.md "$LITSCAN" -R -f github ALL.cbl src > /dev/null
  [1]
  $ sed -n 3p summary.md
  5 findings in 1 files: 1 strings, 4 numbers; 0 in the baseline, 7 suppressed, 0 errors.

Words that are no suppression: another word after "ignore", a word before
"litscan", a literal's text, a debugging line, and words that reach past column 72.
All five findings are reported, and no suppression is unused.

  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 1 TO X. *> litscan: ignored' \
  >   '           MOVE 2 TO X. *> xlitscan: ignore' "           DISPLAY '*> litscan: ignore'." \
  >   '      D    litscan: ignore' '           MOVE 3 TO X.' \
  >   "           MOVE 4 TO X.$(printf '%33s')*> litscan: ignore" > NOT.cbl
  $ "$LITSCAN" -R -f json NOT.cbl | grep -c '"type":"finding"'
  5
  $ "$LITSCAN" -R -f json NOT.cbl | grep -c unused-suppression
  0
  [1]

A block of comment lines, blank lines and directive lines may stand between a
comment line's suppression and the line it covers.

  $ printf '%s\n' '       PROCEDURE DIVISION.' '      * litscan: ignore -- the block covers line 7' \
  >   '      * more about it' '' '       >>SET X' '           *> only a comment' \
  >   '           MOVE 1 TO X. MOVE 2 TO Y.' '           MOVE 3 TO X.' > BLOCK.cbl
  $ "$LITSCAN" -R --stats BLOCK.cbl
  BLOCK.cbl:8:17: number 3
  litscan: 1 files, 1 findings in 1 lines, 0 in the baseline, 2 suppressed, 0 without a procedure division, 0 errors
  [1]

A continued literal is covered from the comment line before its first line, and
from a *> comment on its last line, after the closing quote.

  $ printf '%s\n' '       PROCEDURE DIVISION.' '      * litscan: ignore -- before its first line' \
  >   "           DISPLAY 'AB$(printf '%50s')" "      -    'CD'." \
  >   "           DISPLAY 'EF$(printf '%50s')" "      -    'GH'. *> litscan: ignore" \
  >   "           DISPLAY 'IJ'." > CONT.cbl
  $ "$LITSCAN" -R --stats CONT.cbl
  CONT.cbl:7:20: string 'IJ'
  litscan: 1 files, 1 findings in 1 lines, 0 in the baseline, 2 suppressed, 0 without a procedure division, 0 errors
  [1]

Free format: comment lines and *> comments.

  $ printf '%s\n' 'PROCEDURE DIVISION.' '  *> litscan: ignore -- a comment line' 'MOVE 1 TO X.' \
  >   'MOVE 2 TO X. *> litscan: ignore' '      * litscan: ignore' '      MOVE 3 TO X.' > FREE.cbl
  $ "$LITSCAN" -R --stats --source-format=free FREE.cbl
  FREE.cbl:6:12: number 3
  litscan: 1 files, 1 findings in 1 lines, 0 in the baseline, 2 suppressed, 0 without a procedure division, 0 errors
  [1]

Skipped and ignored findings are not covered: a suppression on a line whose only
literal --ignore or --skip leaves out is unused.

  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 0 TO X. *> litscan: ignore' \
  >   '           MOVE TBL(1) TO X. *> litscan: ignore' '           MOVE 2 TO X. *> litscan: ignore' > IGN.cbl
  $ "$LITSCAN" -R -f json --ignore=0 --skip=subscript IGN.cbl
  {"type":"diagnostic","path":"IGN.cbl","root_path":"IGN.cbl","code":"unused-suppression","line":2,"message":"the suppression comment covers no finding"}
  {"type":"diagnostic","path":"IGN.cbl","root_path":"IGN.cbl","code":"unused-suppression","line":3,"message":"the suppression comment covers no finding"}
  {"type":"summary","files":1,"findings":0,"lines":0,"baseline":0,"suppressed":1,"without_procedure_division":0,"errors":0,"config":null,"diff":null}

Unused suppressions come after a file's other diagnostics, in order of their
lines: a copybook with a line over 1 MiB, no procedure part and two suppressions.

  $ { printf '%s\n' '       01 X PIC 9 VALUE 1. *> litscan: ignore' '      * litscan: ignore'
  >   python3 -c 'print("      *" + "x" * (1 << 20))'; } > DATA.cpy
  $ "$LITSCAN" -R -f json DATA.cpy | cut -d, -f4-5
  "code":"line-too-long","message":"a line is longer than 1048576 bytes; it was read up to that length"}
  "code":"no-procedure-division","message":"no procedure division"}
  "code":"unused-suppression","line":1
  "code":"unused-suppression","line":2
  "lines":0,"baseline":0
  $ "$LITSCAN" -R -f sarif DATA.cpy | python3 sarif_digest.py
  line-too-long note DATA.cpy null
  no-procedure-division note DATA.cpy null
  unused-suppression note DATA.cpy {"startLine": 1}
  unused-suppression note DATA.cpy {"startLine": 2}

A suppressed finding that is also in the baseline counts as suppressed, not in the
baseline. The comment line moves the lines but not the fingerprints.

  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 1 TO X.' '           MOVE 2 TO X.' > B.cbl
  $ "$LITSCAN" -R -f json -o base.json B.cbl
  [1]
  $ cp B.cbl B.plain
  $ sed -i '2i\      * litscan: ignore' B.cbl
  $ "$LITSCAN" -R --stats --baseline=base.json B.cbl
  litscan: 1 files, 0 findings in 0 lines, 1 in the baseline, 1 suppressed, 0 without a procedure division, 0 errors

A baseline made from a sarif log does not take the suppressed results: once the
comment is gone, the literal it covered is reported.

  $ "$LITSCAN" -R -f sarif -o base.sarif B.cbl
  [1]
  $ cp B.plain B.cbl
  $ "$LITSCAN" -R --stats --baseline=base.sarif B.cbl
  B.cbl:2:17: number 1
  litscan: 1 files, 1 findings in 1 lines, 1 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  [1]

In a changed-lines mode, only the suppressed findings on added lines are counted;
a suppression is used whatever lines were added.

  $ printf '%s\n' '       PROCEDURE DIVISION.' '      * litscan: ignore' '           MOVE 1 TO X.' \
  >   '      * litscan: ignore' '           MOVE 2 TO X.' > D.cbl
  $ printf '%s\n' '--- a/D.cbl' '+++ b/D.cbl' '@@ -4,0 +5 @@' '+           MOVE 2 TO X.' > D.diff
  $ "$LITSCAN" -R -f json --diff-file=D.diff D.cbl
  {"type":"summary","files":1,"findings":0,"lines":0,"baseline":0,"suppressed":1,"without_procedure_division":0,"errors":0,"config":null,"diff":{"file":"D.diff"}}
  $ "$LITSCAN" -R -f sarif --diff-file=D.diff D.cbl | python3 sarif_digest.py
  5 2 [{"kind": "inSource"}]
