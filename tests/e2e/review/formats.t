The text and json formats. One program holds a number, a subscript and a string
with a TAB and an ESC byte in it.

  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 12 TO W(3).' \
  >   "           DISPLAY \"A$(printf '\t')B$(printf '\033')[1mC\"." > P.cbl

Text: PATH:LINE:COLUMN: KIND VALUE, and the context when it is not statement.
Off a terminal nothing is coloured and control characters go out as escapes,
\xhh for C0 and DEL.

  $ "$LITSCAN" -R P.cbl > out; echo "exit $?"
  exit 1
  $ cat -A out
  P.cbl:2:17: number 12$
  P.cbl:2:25: number 3 (subscript)$
  P.cbl:3:20: string "A\x09B\x1b[1mC"$

--color=always colours the path, the line, the column and the value, and nothing
else.

  $ "$LITSCAN" -R --color=always P.cbl
  \x1b[35mP.cbl\x1b[0m:\x1b[32m2\x1b[0m:\x1b[32m17\x1b[0m: number \x1b[1;31m12\x1b[0m (esc)
  \x1b[35mP.cbl\x1b[0m:\x1b[32m2\x1b[0m:\x1b[32m25\x1b[0m: number \x1b[1;31m3\x1b[0m (subscript) (esc)
  \x1b[35mP.cbl\x1b[0m:\x1b[32m3\x1b[0m:\x1b[32m20\x1b[0m: string \x1b[1;31m"A\\x09B\\x1b[1mC"\x1b[0m (esc)
  [1]
  $ "$LITSCAN" -R --color=auto P.cbl | cmp - out && echo "auto: not coloured into a pipe"
  auto: not coloured into a pipe

On a terminal, the default colours, and control characters in the path and the
value are shown as pictures whatever --color says. (The pseudo-terminal gets an
empty standard input, and its output processing is off so that LF stays LF.)

  $ on_terminal() { script -qec "stty -onlcr; \"$LITSCAN\" $*" /dev/null < /dev/null; }
  $ on_terminal -R --color=never P.cbl
  P.cbl:2:17: number 12
  P.cbl:2:25: number 3 (subscript)
  P.cbl:3:20: string "A\xe2\x90\x89B\xe2\x90\x9b[1mC" (esc)
  [1]
  $ on_terminal -R P.cbl | tail -1
  \x1b[35mP.cbl\x1b[0m:\x1b[32m3\x1b[0m:\x1b[32m20\x1b[0m: string \x1b[1;31m"A\xe2\x90\x89B\xe2\x90\x9b[1mC"\x1b[0m (esc)
  $ cp P.cbl "$(printf 'tab\there.cbl')"
  $ on_terminal -R --color=never "'$(printf 'tab\there.cbl')'" | head -1
  tab\xe2\x90\x89here.cbl:2:17: number 12 (esc)

JSON Lines: each finding with its keys in one order, then the file's diagnostics,
then one summary. Strings escape quotes, backslashes and control characters, and
keep everything else, "/" included, as it is.

  $ fingerprints() { sed 's/"fingerprint":"[0-9a-f]\{16\}"}$/"fingerprint":F}/'; }
  $ "$LITSCAN" -R --format=json P.cbl | fingerprints
  {"type":"finding","path":"P.cbl","root_path":"P.cbl","line":2,"column":17,"end_line":2,"end_column":18,"kind":"number","context":"statement","value":"12","text":"           MOVE 12 TO W(3).","fingerprint":F}
  {"type":"finding","path":"P.cbl","root_path":"P.cbl","line":2,"column":25,"end_line":2,"end_column":25,"kind":"number","context":"subscript","value":"3","text":"           MOVE 12 TO W(3).","fingerprint":F}
  {"type":"finding","path":"P.cbl","root_path":"P.cbl","line":3,"column":20,"end_line":3,"end_column":29,"kind":"string","context":"statement","value":"\"A\tB\u001b[1mC\"","text":"           DISPLAY \"A\tB\u001b[1mC\".","fingerprint":F}
  {"type":"summary","files":1,"findings":3,"lines":2,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":null}

The --color option has no effect on json, on a terminal or not.

  $ "$LITSCAN" -R --format=json --color=always P.cbl | grep -c $'\033\\['
  0
  [1]

Diagnostics: a copybook without a procedure part, a file with a line over 1 MiB
(line-too-long before no-procedure-division), and a path that does not exist,
which is also told on standard error, in its place: what came before it is
written out first.

  $ printf '       01  W-A  PIC X.\n' > COPY1.cpy
  $ { printf '      *'; head -c 1048600 /dev/zero | tr '\0' 'x'; printf '\n'; } > LONG.cbl
  $ mkdir 'we"ird\dir'
  $ "$LITSCAN" -R --format=json COPY1.cpy LONG.cbl 'we"ird\dir/nothere'; echo "exit $?"
  {"type":"diagnostic","path":"COPY1.cpy","root_path":"COPY1.cpy","code":"no-procedure-division","message":"no procedure division"}
  {"type":"diagnostic","path":"LONG.cbl","root_path":"LONG.cbl","code":"line-too-long","message":"a line is longer than 1048576 bytes; it was read up to that length"}
  {"type":"diagnostic","path":"LONG.cbl","root_path":"LONG.cbl","code":"no-procedure-division","message":"no procedure division"}
  litscan: we"ird\dir/nothere: No such file or directory
  {"type":"diagnostic","path":"we\"ird\\dir/nothere","root_path":"we\"ird\\dir/nothere","code":"not-found","message":"No such file or directory"}
  {"type":"summary","files":2,"findings":0,"lines":0,"baseline":0,"suppressed":0,"without_procedure_division":2,"errors":1,"config":null,"diff":null}
  exit 2

In the text format those diagnostics that are no errors do not show.

  $ "$LITSCAN" -R COPY1.cpy LONG.cbl; echo "exit $?"
  exit 0
