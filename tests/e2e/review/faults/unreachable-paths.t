Paths that lead nowhere. Named on the command line, a path that does not exist is
not-found (ENOENT, ENOTDIR), one that cannot be reached for another reason, such
as a symlink loop, is unreadable; each is told on standard error, the other paths
are still scanned, and the run ends with 2. Found in a walk, a link that leads
nowhere is left out without a word, and a link to a directory is not followed, so
a loop through one cannot trap the walk.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir -p src/sub && program src/a.cbl 1 && program src/sub/b.cbl 1
  $ ln -s loop.cbl src/loop.cbl
  $ ln -s self-a src/self-b && ln -s self-b src/self-a
  $ ln -s .. src/sub/up
  $ ln -s ../.. src/sub/up.cbl
  $ ln -s nowhere src/dangling.cbl

  $ "$LITSCAN" -R src; echo "exit $?"
  src/a.cbl:3:20: string "LINE 1"
  src/sub/b.cbl:3:20: string "LINE 1"
  exit 1

  $ "$LITSCAN" -R --format=json nothere src/a.cbl/x src/loop.cbl src/dangling.cbl src/sub \
  >   > out 2> err; echo "exit $?"
  exit 2
  $ cat err
  litscan: nothere: No such file or directory
  litscan: src/a.cbl/x: Not a directory
  litscan: src/loop.cbl: Too many levels of symbolic links
  litscan: src/dangling.cbl: No such file or directory
  $ grep -v '"finding"' out
  {"type":"diagnostic","path":"nothere","root_path":"nothere","code":"not-found","message":"No such file or directory"}
  {"type":"diagnostic","path":"src/a.cbl/x","root_path":"src/a.cbl/x","code":"not-found","message":"Not a directory"}
  {"type":"diagnostic","path":"src/loop.cbl","root_path":"src/loop.cbl","code":"unreadable","message":"Too many levels of symbolic links"}
  {"type":"diagnostic","path":"src/dangling.cbl","root_path":"src/dangling.cbl","code":"not-found","message":"No such file or directory"}
  {"type":"summary","files":1,"findings":1,"lines":1,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":4,"config":null,"diff":null}

A named link to a directory is walked, the loop inside it still not followed.

  $ "$LITSCAN" -R src/sub/up; echo "exit $?"
  src/sub/up/a.cbl:3:20: string "LINE 1"
  src/sub/up/sub/b.cbl:3:20: string "LINE 1"
  exit 1
