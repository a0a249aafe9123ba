--diff-file=FILE: the findings on the lines that a unified diff adds. Two
programs:

  $ program() { printf '       PROCEDURE DIVISION.\n'; for n in "$@"; do printf '           MOVE %s TO X.\n' "$n"; done; }
  $ mkdir src && program 1 2 3 4 5 > src/A.cbl && program 6 7 > B.cbl
  $ program 8 9 > "$(printf 'src/caf\303\251 \001.cbl')"

A git diff with a/ and b/ prefixes and no context.

  $ cat > git.diff <<'DIFF'
  > diff --git a/src/A.cbl b/src/A.cbl
  > index 1111111..2222222 100644
  > --- a/src/A.cbl
  > +++ b/src/A.cbl
  > @@ -3 +3 @@
  > -           MOVE 0 TO X.
  > +           MOVE 2 TO X.
  > @@ -5,0 +6 @@
  > +           MOVE 5 TO X.
  > DIFF
  $ "$LITSCAN" -R --diff-file=git.diff --stats; echo "exit $?"
  src/A.cbl:3:17: number 2
  src/A.cbl:6:17: number 5
  litscan: 1 files, 2 findings in 2 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  exit 1

A diff -u with three lines of context and a date after a TAB, without prefixes,
its paths given as ./: only the + lines count.

  $ printf -- '--- ./B.cbl\t2026-01-01 10:00:00.000000000 +0100\n+++ ./B.cbl\t2026-01-02 10:00:00.000000000 +0100\n@@ -1,2 +1,3 @@\n        PROCEDURE DIVISION.\n-           MOVE 0 TO X.\n+           MOVE 6 TO X.\n+           MOVE 7 TO X.\n' > u.diff
  $ "$LITSCAN" -R --diff-file=u.diff
  B.cbl:2:17: number 6
  B.cbl:3:17: number 7
  [1]

A name git quoted, with an octal escape for each byte and a C escape; /dev/null
as the new file (a deleted file) names none; a "+++ " line inside a hunk is an
added line; CR LF line ends are read as LF.

  $ printf '%s\r\n' 'diff --git "a/src/caf\303\251 \001.cbl" "b/src/caf\303\251 \001.cbl"' \
  >   '+++ "b/src/caf\303\251 \001.cbl"' '@@ -0,0 +3,2 @@' '+           MOVE 9 TO X.' '++++ B.cbl' \
  >   '--- a/B.cbl' '+++ /dev/null' '@@ -1,3 +0,0 @@' '-x' '-y' '-z' > q.diff
  $ "$LITSCAN" -R --diff-file=q.diff -f json | grep -o '"line":[0-9]*,\|"value":"[0-9]*"\|"files":[0-9]*'
  "line":3,
  "value":"9"
  "files":1

"-" reads the diff from standard input; json records FILE by its root path, or
"-", and sarif the same.

  $ cat git.diff | "$LITSCAN" -R --diff-file=- -f json | tail -1
  {"type":"summary","files":1,"findings":2,"lines":2,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":{"file":"-"}}
  $ mkdir sub && cd sub && "$LITSCAN" -R --root=.. --diff-file=../git.diff -f json .. | tail -1
  {"type":"summary","files":1,"findings":2,"lines":2,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":{"file":"git.diff"}}
  $ cd .. && "$LITSCAN" -R --diff-file="$PWD/git.diff" -f sarif | python3 -c 'import json, sys; print(json.load(sys.stdin)["runs"][0]["invocations"][0]["properties"])'
  {'diff': {'file': 'git.diff'}}

An empty FILE changes nothing: no file is scanned, and the run exits with 0.

  $ : > empty.diff
  $ "$LITSCAN" -R --diff-file=empty.diff --stats; echo "exit $?"
  litscan: 0 files, 0 findings in 0 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  exit 0

A FILE that is not a diff, or cannot be read, is a usage error; the -o FILE
stays as it was.

  $ echo old > out
  $ printf 'hello\n' > not.diff
  $ "$LITSCAN" -R --diff-file=not.diff -o out; echo "exit $?"
  litscan: not.diff: not a unified diff
  Try 'litscan --help'.
  exit 2
  $ "$LITSCAN" -R --diff-file=nothere.diff -o out; echo "exit $?"
  litscan: nothere.diff: No such file or directory
  Try 'litscan --help'.
  exit 2
  $ "$LITSCAN" -R --diff-file=src -o out; echo "exit $?"
  litscan: src: Is a directory
  Try 'litscan --help'.
  exit 2
  $ cat out
  old
  $ cp u.diff o.diff && "$LITSCAN" -R --diff-file=o.diff -o o.diff; echo "exit $?"
  litscan: o.diff: the output file is also an input
  Try 'litscan --help'.
  exit 2
  $ cmp o.diff u.diff && echo "o.diff untouched"
  o.diff untouched

Of --diff and --diff-file the last counts.

  $ "$LITSCAN" -R --diff=nothere --diff-file=u.diff
  B.cbl:2:17: number 6
  B.cbl:3:17: number 7
  [1]
