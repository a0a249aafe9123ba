No control character leaves raw, in the text format's paths and values or in any
message line on standard error. C0 controls (TAB included), DEL, C1 controls and
the Unicode format controls (U+061C, U+200B-U+200F, U+202A-U+202E, U+2060-U+2064,
U+2066-U+2069, U+FEFF: the ones that reorder or hide text, "Trojan Source") are
written as escapes off a terminal, \xhh and \u{hhhh}, and as pictures on one: C0
and DEL as U+2400 plus the code and U+2421, the others as U+FFFD. json keeps its
own escaping.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ on_terminal() { script -qec "stty -onlcr; $*" /dev/null < /dev/null; }

One value of every class, between letters: TAB, ESC, DEL, U+0085, U+061C, U+200B,
U+202E, U+2060, U+2066 and U+FEFF.

  $ printf '       PROCEDURE DIVISION.\n           DISPLAY "T\tE\033D\177C\302\205A\330\234Z\342\200\213R\342\200\256L\342\201\240W\342\201\246I\357\273\277F".\n' > all.cbl
  $ "$LITSCAN" -R all.cbl
  all.cbl:2:20: string "T\x09E\x1bD\x7fC\u{0085}A\u{061c}Z\u{200b}R\u{202e}L\u{2060}W\u{2066}I\u{feff}F"
  [1]
  $ on_terminal "\"$LITSCAN\" -R --color=never all.cbl"
  all.cbl:2:20: string "T\xe2\x90\x89E\xe2\x90\x9bD\xe2\x90\xa1C\xef\xbf\xbdA\xef\xbf\xbdZ\xef\xbf\xbdR\xef\xbf\xbdL\xef\xbf\xbdW\xef\xbf\xbdI\xef\xbf\xbdF" (esc)
  [1]
  $ "$LITSCAN" -R -f json all.cbl | grep -o '"value":"[^,]*' | od -An -c | head -2
     "   v   a   l   u   e   "   :   "   \   "   T   \   t   E   \
     u   0   0   1   b   D 177   C 302 205   A 330 234   Z 342 200

File names: the bidi controls U+202E and U+2066-U+2069, a line feed followed by a
line that a CI runner would take as its command, and the OSC 52 clipboard write.

  $ program "$(printf 'evil\342\200\256lbc.txt\342\201\246.cbl')" 1
  $ program "$(printf 'x\n::error::pwned.cbl')" 1
  $ program "$(printf '\033]52;c;SGVsbG8=\a\033[31m X.cbl')" 1
  $ "$LITSCAN" -R . > out; echo "exit $?"
  exit 1
  $ cat out
  \x1b]52;c;SGVsbG8=\x07\x1b[31m X.cbl:3:20: string "LINE 1"
  all.cbl:2:20: string "T\x09E\x1bD\x7fC\u{0085}A\u{061c}Z\u{200b}R\u{202e}L\u{2060}W\u{2066}I\u{feff}F"
  evil\u{202e}lbc.txt\u{2066}.cbl:3:20: string "LINE 1"
  x\x0a::error::pwned.cbl:3:20: string "LINE 1"
  $ on_terminal "\"$LITSCAN\" -R --color=never ." | grep -v all.cbl
  \xe2\x90\x9b]52;c;SGVsbG8=\xe2\x90\x87\xe2\x90\x9b[31m X.cbl:3:20: string "LINE 1" (esc)
  evil\xef\xbf\xbdlbc.txt\xef\xbf\xbd.cbl:3:20: string "LINE 1" (esc)
  x\xe2\x90\x8a::error::pwned.cbl:3:20: string "LINE 1" (esc)

An -o FILE is no terminal, whatever standard output is: escapes.

  $ on_terminal "\"$LITSCAN\" -R . -o file.txt"; cmp file.txt out && echo "FILE holds the escapes"
  FILE holds the escapes

Standard error follows the same rule, for paths, for option values quoted in a
usage error and for the -o FILE's name; a name that is not valid UTF-8 is shown
decoded as ISO-8859-1 there too (E9 as U+00E9).

  $ "$LITSCAN" -R "$(printf 'no\nsuch\342\200\256.cbl')" "$(printf 'caf\351\033[2J')"; echo "exit $?"
  litscan: no\x0asuch\u{202e}.cbl: No such file or directory
  litscan: caf\xc3\xa9\\x1b[2J: No such file or directory (esc)
  litscan: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  exit 2
  $ on_terminal "\"$LITSCAN\" -R \"\$(printf 'no\nsuch\342\200\256.cbl')\""
  litscan: no\xe2\x90\x8asuch\xef\xbf\xbd.cbl: No such file or directory (esc)
  litscan: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  [2]
Every class on standard error, in a name that does not exist, the same escapes as
in the text format's value above, and the same pictures:

  $ every=$(printf 'T\tE\033D\177C\302\205A\330\234Z\342\200\213R\342\200\256L\342\201\240W\342\201\246I\357\273\277F')
  $ "$LITSCAN" -R --allow-empty "$every" 2>&1 | sed -n 1p | cut -d: -f2
   T\x09E\x1bD\x7fC\u{0085}A\u{061c}Z\u{200b}R\u{202e}L\u{2060}W\u{2066}I\u{feff}F
  $ "$LITSCAN" -R --allow-empty "$every" 2>&1 | sed -n 1p | cut -d: -f2 | tr -d ' ' > stderr-escapes
  $ "$LITSCAN" -R all.cbl | cut -d'"' -f2 | cmp - stderr-escapes && echo "the same escapes"
  the same escapes
  $ on_terminal "\"$LITSCAN\" -R --allow-empty \"$every\"" | sed -n 1p | cut -d: -f2 > stderr-pictures
  $ on_terminal "\"$LITSCAN\" -R --color=never all.cbl" | cut -d'"' -f2 | sed 's/^/ /' | cmp - stderr-pictures && echo "the same pictures"
  the same pictures

  $ "$LITSCAN" -R "--format=$(printf 'json\033[8m\351')"; echo "exit $?"
  litscan: invalid format 'json\\x1b[8m\xc3\xa9' (use text, json, csv, sarif, github, gitlab or checkstyle) (esc)
  Try 'litscan --help'.
  exit 2
  $ on_terminal "\"$LITSCAN\" -R \"--format=\$(printf 'json\033[8m')\""
  litscan: invalid format 'json\xe2\x90\x9b[8m' (use text, json, csv, sarif, github, gitlab or checkstyle) (esc)
  Try 'litscan --help'.
  [2]
  $ "$LITSCAN" -R all.cbl -o "$(printf 'no\033]0;title\a/x.txt')"; echo "exit $?"
  litscan: no\x1b]0;title\x07/x.txt: No such file or directory
  exit 2
