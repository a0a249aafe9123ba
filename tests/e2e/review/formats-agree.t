The json, csv and sarif formats of one run agree finding by finding: path, line,
column, end line and end column (sarif's end column being the next one), kind,
context, value, text and fingerprint. The tree mixes the worked examples with a
continued literal, TABs, a line in ISO-8859-1, an EXEC block, subscripts, a free-
format program and a file of random bytes after a header.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir -p tree/sub && cp "$SOURCE_ROOT"/examples/*.CBL tree/
  $ program tree/sub/many.cbl 200
  $ printf '%s\n' '       PROCEDURE DIVISION.' "$(printf '\t')MOVE 1 TO TBL(2, 3)." \
  >   '           DISPLAY "LONG' '      -    "ER" X"41".' \
  >   "           DISPLAY '$(printf 'caf\351')' -1.5E+3." \
  >   '           EXEC SQL SELECT A INTO :B FROM T WHERE C = 5 END-EXEC.' > tree/mixed.cbl
  $ printf '%s\n' '>>SOURCE FREE' 'PROCEDURE DIVISION.' 'MOVE "free" TO X. ADD .25 TO Y.' > tree/free.cbl
  $ printf '%s\n' '       PROCEDURE DIVISION.' '      * litscan: ignore -- kept' \
  >   '           MOVE 3 TO X. DISPLAY "S".' '           MOVE 4 TO X. *> litscan: ignore' \
  >   '           MOVE 5 TO X.' > tree/suppressed.cbl
  $ python3 "$SOURCE_ROOT/tests/e2e/support/make_hostile.py" random tree/random.cbl 20000
  $ for format in json csv sarif; do "$LITSCAN" -R --format=$format tree > out.$format; echo "$format: exit $?"; done
  json: exit 1
  csv: exit 1
  sarif: exit 1
  $ cd "$TESTDIR" && python3 compare_formats.py "$OLDPWD"/out.json "$OLDPWD"/out.csv "$OLDPWD"/out.sarif; cd "$OLDPWD"
  248 findings agree, and 3 suppressed in sarif alone

Every context and kind is among them, and the count is that of the summary.

  $ python3 -c '
  > import json, sys
  > found = [json.loads(l) for l in open("out.json")]
  > print(sorted({(o["kind"], o["context"]) for o in found if o["type"] == "finding"}))
  > print(sum(o["type"] == "finding" for o in found) == found[-1]["findings"])'
  [('number', 'exec'), ('number', 'statement'), ('number', 'subscript'), ('string', 'statement'), ('string', 'subscript')]
  True

The same bytes come out for one job and for many, in every format.

  $ for format in json csv sarif; do
  >   "$LITSCAN" -R -j1 --format=$format tree | cmp - out.$format && echo "$format: the same"
  > done
  json: the same
  csv: the same
  sarif: the same
