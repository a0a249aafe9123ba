A sarif log of more than 25,000 results is more than a code-scanning upload takes
in one run: the run warns on stderr, before the --stats line, and changes nothing
else: the log is written whole and the status is as ever. Other formats, and a
log of 25,000 results, get no warning.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ program big.cbl 25001 && program fits.cbl 25000
  $ "$LITSCAN" -R -f sarif --stats -o big.sarif big.cbl 2>&1 | sed 's/^litscan: 1 files, .*/(the stats line)/'
  litscan: warning: 25001 results; code-scanning uploads take at most 25000 per run (use --baseline or --diff)
  (the stats line)
  $ python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["runs"][0]["results"]))' big.sarif
  25001
  $ "$LITSCAN" -R -f sarif big.cbl > /dev/null; echo "exit $?"
  litscan: warning: 25001 results; code-scanning uploads take at most 25000 per run (use --baseline or --diff)
  exit 1
  $ "$LITSCAN" -R -f sarif --exit-zero fits.cbl > /dev/null; echo "exit $?"
  exit 0

Suppressed findings are results of the log too: 25,000 reported and one suppressed
make 25,001.

  $ { cat fits.cbl; printf '%s\n' '      * litscan: ignore' '           DISPLAY "KEPT".'; } > suppressed.cbl
  $ "$LITSCAN" -R -f sarif suppressed.cbl > /dev/null; echo "exit $?"
  litscan: warning: 25001 results; code-scanning uploads take at most 25000 per run (use --baseline or --diff)
  exit 1
  $ "$LITSCAN" -R -f json big.cbl > /dev/null; echo "exit $?"
  exit 1
