File names with spaces, a newline, a TAB, quotes, a colon and bytes that are not
UTF-8. Each is scanned and shown as it is named; a name that is not valid UTF-8
is shown byte by byte as ISO-8859-1 (E9 becomes U+00E9, C3 A9). Off a terminal
the text format writes their control characters as escapes, so that no name
splits a line; json escapes them its own way; on a terminal they are shown as
pictures.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir 'dir with spaces'
  $ program 'dir with spaces/a b.cbl' 1
  $ program "$(printf 'new\nline.cbl')" 1
  $ program "$(printf 'tab\tname.cbl')" 1
  $ program 'quote"s and \back:slash.cbl' 1
  $ program "$(printf 'caf\351.cbl')" 2
  $ program "$(printf 'caf\303\251.cbl')" 1
  $ program "$(printf '\033[31mred.cbl')" 1

  $ "$LITSCAN" -R > out; echo "exit $?"
  exit 1
  $ cat -A out
  \x1b[31mred.cbl:3:20: string "LINE 1"$
  cafM-CM-).cbl:3:20: string "LINE 1"$
  cafM-CM-).cbl:3:20: string "LINE 1"$
  cafM-CM-).cbl:4:20: string "LINE 2"$
  dir with spaces/a b.cbl:3:20: string "LINE 1"$
  new\x0aline.cbl:3:20: string "LINE 1"$
  quote"s and \back:slash.cbl:3:20: string "LINE 1"$
  tab\x09name.cbl:3:20: string "LINE 1"$

The two names that show alike, "café.cbl" once from ISO-8859-1 and once from
UTF-8, come in the order of their bytes as named (C3 before E9; cat -A shows C3 A9 as M-CM-)), and each is read
from its own file: the ISO-8859-1 one holds two literals.

  $ "$LITSCAN" -R --format=json | cut -d, -f2
  "path":"\u001b[31mred.cbl"
  "path":"caf\xc3\xa9.cbl" (esc)
  "path":"caf\xc3\xa9.cbl" (esc)
  "path":"caf\xc3\xa9.cbl" (esc)
  "path":"dir with spaces/a b.cbl"
  "path":"new\nline.cbl"
  "path":"quote\"s and \\back:slash.cbl"
  "path":"tab\tname.cbl"
  "files":7

  $ script -qec "stty -onlcr; \"$LITSCAN\" -R --color=never" /dev/null < /dev/null | head -1
  \xe2\x90\x9b[31mred.cbl:3:20: string "LINE 1" (esc)
  $ script -qec "stty -onlcr; \"$LITSCAN\" -R --color=never" /dev/null < /dev/null | grep line.cbl
  new\xe2\x90\x8aline.cbl:3:20: string "LINE 1" (esc)

Named on the command line, they are shown as given, the same way.

  $ "$LITSCAN" -R "$(printf 'caf\351.cbl')" 'dir with spaces' | cut -d: -f1,2
  caf\xc3\xa9.cbl:3 (esc)
  caf\xc3\xa9.cbl:4 (esc)
  dir with spaces/a b.cbl:3
