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
  {"type":"summary","files":1,"findings":5,"lines":4,"baseline":0,"suppressed":4,"without_procedure_division":0,"errors":0,"diff":null}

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
  >            DISPLAY 'A' 2. *> litscan: ignore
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
  {"type":"summary","files":1,"findings":0,"lines":0,"baseline":0,"suppressed":3,"without_procedure_division":0,"errors":0,"diff":null}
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
