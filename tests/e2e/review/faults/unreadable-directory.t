A directory inside the tree that cannot be read, and a file that cannot be opened:
each is told on standard error in its place, stands in the json output at its
shown path, and the walk and the scan go on; the run ends with 2. Root reads
everything, so the run is made as the user nobody, on a tree where the mode bits
are the only thing that refuses.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ needs_root
  $ as_nobody_setup
  $ cd "$SHARED" && mkdir -p src/locked src/open
  $ for f in src/a.cbl src/locked/b.cbl src/open/c.cbl src/secret.cbl src/z.cbl; do
  >   program "$f" 1
  > done
  $ chmod 000 src/locked src/secret.cbl

  $ $NOBODY "$NOBODY_LITSCAN" -R src > out 2> err; echo "exit $?"
  exit 2
  $ cat out
  src/a.cbl:3:20: string "LINE 1"
  src/open/c.cbl:3:20: string "LINE 1"
  src/z.cbl:3:20: string "LINE 1"
  $ cat err
  litscan: src/locked: Permission denied
  litscan: src/secret.cbl: Permission denied
  $ $NOBODY "$NOBODY_LITSCAN" -R --format=json --stats src 2>&1 | sed 's/,"line".*/,.../'
  {"type":"finding","path":"src/a.cbl","root_path":"src/a.cbl",...
  litscan: src/locked: Permission denied
  {"type":"diagnostic","path":"src/locked","root_path":"src/locked","code":"unreadable","message":"Permission denied"}
  {"type":"finding","path":"src/open/c.cbl","root_path":"src/open/c.cbl",...
  litscan: src/secret.cbl: Permission denied
  {"type":"diagnostic","path":"src/secret.cbl","root_path":"src/secret.cbl","code":"unreadable","message":"Permission denied"}
  {"type":"finding","path":"src/z.cbl","root_path":"src/z.cbl",...
  {"type":"summary","files":3,"findings":3,"lines":3,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":2,"config":null,"diff":null}
  litscan: 3 files, 3 findings in 3 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 2 errors

Named on the command line: the unreadable directory itself, and a path through it,
which cannot be reached for want of permission, so it is unreadable, not missing.
Nothing is left to scan, which is said last.

  $ $NOBODY "$NOBODY_LITSCAN" -R --format=json src/locked src/locked/b.cbl 2>&1 | head -5
  litscan: src/locked: Permission denied
  {"type":"diagnostic","path":"src/locked","root_path":"src/locked","code":"unreadable","message":"Permission denied"}
  litscan: src/locked/b.cbl: Permission denied
  {"type":"diagnostic","path":"src/locked/b.cbl","root_path":"src/locked/b.cbl","code":"unreadable","message":"Permission denied"}
  litscan: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')

With the modes back, the same run as nobody reads everything: the modes were the
reason.

  $ chmod 755 src/locked && chmod 644 src/secret.cbl
  $ $NOBODY "$NOBODY_LITSCAN" -R src 2>&1; echo "exit $?"
  src/a.cbl:3:20: string "LINE 1"
  src/locked/b.cbl:3:20: string "LINE 1"
  src/open/c.cbl:3:20: string "LINE 1"
  src/secret.cbl:3:20: string "LINE 1"
  src/z.cbl:3:20: string "LINE 1"
  exit 1

  $ cd / && rm -rf "$SHARED"
