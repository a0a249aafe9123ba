The github format's job summary: appended to the file GITHUB_STEP_SUMMARY names,
after the output is written.

  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 40 TO WS-HOURS.' \
  >   "           DISPLAY 'RATE: 1,5%'." '           MOVE TBL(1) TO X.' > PAY.cbl
  $ printf 'earlier step\n' > summary.md
  $ GITHUB_STEP_SUMMARY=summary.md "$LITSCAN" -f github PAY.cbl missing.cbl > /dev/null; echo "exit $?"
  litscan: missing.cbl: No such file or directory
  exit 2
  $ cat summary.md
  earlier step
  ### litscan
  
  3 findings in 1 files: 1 strings, 2 numbers; 0 in the baseline, 0 suppressed, 1 errors.
  
  | count | kind | value |
  | ---: | --- | --- |
  | 1 | string | `'RATE: 1,5%'` |
  | 1 | number | `1` |
  | 1 | number | `40` |
  
  | file | line | column | kind | value |
  | --- | ---: | ---: | --- | --- |
  | `PAY.cbl` | 2 | 17 | number | `40` |
  | `PAY.cbl` | 3 | 20 | string | `'RATE: 1,5%'` |
  | `PAY.cbl` | 4 | 21 | number | `1` |

No finding: the counts line alone. A missing file is created.

  $ printf '       PROCEDURE DIVISION.\n           STOP RUN.\n' > EMPTY.cbl
  $ GITHUB_STEP_SUMMARY=new.md "$LITSCAN" -f github EMPTY.cbl; echo "exit $?"
  exit 0
  $ cat new.md
  ### litscan
  
  0 findings in 0 files: 0 strings, 0 numbers; 0 in the baseline, 0 suppressed, 0 errors.

Nothing is appended without the variable, with an empty one, for other formats,
after a usage error.

  $ "$LITSCAN" -f github PAY.cbl > /dev/null
  [1]
  $ GITHUB_STEP_SUMMARY= "$LITSCAN" -f github PAY.cbl > /dev/null
  [1]
  $ for f in text json csv sarif gitlab checkstyle; do
  >   GITHUB_STEP_SUMMARY=other.md "$LITSCAN" -f $f PAY.cbl > /dev/null
  > done
  [1]
  $ GITHUB_STEP_SUMMARY=other.md "$LITSCAN" -f github --jobs=0 PAY.cbl
  litscan: invalid number of jobs '0' (use a whole number of 1 or more)
  Try 'litscan --help'.
  [2]
  $ ls *.md
  new.md
  summary.md

The values table: the 20 most frequent pairs of kind and value, most first; of
equal counts strings first, then values in byte order; 1 and 01 are two rows.
The findings table holds the first 100 findings, and a line says so.

  $ { echo '       PROCEDURE DIVISION.'
  >   for i in $(seq 1 30); do echo "           MOVE $i TO X."; done
  >   for i in $(seq 1 40); do echo '           MOVE 01 TO X. MOVE 1 TO X. DISPLAY "B" "A".'; done
  > } > MANY.cbl
  $ GITHUB_STEP_SUMMARY=many.md "$LITSCAN" -f github MANY.cbl | tail -1
  ::notice title=litscan::190 findings in 1 files; a step shows at most 10 of them as annotations
  $ sed -n '3,26p' many.md
  190 findings in 1 files: 80 strings, 110 numbers; 0 in the baseline, 0 suppressed, 0 errors.
  
  | count | kind | value |
  | ---: | --- | --- |
  | 41 | number | `1` |
  | 40 | string | `"A"` |
  | 40 | string | `"B"` |
  | 40 | number | `01` |
  | 1 | number | `10` |
  | 1 | number | `11` |
  | 1 | number | `12` |
  | 1 | number | `13` |
  | 1 | number | `14` |
  | 1 | number | `15` |
  | 1 | number | `16` |
  | 1 | number | `17` |
  | 1 | number | `18` |
  | 1 | number | `19` |
  | 1 | number | `2` |
  | 1 | number | `20` |
  | 1 | number | `21` |
  | 1 | number | `22` |
  | 1 | number | `23` |
  | 1 | number | `24` |
  $ grep -c '^| `MANY.cbl` |' many.md
  100
  $ tail -3 many.md
  | `MANY.cbl` | 49 | 31 | number | `1` |
  
  The first 100 of 190 findings are shown.

A value or a path in a table: "|" escaped, backticks fenced by a longer run,
control characters as pictures, and a text over 200 characters cut.

  $ long=$(printf 'X%.0s' $(seq 1 230))
  $ printf '%s\n' '       PROCEDURE DIVISION.' '           DISPLAY "a|b" "``c`" "x`".' \
  >   "           DISPLAY \"t$(printf '\t')e$(printf '\033')\"." \
  >   "           DISPLAY \"$long\"." > 'odd|name.cbl'
  $ GITHUB_STEP_SUMMARY=odd.md "$LITSCAN" -f github --source-format=free 'odd|name.cbl' > /dev/null
  [1]
  $ sed -n '/^| file/,$p' odd.md
  | file | line | column | kind | value |
  | --- | ---: | ---: | --- | --- |
  | `odd\|name.cbl` | 2 | 20 | string | `"a\|b"` |
  | `odd\|name.cbl` | 2 | 26 | string | ```"``c`"``` |
  | `odd\|name.cbl` | 2 | 33 | string | ``"x`"`` |
  | `odd\\|name.cbl` | 3 | 20 | string | `"t\xe2\x90\x89e\xe2\x90\x9b"` | (esc)
  | `odd\\|name.cbl` | 4 | 20 | string | `"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\xe2\x80\xa6` | (esc)

A summary file that cannot be opened gives a warning and keeps the status.

  $ mkdir dir.md
  $ GITHUB_STEP_SUMMARY=dir.md "$LITSCAN" -f github PAY.cbl > /dev/null; echo "exit $?"
  litscan: warning: dir.md: Is a directory
  exit 1
  $ GITHUB_STEP_SUMMARY=dir.md "$LITSCAN" -f github --stats EMPTY.cbl
  litscan: warning: dir.md: Is a directory
  litscan: 1 files, 0 findings in 0 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors

A full disk: the write of the summary fails, which is a warning too.

  $ GITHUB_STEP_SUMMARY=/dev/full "$LITSCAN" -f github PAY.cbl > /dev/null; echo "exit $?"
  litscan: warning: /dev/full: No space left on device
  exit 1
