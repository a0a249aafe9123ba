--files-from=FILE and --files0-from=FILE: the paths come from a list, in its
order, as named paths.

  $ program() { printf '       PROCEDURE DIVISION.\n           MOVE %s TO X.\n' "$2" > "$1"; }
  $ mkdir -p src/sub && program src/A.cbl 1 && program 'src/with space.cbl' 2
  $ program src/sub/C.cbl 3 && program src/D.txt 4

One name a line; LF and CR LF line ends, an empty line passed over, blanks kept,
the list's order; a name whose pattern is not included is still read.

  $ printf 'src/with space.cbl\r\n\nsrc/A.cbl\nsrc/D.txt\n' > list
  $ "$LITSCAN" -R --files-from=list; echo "exit $?"
  src/with space.cbl:2:17: number 2
  src/A.cbl:2:17: number 1
  src/D.txt:2:17: number 4
  exit 1

NUL bytes between the names, a trailing one too; "-" is standard input.

  $ printf 'src/A.cbl\0src/sub/C.cbl\0' | "$LITSCAN" -R --files0-from=-
  src/A.cbl:2:17: number 1
  src/sub/C.cbl:2:17: number 3
  [1]
  $ printf 'src/A.cbl\n' | "$LITSCAN" -R --files-from=-
  src/A.cbl:2:17: number 1
  [1]

A directory in the list is walked; an excluded name is left out; a missing one is
not-found.

  $ printf 'src/sub\nsrc/A.cbl\nnothere.cbl\n' > list
  $ "$LITSCAN" -R --files-from=list --exclude=A.cbl -f json 2> /dev/null | grep -o '"path":"[^"]*","root_path":"[^"]*","\(line\|code\)":[^,]*'
  "path":"src/sub/C.cbl","root_path":"src/sub/C.cbl","line":2
  "path":"nothere.cbl","root_path":"nothere.cbl","code":"not-found"

A symbolic link in the list is passed over, unless -L is given: a list is made
from a change, and a link the change adds must not lead the run out of the tree.

  $ ln -s "$PWD/src/A.cbl" link.cbl
  $ printf 'link.cbl\n' | "$LITSCAN" -R --files-from=- --allow-empty; echo "exit $?"
  litscan: warning: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  exit 0
  $ printf 'link.cbl\n' | "$LITSCAN" -R --files-from=- -L
  link.cbl:2:17: number 1
  [1]

An empty list scans nothing: "." is not implied. It fails as a run that scans no
file, unless --allow-empty is given.

  $ : > empty
  $ "$LITSCAN" -R --files-from=empty; echo "exit $?"
  litscan: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  exit 2
  $ "$LITSCAN" -R --files0-from=empty --allow-empty; echo "exit $?"
  litscan: warning: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  exit 0

Usage errors: a list that cannot be read, a list and paths together, "-" for both
the list and --diff-file; the -o FILE is untouched, and the list cannot be it.

  $ echo old > out
  $ "$LITSCAN" -R --files-from=nothere -o out; echo "exit $?"
  litscan: nothere: No such file or directory
  Try 'litscan --help'.
  exit 2
  $ "$LITSCAN" -R --files-from=list src -o out; echo "exit $?"
  litscan: paths cannot be given together with a file list (--files-from, --files0-from)
  Try 'litscan --help'.
  exit 2
  $ "$LITSCAN" -R --files-from=- --diff-file=- -o out < list; echo "exit $?"
  litscan: standard input can be read once: give '-' to --diff-file or to the file list, not both
  Try 'litscan --help'.
  exit 2
  $ "$LITSCAN" -R --files-from=out -o out; echo "exit $?"
  litscan: out: the output file is also an input
  Try 'litscan --help'.
  exit 2
  $ cat out
  old

Of --files-from and --files0-from the last counts.

  $ printf 'src/A.cbl\0' > list0
  $ "$LITSCAN" -R --files-from=list --files0-from=list0
  src/A.cbl:2:17: number 1
  [1]

A break while the list is read from standard input, before any name comes, ends
the run with 64 and nothing more; so does one while a diff is read.

  $ sleep 3 | timeout --preserve-status -s INT 1 "$LITSCAN" -R --files-from=-; echo "exit $?"
  exit 64
  $ sleep 3 | timeout --preserve-status -s INT 1 "$LITSCAN" -R --diff-file=-; echo "exit $?"
  exit 64
