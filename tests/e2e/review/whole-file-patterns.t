--whole-file=GLOB reads the files that match GLOB whole, as a bare --whole-file
reads every file: procedure copybooks and programs in one run. A program, a
procedure copybook and a data copybook:

  $ mkdir -p src/proc src/data
  $ printf '       PROCEDURE DIVISION.\n           MOVE 1 TO X.\n' > src/PROG.cbl
  $ printf '           MOVE 2 TO X.\n' > src/proc/P1.cpy
  $ printf '       01  W-A  PIC X(3) VALUE 4.\n' > src/data/D1.cpy
  $ cp src/proc/P1.cpy src/proc/P2.CPY
  $ run() { "$LITSCAN" -R -f json "$@" | grep -o '"root_path":"[^"]*","\(line\|code\)":[^,]*'; }

A path pattern: the copybook below proc is read whole, the data copybook as
usual (it gets no-procedure-division and reports no level number), the program
as usual. Case is ignored as in every pattern.

  $ run '--whole-file=**/proc/*.cpy' src
  "root_path":"src/PROG.cbl","line":2
  "root_path":"src/data/D1.cpy","code":"no-procedure-division"
  "root_path":"src/proc/P1.cpy","line":1
  "root_path":"src/proc/P2.CPY","line":1

A name pattern matches the base name; two patterns add up.

  $ run --whole-file=P1.cpy src
  "root_path":"src/PROG.cbl","line":2
  "root_path":"src/data/D1.cpy","code":"no-procedure-division"
  "root_path":"src/proc/P1.cpy","line":1
  "root_path":"src/proc/P2.CPY","code":"no-procedure-division"
  $ run --whole-file=P1.cpy --whole-file=D1.cpy src
  "root_path":"src/PROG.cbl","line":2
  "root_path":"src/data/D1.cpy","line":1
  "root_path":"src/data/D1.cpy","line":1
  "root_path":"src/data/D1.cpy","line":1
  "root_path":"src/proc/P1.cpy","line":1
  "root_path":"src/proc/P2.CPY","code":"no-procedure-division"

A bare --whole-file reads every file whole, whatever patterns are given; a named
file that matches is read whole too.

  $ run --whole-file=P1.cpy --whole-file src | grep -c no-procedure-division
  0
  [1]
  $ run --whole-file=P2.cpy src/proc/P2.CPY
  "root_path":"src/proc/P2.CPY","line":1

In --whole-file GLOB, with a space, GLOB is a path, and --whole-file is bare; a
pattern ending in "/" is a usage error.

  $ "$LITSCAN" -R --whole-file src/proc/P1.cpy
  src/proc/P1.cpy:1:17: number 2
  [1]
  $ "$LITSCAN" -R --whole-file=proc/ src; echo "exit $?"
  litscan: invalid --whole-file pattern 'proc/' (only directories match a pattern ending in /)
  Try 'litscan --help'.
  exit 2
