The formats of CI services: github workflow commands, the GitLab Code Quality
report and Checkstyle XML. A program with a number, a string and a subscript, and
a path that does not exist:

  $ mkdir src
  $ printf '%s\n' '       IDENTIFICATION DIVISION.' '       PROGRAM-ID. PAY.' \
  >   '       PROCEDURE DIVISION.' '           MOVE 40 TO WS-HOURS.' \
  >   "           DISPLAY 'RATE: 1,5%'." '           MOVE TBL(1) TO X.' > src/PAY.cbl
  $ fingerprints() { sed 's/"fingerprint":"[0-9a-f]\{16\}"/"fingerprint":F/'; }

github: one warning per finding, its columns those of SARIF, "%" escaped in the
message; one error per error diagnostic, in its place.

  $ "$LITSCAN" -f github src missing.cbl; echo "exit $?"
  ::warning file=src/PAY.cbl,line=4,endLine=4,col=17,endColumn=19,title=litscan LIT002::number 40
  ::warning file=src/PAY.cbl,line=5,endLine=5,col=20,endColumn=32,title=litscan LIT001::string 'RATE: 1,5%25'
  ::warning file=src/PAY.cbl,line=6,endLine=6,col=21,endColumn=22,title=litscan LIT002::number 1 (subscript)
  litscan: missing.cbl: No such file or directory
  ::error file=missing.cbl,title=litscan not-found::No such file or directory
  exit 2

gitlab: one JSON array, one object a line, the error on standard error only.

  $ "$LITSCAN" -f gitlab src missing.cbl | fingerprints
  litscan: missing.cbl: No such file or directory
  [
  {"description":"Hard-coded number 40","check_name":"litscan-number","fingerprint":F,"severity":"minor","location":{"path":"src/PAY.cbl","lines":{"begin":4,"end":4}}},
  {"description":"Hard-coded string 'RATE: 1,5%'","check_name":"litscan-string","fingerprint":F,"severity":"minor","location":{"path":"src/PAY.cbl","lines":{"begin":5,"end":5}}},
  {"description":"Hard-coded number 1 (subscript)","check_name":"litscan-number","fingerprint":F,"severity":"minor","location":{"path":"src/PAY.cbl","lines":{"begin":6,"end":6}}}
  ]

The fingerprints are those of the json format.

  $ "$LITSCAN" -f gitlab src | python3 -c 'import json, sys; print(*[o["fingerprint"] for o in json.load(sys.stdin)])' > gl.fp
  $ "$LITSCAN" -f json src | python3 -c 'import json, sys; print(*[o["fingerprint"] for o in map(json.loads, sys.stdin) if o["type"] == "finding"])' | cmp - gl.fp && echo same
  same

checkstyle: one file element for the scan and one for the error.

  $ "$LITSCAN" -f checkstyle src missing.cbl 2>/dev/null; echo "exit $?"
  <?xml version="1.0" encoding="UTF-8"?>
  <checkstyle version="4.3">
    <file name="src/PAY.cbl">
      <error line="4" column="17" severity="warning" message="Hard-coded number 40" source="litscan.LIT002"/>
      <error line="5" column="20" severity="warning" message="Hard-coded string 'RATE: 1,5%'" source="litscan.LIT001"/>
      <error line="6" column="21" severity="warning" message="Hard-coded number 1 (subscript)" source="litscan.LIT002"/>
    </file>
    <file name="missing.cbl">
      <error severity="error" message="No such file or directory" source="litscan.not-found"/>
    </file>
  </checkstyle>
  exit 2

With nothing to write: an empty array, and the checkstyle element alone. --color
and a terminal change nothing.

  $ printf '       PROCEDURE DIVISION.\n           STOP RUN.\n' > EMPTY.cbl
  $ "$LITSCAN" -f gitlab EMPTY.cbl; echo "exit $?"
  []
  exit 0
  $ "$LITSCAN" -f checkstyle --color=always EMPTY.cbl
  <?xml version="1.0" encoding="UTF-8"?>
  <checkstyle version="4.3">
  </checkstyle>
  $ "$LITSCAN" -f github --color=always EMPTY.cbl src | cmp - <("$LITSCAN" -f github src) && echo same
  same
  $ on_terminal() { script -qec "stty -onlcr; \"$LITSCAN\" $*" /dev/null < /dev/null; }
  $ on_terminal -f github src | cmp - <("$LITSCAN" -f github src) && echo same
  same

All three locate a file by its root path: "./src" and an absolute path give
"src/PAY.cbl".

  $ for f in github gitlab checkstyle; do
  >   "$LITSCAN" -f $f src > want.$f
  >   "$LITSCAN" -f $f ./src | cmp - want.$f && "$LITSCAN" -f $f "$PWD/src/" | cmp - want.$f && echo "$f: same"
  > done
  github: same
  gitlab: same
  checkstyle: same

A literal continued onto the next line: github leaves the columns out, gitlab's
lines end after they begin. An EXEC block gives the exec context.

  $ printf '%s\n' '       PROCEDURE DIVISION.' '           DISPLAY "AB' '      -    "CD".' \
  >   '           EXEC SQL SELECT 5 FROM T END-EXEC.' > CONT.cbl
  $ "$LITSCAN" -f github CONT.cbl
  ::warning file=CONT.cbl,line=2,endLine=3,title=litscan LIT001::string "AB                                                  CD"
  ::warning file=CONT.cbl,line=4,endLine=4,col=28,endColumn=29,title=litscan LIT002::number 5 (exec)
  [1]
  $ "$LITSCAN" -f gitlab CONT.cbl | fingerprints | sed -n 2p
  {"description":"Hard-coded string \"AB                                                  CD\"","check_name":"litscan-string","fingerprint":F,"severity":"minor","location":{"path":"CONT.cbl","lines":{"begin":2,"end":3}}},

