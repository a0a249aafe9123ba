Exit statuses and the --stats line: 0 when no finding is reported, 1 when one is
(0 with --exit-zero), 2 when a path could not be read, which wins over 1 and stays
2 with --exit-zero. After an error the other paths are still scanned and written.

  $ printf '       PROCEDURE DIVISION.\n           DISPLAY 1.\n' > one.cbl
  $ printf '       PROCEDURE DIVISION.\n           STOP RUN.\n' > none.cbl
  $ printf '       01  W-A  PIC X.\n' > data.cpy

  $ "$LITSCAN" -R none.cbl; echo "exit $?"
  exit 0
  $ "$LITSCAN" -R one.cbl; echo "exit $?"
  one.cbl:2:20: number 1
  exit 1
  $ "$LITSCAN" -R --exit-zero one.cbl; echo "exit $?"
  one.cbl:2:20: number 1
  exit 0
  $ "$LITSCAN" -R --ignore=1 one.cbl; echo "exit $?"
  exit 0
  $ "$LITSCAN" -R nothere one.cbl; echo "exit $?"
  litscan: nothere: No such file or directory
  one.cbl:2:20: number 1
  exit 2
  $ "$LITSCAN" -R --exit-zero one.cbl nothere; echo "exit $?"
  one.cbl:2:20: number 1
  litscan: nothere: No such file or directory
  exit 2

A file without a procedure part, or with a line over 1 MiB, is no error.

  $ "$LITSCAN" -R data.cpy; echo "exit $?"
  exit 0

--stats ends the run with one line on standard error, the same words for a count
of 1, after everything else.

  $ "$LITSCAN" -R --stats one.cbl none.cbl data.cpy one.cbl > out 2> err; echo "exit $?"
  exit 1
  $ cat out
  one.cbl:2:20: number 1
  one.cbl:2:20: number 1
  $ cat err
  litscan: 4 files, 2 findings in 2 lines, 0 in the baseline, 0 suppressed, 1 without a procedure division, 0 errors
  $ "$LITSCAN" -R --stats --format=json nothere none.cbl 2>&1 >/dev/null; echo "exit $?"
  litscan: nothere: No such file or directory
  litscan: 1 files, 0 findings in 0 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 1 errors
  exit 2
  $ "$LITSCAN" -R --stats --ignore=1 one.cbl; echo "exit $?"
  litscan: 1 files, 0 findings in 0 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  exit 0

The lines count distinct lines that hold a reported finding, once per scan.

  $ printf '       PROCEDURE DIVISION.\n           MOVE 1 TO A(2).\n           MOVE 3 TO B.\n' > two.cbl
  $ "$LITSCAN" -R --stats two.cbl two.cbl 2>&1 >/dev/null
  litscan: 2 files, 6 findings in 4 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  [1]
  $ "$LITSCAN" -R --stats --skip=subscript two.cbl 2>&1 >/dev/null
  litscan: 1 files, 2 findings in 2 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  [1]

When standard output is closed by its reader, the run ends at once and quietly
(SIGPIPE). The output here, over a megabyte, is far more than the pipe holds.

  $ for i in $(seq 1 300); do cp one.cbl "many$i.cbl"; done
  $ yes '           DISPLAY 1.' | head -50000 >> many1.cbl
  $ "$LITSCAN" -R . 2> err | head -1; echo "exit ${PIPESTATUS[0]}"
  many1.cbl:2:20: number 1
  exit 141
  $ cat err

Output that cannot be written is an error of its own, told once, with status 2:
a full device, or a standard output that is closed.

  $ "$LITSCAN" -R . > /dev/full; echo "exit $?"
  litscan: standard output: No space left on device
  exit 2
  $ "$LITSCAN" -R --format=json --exit-zero one.cbl >&-; echo "exit $?"
  litscan: standard output: Bad file descriptor
  exit 2
  $ "$LITSCAN" --help > /dev/full; echo "exit $?"
  litscan: standard output: No space left on device
  exit 2
