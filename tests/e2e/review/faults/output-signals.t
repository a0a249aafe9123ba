Signals while an -o FILE is written under a temporary name. A closed standard
error does not end the run: its messages are dropped and FILE is written whole.
SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM and SIGPROF end the run like a
break: status 64, FILE as it was, no temporary file. SIGKILL cannot be caught:
its temporary file, named after FILE, is removed by the next run that writes
the same FILE.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir tree && for n in 10 11 12 13 20 21 22 23; do program tree/G$n.cbl 500; done
  $ "$LITSCAN" -R -f json tree nothere1 nothere2 > expected 2>/dev/null; echo "exit $?"
  exit 2
  $ temporaries() { ls -A | grep '\.litscan-[0-9]*\.tmp$'; }

Standard error is a pipe whose reader has gone before the run writes its first
message.

  $ python3 - "$LITSCAN" <<'PY'
  > import os, subprocess, sys
  > read_end, write_end = os.pipe()
  > os.close(read_end)
  > run = subprocess.run([sys.argv[1], "-R", "-f", "json", "-o", "out.json", "tree",
  >                       "nothere1", "nothere2"], stderr=write_end)
  > print("exit", run.returncode)
  > PY
  exit 2
  $ cmp out.json expected && echo "FILE is whole"
  FILE is whole
  $ temporaries
  [1]

The run is made to stand still in the middle of the tree, as for a break: after
the first half comes a missing path, whose message the test waits for, then a
fifo that no one writes to.

  $ mkdir half && mv tree/G1* half/ && mkfifo stuck.cbl
  $ signalled() {
  >   mkfifo messages
  >   "$LITSCAN" -R half nothere stuck.cbl tree -o out.txt 2>messages & pid=$!
  >   { read -r line; [ -s .out.txt.litscan-$pid.tmp ] && echo "$1: the temporary file is written"
  >     kill -"$1" "$pid"; cat; } <messages
  >   { wait "$pid"; } 2>/dev/null; echo "$1: exit $?"
  >   rm messages
  > }
  $ echo old > out.txt
  $ for signal in USR1 USR2 ALRM XCPU VTALRM PROF; do
  >   signalled $signal; cat out.txt; temporaries
  > done
  USR1: the temporary file is written
  USR1: exit 64
  old
  USR2: the temporary file is written
  USR2: exit 64
  old
  ALRM: the temporary file is written
  ALRM: exit 64
  old
  XCPU: the temporary file is written
  XCPU: exit 64
  old
  VTALRM: the temporary file is written
  VTALRM: exit 64
  old
  PROF: the temporary file is written
  PROF: exit 64
  old
  [1]

SIGKILL leaves the temporary file. A run that writes another FILE leaves it too;
the next run that writes out.txt removes it.

  $ signalled KILL 2>/dev/null; cat out.txt
  KILL: the temporary file is written
  KILL: exit 137
  old
  $ [ "$(temporaries)" = ".out.txt.litscan-$pid.tmp" ] && echo "the killed run's file is left"
  the killed run's file is left
  $ "$LITSCAN" -R half -o other.txt; echo "exit $?"; temporaries
  exit 1
  .out.txt.litscan-*.tmp (glob)
  $ "$LITSCAN" -R half -o out.txt; echo "exit $?"; temporaries
  exit 1
  [1]
  $ head -1 out.txt
  half/G10.cbl:3:20: string "LINE 1"

A fifo FILE is written in place, so the run waits in its open until a reader
comes; a break there ends the run with 64 and no message, the fifo left a fifo.

  $ mkfifo out.fifo
  $ "$LITSCAN" -R half -o out.fifo 2>err & pid=$!
  $ for i in $(seq 1000); do
  >   [ "$(cat /proc/$pid/wchan 2>/dev/null)" = wait_for_partner ] && break; sleep 0.01
  > done; kill -TERM $pid; wait $pid; echo "exit $?"
  exit 64
  $ cat err; stat -c %F out.fifo
  fifo