The notice past 10 findings, with the files that have one; none at 10.

  $ for n in 10 11; do
  >   { echo '       PROCEDURE DIVISION.'; seq -f '           MOVE %g TO X.' "$n"; } > N$n.cbl
  > done
  $ "$LITSCAN" -f github N11.cbl EMPTY.cbl | tail -2
  ::warning file=N11.cbl,line=12,endLine=12,col=17,endColumn=19,title=litscan LIT002::number 11
  ::notice title=litscan::11 findings in 1 files; a step shows at most 10 of them as annotations
  $ "$LITSCAN" -f github N10.cbl N10.cbl | tail -1
  ::notice title=litscan::20 findings in 2 files; a step shows at most 10 of them as annotations
  $ "$LITSCAN" -f github N10.cbl | grep -c notice
  0
  [1]

Hostile names and values: "%", ":", "," and line ends in a path are escaped as
GitHub's toolkit escapes a property value, "%" and CR in a value as it escapes
the data; XML escapes every special character, and writes U+FFFD for NUL and ESC
and DEL as it is. Each output is read back and compared with json.

  $ mkdir hostile
  $ program() { printf '       PROCEDURE DIVISION.\n           DISPLAY "%s" 7.\n' "$1"; }
  $ program 'a%25b,c:d' > 'hostile/50%,a:b.cbl'
  $ program "$(printf 'cr\rx')" > "$(printf 'hostile/line\nend.cbl')"
  $ program "$(printf 'tab\t<&>\047\033\177')" > "$(printf 'hostile/&<>"\047\t.cbl')"
  $ program "$(printf 'nul\001x')" > "$(printf 'hostile/latin\351.cbl')"
  $ program '日本' > hostile/uni.cbl
  $ for f in json github gitlab checkstyle; do "$LITSCAN" -f $f hostile ../outside.cbl > out.$f 2>/dev/null; done
  [2]
  $ python3 "$TESTDIR/check_ci_formats.py" out.json out.github out.gitlab out.checkstyle
  10 findings and 1 errors agree
  $ grep -a 'col=20' out.github
  ::warning file=hostile/&<>"'\t.cbl,line=2,endLine=2,col=20,endColumn=32,title=litscan LIT001::string "tab\t<&>'\x1b\x7f" (esc)
  ::warning file=hostile/50%25%2Ca%3Ab.cbl,line=2,endLine=2,col=20,endColumn=31,title=litscan LIT001::string "a%2525b,c:d"
  ::warning file=hostile/latin\xc3\xa9.cbl,line=2,endLine=2,col=20,endColumn=27,title=litscan LIT001::string "nul\x01x" (esc)
  ::warning file=hostile/line%0Aend.cbl,line=2,endLine=2,col=20,endColumn=26,title=litscan LIT001::string "cr%0Dx"
  ::warning file=hostile/uni.cbl,line=2,endLine=2,col=20,endColumn=24,title=litscan LIT001::string "\xe6\x97\xa5\xe6\x9c\xac" (esc)
  $ grep -a -e 'name=' -e 'column="20"' out.checkstyle
    <file name="hostile/&amp;&lt;&gt;&quot;'&#9;.cbl">
      <error line="2" column="20" severity="warning" message="Hard-coded string &quot;tab&#9;&lt;&amp;&gt;'\xef\xbf\xbd\x7f&quot;" source="litscan.LIT001"/> (esc)
    <file name="hostile/50%,a:b.cbl">
      <error line="2" column="20" severity="warning" message="Hard-coded string &quot;a%25b,c:d&quot;" source="litscan.LIT001"/>
    <file name="hostile/latin\xc3\xa9.cbl"> (esc)
      <error line="2" column="20" severity="warning" message="Hard-coded string &quot;nul\xef\xbf\xbdx&quot;" source="litscan.LIT001"/> (esc)
    <file name="hostile/line&#10;end.cbl">
      <error line="2" column="20" severity="warning" message="Hard-coded string &quot;cr&#13;x&quot;" source="litscan.LIT001"/>
    <file name="hostile/uni.cbl">
      <error line="2" column="20" severity="warning" message="Hard-coded string &quot;\xe6\x97\xa5\xe6\x9c\xac&quot;" source="litscan.LIT001"/> (esc)
    <file name="../outside.cbl">

A file scanned twice gives two checkstyle elements; the same fingerprint twice
in gitlab, which GitLab then shows once.

  $ "$LITSCAN" -f checkstyle N10.cbl N10.cbl | grep -c '<file name="N10.cbl">'
  2

None of the three writes a finding that the baseline holds.

  $ "$LITSCAN" -f json src/PAY.cbl > base.json
  [1]
  $ printf '           MOVE 41 TO X.\n' >> src/PAY.cbl
  $ "$LITSCAN" -f github --baseline=base.json src
  ::warning file=src/PAY.cbl,line=7,endLine=7,col=17,endColumn=19,title=litscan LIT002::number 41
  [1]
  $ "$LITSCAN" -f gitlab --baseline=base.json src | grep -c Hard-coded
  1
  $ "$LITSCAN" -f checkstyle --baseline=base.json src | grep -c '<error'
  1
