A baseline workflow. The first run's json output is kept as the baseline; later
runs given it with --baseline report only the literals that are new. Fingerprints
do not depend on line numbers, so lines inserted above a literal, or a line moved,
change nothing.

  $ mkdir src
  $ cat > src/PAY.cbl <<'COBOL'
  > 000100 IDENTIFICATION DIVISION.
  > 000200 PROCEDURE DIVISION.
  > 000300     MOVE 40 TO WS-HOURS.
  > 000400     DISPLAY "TOTAL".
  > 000500     MOVE 40 TO WS-HOURS.
  > 000600     IF WS-RATE > 100 PERFORM 200-CHECK.
  > 000700     STOP RUN.
  > COBOL
  $ "$LITSCAN" -R --format=json -o literals-baseline.json src; echo "exit $?"
  exit 1
  $ grep -c '"type":"finding"' literals-baseline.json
  4
  $ "$LITSCAN" -R --baseline=literals-baseline.json --stats src; echo "exit $?"
  litscan: 1 files, 0 findings in 0 lines, 4 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  exit 0

Three comment lines and a statement inserted above the literals, the IF line
moved to the end, and one new literal line: exactly the new literal is reported,
with exit status 1, and the other four are counted in the baseline.

  $ cat > src/PAY.cbl <<'COBOL'
  > 000100 IDENTIFICATION DIVISION.
  > 000200 PROCEDURE DIVISION.
  > 000210* A NOTE
  > 000220* ON TWO LINES
  > 000230*
  > 000240     INITIALIZE WS-TOTAL.
  > 000300     MOVE 40 TO WS-HOURS.
  > 000400     DISPLAY "TOTAL".
  > 000450     DISPLAY "OVERTIME".
  > 000500     MOVE 40 TO WS-HOURS.
  > 000700     STOP RUN.
  > 000800     IF WS-RATE > 100 PERFORM 200-CHECK.
  > COBOL
  $ "$LITSCAN" -R --baseline=literals-baseline.json --stats src; echo "exit $?"
  src/PAY.cbl:9:20: string "OVERTIME"
  litscan: 1 files, 1 findings in 1 lines, 4 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  exit 1
  $ "$LITSCAN" -R --baseline=literals-baseline.json --exit-zero src; echo "exit $?"
  src/PAY.cbl:9:20: string "OVERTIME"
  exit 0
  $ "$LITSCAN" -R --baseline=literals-baseline.json --format=json src | tail -1
  {"type":"summary","files":1,"findings":1,"lines":1,"baseline":4,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":null}

A sarif log serves as well, and so does a baseline written with CR LF line ends.

  $ "$LITSCAN" -R --format=sarif --baseline=literals-baseline.json src | grep -c '"ruleId"'
  1
  $ sed 's/$/\r/' literals-baseline.json > crlf.json
  $ "$LITSCAN" -R --baseline=crlf.json src
  src/PAY.cbl:9:20: string "OVERTIME"
  [1]

Equal lines are told apart by how many come before them: a third copy of a
baselined line is new; deleting the first copy leaves two that match the
baseline's two.

  $ sed -i 's/^000700     STOP RUN./000700     MOVE 40 TO WS-HOURS./' src/PAY.cbl
  $ "$LITSCAN" -R --baseline=literals-baseline.json src
  src/PAY.cbl:9:20: string "OVERTIME"
  src/PAY.cbl:11:17: number 40
  [1]
  $ sed -i '7d' src/PAY.cbl
  $ "$LITSCAN" -R --baseline=literals-baseline.json src
  src/PAY.cbl:8:20: string "OVERTIME"
  [1]

A changed line is a new one. How the path is spelt does not matter: the root
path, not the path as given, is part of the fingerprint.

  $ sed -i '0,/WS-HOURS/s//WS-DAYS/' src/PAY.cbl
  $ "$LITSCAN" -R --baseline=literals-baseline.json src
  src/PAY.cbl:8:20: string "OVERTIME"
  src/PAY.cbl:9:17: number 40
  [1]
  $ "$LITSCAN" -R --baseline=literals-baseline.json --stats ./src > /dev/null
  litscan: 1 files, 2 findings in 2 lines, 3 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  [1]

Literals left out by --ignore or --skip are not counted in the baseline.

  $ "$LITSCAN" -R --baseline=literals-baseline.json --ignore=100,40 --stats src
  src/PAY.cbl:8:20: string "OVERTIME"
  litscan: 1 files, 1 findings in 1 lines, 1 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  [1]

A baseline that cannot be read, or is no json or sarif output of litscan, is a
usage error: two lines on standard error, status 2, and nothing scanned (the
missing path after it would be told).

  $ : > empty.json
  $ "$LITSCAN" -R src > text.out; "$LITSCAN" -R --format=csv src > out.csv
  [1]
  $ head -c 352 literals-baseline.json > cut.json
  $ mkdir adir
  $ sed 's/"fingerprint":"\(.\{15\}\)./"fingerprint":"\1Z/' literals-baseline.json > badprint.json
  $ for file in missing.json adir empty.json text.out out.csv cut.json badprint.json; do
  >   "$LITSCAN" -R --baseline=$file src nothere; echo "exit $?"
  > done
  litscan: missing.json: No such file or directory
  Try 'litscan --help'.
  exit 2
  litscan: adir: Is a directory
  Try 'litscan --help'.
  exit 2
  litscan: empty.json: not an output of litscan in the json or sarif format
  Try 'litscan --help'.
  exit 2
  litscan: text.out: not an output of litscan in the json or sarif format
  Try 'litscan --help'.
  exit 2
  litscan: out.csv: not an output of litscan in the json or sarif format
  Try 'litscan --help'.
  exit 2
  litscan: cut.json: line 2, column 112: expected ':' after a member name
  Try 'litscan --help'.
  exit 2
  litscan: badprint.json: line 1, column 241: a finding's fingerprint is not 16 hexadecimal digits
  Try 'litscan --help'.
  exit 2
