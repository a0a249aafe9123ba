A folder whose name writes to the terminal's clipboard (OSC 52) and turns the text
red, with mode 000, so that the run must name it in a message on standard error:
the name goes out as escapes into a file or a pipe and as pictures on a terminal,
never raw. Root reads everything, so the run is made as the user nobody.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ needs_root
  $ as_nobody_setup
  $ cd "$SHARED"
  $ hostile=$(printf '\033]52;c;SGVsbG8=\a\033[31m X')
  $ mkdir -p "src/$hostile" && program src/a.cbl 1 && program "src/$hostile/b.cbl" 1
  $ chmod 000 "src/$hostile"

  $ $NOBODY "$NOBODY_LITSCAN" -R src > out 2> err; echo "exit $?"
  exit 2
  $ cat out
  src/a.cbl:3:20: string "LINE 1"
  $ cat err
  litscan: src/\x1b]52;c;SGVsbG8=\x07\x1b[31m X: Permission denied
  $ script -qec "stty -onlcr; $NOBODY \"$NOBODY_LITSCAN\" -R --color=never src" /dev/null < /dev/null
  litscan: src/\xe2\x90\x9b]52;c;SGVsbG8=\xe2\x90\x87\xe2\x90\x9b[31m X: Permission denied (esc)
  src/a.cbl:3:20: string "LINE 1"
  [2]

json escapes the name its own way, on the stream of its output and on standard
error alike.

  $ $NOBODY "$NOBODY_LITSCAN" -R -f json src 2>&1 | grep -v '"finding"\|"summary"'
  litscan: src/\x1b]52;c;SGVsbG8=\x07\x1b[31m X: Permission denied
  {"type":"diagnostic","path":"src/\u001b]52;c;SGVsbG8=\u0007\u001b[31m X","root_path":"src/\u001b]52;c;SGVsbG8=\u0007\u001b[31m X","code":"unreadable","message":"Permission denied"}

  $ chmod 755 "src/$hostile" && cd / && rm -rf "$SHARED"
