-o FILE: the output goes to a temporary file in FILE's directory and is renamed
over FILE at the end; nothing goes to standard output. In every format FILE gets
the bytes that standard output would, and no temporary file is left.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir tree && program tree/A.cbl 3 && program tree/B.cbl 2
  $ echo old > out.txt
  $ for format in text json csv sarif; do
  >   "$LITSCAN" -R --format=$format tree > expected; echo "$format: exit $?"
  >   "$LITSCAN" -R --format=$format tree -o out.txt > stdout; echo "$format, -o: exit $?"
  >   cmp out.txt expected && [ ! -s stdout ] && echo "$format: the same bytes, in FILE only"
  > done
  text: exit 1
  text, -o: exit 1
  text: the same bytes, in FILE only
  json: exit 1
  json, -o: exit 1
  json: the same bytes, in FILE only
  csv: exit 1
  csv, -o: exit 1
  csv: the same bytes, in FILE only
  sarif: exit 1
  sarif, -o: exit 1
  sarif: the same bytes, in FILE only
  $ ls -A
  expected
  out.txt
  stdout
  tree

The file written gets mode 0666 less the umask, also when it replaces a file of
another mode.

  $ (umask 027; "$LITSCAN" -R tree -o new.txt); stat -c %a new.txt
  640
  $ chmod 600 out.txt && (umask 002; "$LITSCAN" -R tree -o out.txt); stat -c %a out.txt
  664

A FILE that is a symbolic link stays a link: the file at its end is replaced, in
its own directory, and a dangling link creates the path it names.

  $ mkdir reports && echo old > reports/target.txt && ln -s reports/target.txt link.txt
  $ "$LITSCAN" -R tree -o link.txt; readlink link.txt
  reports/target.txt
  $ "$LITSCAN" -R tree | cmp - reports/target.txt && echo "its target holds the output"
  its target holds the output
  $ ln -s reports/new.txt dangling.txt && "$LITSCAN" -R tree -o dangling.txt; readlink dangling.txt
  reports/new.txt
  $ cmp reports/new.txt reports/target.txt && ls -A reports
  new.txt
  target.txt

The temporary file is never scanned, even where the walk would take it: here
every name is taken, hidden ones too, and FILE lies in the walked directory.

  $ "$LITSCAN" -R --hidden --include='*' --stats tree -o tree/report.txt
  litscan: 2 files, 5 findings in 5 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  [1]
  $ ls -A tree
  A.cbl
  B.cbl
  report.txt

A path that cannot be read makes the status 2, and FILE is still written.

  $ "$LITSCAN" -R --format=json tree nothere -o out.txt; echo "exit $?"
  litscan: nothere: No such file or directory
  exit 2
  $ tail -1 out.txt
  {"type":"summary","files":2,"findings":5,"lines":5,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":1,"config":null,"diff":null}

After a usage error FILE is not touched, whichever comes first.

  $ echo old > out.txt
  $ "$LITSCAN" -R -o out.txt --bogus tree; echo "exit $?"
  litscan: unrecognized option '--bogus'
  Try 'litscan --help'.
  exit 2
  $ "$LITSCAN" -R --jobs=0 -o out.txt tree; echo "exit $?"
  litscan: invalid number of jobs '0' (use a whole number of 1 or more)
  Try 'litscan --help'.
  exit 2
  $ cat out.txt; ls -A | grep -c '\.litscan-[0-9]*\.tmp$'
  old
  0
  [1]

A FILE that cannot be written to is told as "litscan: FILE: REASON", with status 2,
before anything is scanned (the missing path would be told): one in a directory
that does not exist, an empty name, a directory, and a link to a directory.

  $ ln -s tree treelink
  $ for file in nodir/out.txt '' tree treelink; do "$LITSCAN" -R tree nothere -o "$file"; echo "exit $?"; done
  litscan: nodir/out.txt: No such file or directory
  exit 2
  litscan: : No such file or directory
  exit 2
  litscan: tree: Is a directory
  exit 2
  litscan: treelink: Is a directory
  exit 2
  $ stat -c %F tree treelink
  directory
  symbolic link

A FILE that exists and is not a regular file, links followed, is written as the
shell's ">" would write it: a device, and a fifo, which the run waits on until a
reader opens it. It stays what it is.

  $ "$LITSCAN" -R tree -o /dev/null; echo "exit $?"
  exit 1
  $ mkfifo fifo && ln -s fifo fifolink
  $ cat fifo > from-fifo & reader=$!
  $ "$LITSCAN" -R tree -o fifolink; echo "exit $?"; wait $reader
  exit 1
  $ "$LITSCAN" -R tree | cmp - from-fifo && stat -c %F fifo
  fifo

Colour only with --color=always, which colours FILE as it would colour standard
output. On a terminal, the default colours nothing in FILE, and control
characters go into FILE as escapes, not as pictures: FILE is no terminal.

  $ printf '       PROCEDURE DIVISION.\n           DISPLAY "A\033[1mB".\n' > ctl.cbl
  $ "$LITSCAN" -R --color=always ctl.cbl -o coloured.txt; cat -v coloured.txt
  ^[[35mctl.cbl^[[0m:^[[32m2^[[0m:^[[32m20^[[0m: string ^[[1;31m"A\x1b[1mB"^[[0m
  $ script -qec "\"$LITSCAN\" -R ctl.cbl -o plain.txt" /dev/null < /dev/null; cat -v plain.txt
  ctl.cbl:2:20: string "A\x1b[1mB"
