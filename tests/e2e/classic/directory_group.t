A first argument that names an existing directory starts a review run of that
tree, as `litscan -R` does: no banner, no report, the review run's findings and
exit status. The test is stat(2), so a symlink to a directory counts too, and so
does a trailing "/". The classic run prints no hint for a directory any more.

  $ unset COBSW
  $ mkdir src
  $ printf '       IDENTIFICATION DIVISION.\n       PROCEDURE DIVISION.\n           MOVE 1 TO X.\n' >src/A.cbl
  $ "$LITSCAN" src > dir.out 2> dir.err; echo "exit $?"
  exit 1
  $ cat dir.out
  src/A.cbl:3:17: number 1
  $ cat dir.err
  $ "$LITSCAN" -R src | cmp - dir.out && echo same as -R
  same as -R
  $ ls
  dir.err
  dir.out
  src

A symlink to the directory, and the name with a trailing "/", each start the
same review.

  $ ln -s src link
  $ "$LITSCAN" link; echo "exit $?"
  link/A.cbl:3:17: number 1
  exit 1
  $ "$LITSCAN" src/ >/dev/null; echo "exit $?"
  exit 1
  $ ls
  dir.err
  dir.out
  link
  src

A name with a quote in it is a directory like any other.

  $ mkdir "it's" && cp src/A.cbl "it's/"
  $ "$LITSCAN" "it's"; echo "exit $?"
  it's/A.cbl:3:17: number 1
  exit 1

Whatever follows the directory, it is a review run: further paths are walked too.

  $ "$LITSCAN" src "it's"; echo "exit $?"
  src/A.cbl:3:17: number 1
  it's/A.cbl:3:17: number 1
  exit 1

Only the first argument counts: a directory named after a group is a classic run
of the group, and a link to nothing, a file and a wildcard group stay classic.

  $ "$LITSCAN" 'src/A*.cbl' src >/dev/null 2>&1; echo "exit $?"
  exit 0
  $ ls src
  A.QRX
  A.cbl
  $ ln -s nowhere dangling
  $ for group in dangling src/A.cbl 'sr*'; do "$LITSCAN" "$group" 2>&1 | head -1 | cut -c 2-11; done
  QUORVANTEX
  QUORVANTEX
  QUORVANTEX
