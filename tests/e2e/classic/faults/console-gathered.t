Off a terminal the console lines of a file are gathered and written together, and
whatever ends the run, what was gathered is written first: the console carries the
same bytes, in the same order, as when each line is written as it is made.

A break, with standard output a pipe that is read to its end: the console shows
every record that the report holds, in its order, but perhaps the last (a break
found right after a report write ends the run before that record's echo).

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ for n in $(seq 10 19); do program G$n.CBL 2000; done
  $ mkfifo console
  $ "$LITSCAN" 'G*.CBL' >console 2>err & pid=$!
  $ tee whole <console | { while read -r line && [[ $line != G* ]]; do :; done; kill -INT "$pid"; cat >/dev/null; }
  $ wait "$pid"; echo "exit $?"
  exit 64
  $ cat err
  $ tr -d '\r' <G.QRX | grep -a '^G' >report.lines
  $ tr -d '\r' <whole | grep -a '^G' >console.lines
  $ head -n "$(wc -l <console.lines)" report.lines | cmp - console.lines && echo same records
  same records
  $ echo "$(($(wc -l <report.lines) - $(wc -l <console.lines)))" | sed 's/^[01]$/at most one unechoed/'
  at most one unechoed
  $ tail -c 2 whole | od -An -c
    \r  \n

A reader that stops reading does not hold a break up: litscan, blocked in a console
write on the full pipe, gives up the gathered rest once the reader has taken nothing
for two seconds, and ends with 64. (timeout would end a hung run with 124.)

  $ mkfifo stalled
  $ exec 3<>stalled
  $ timeout 20 "$LITSCAN" 'G*.CBL' >stalled 2>err & pid=$!
  $ blocked() { [[ $(cat /proc/"$(pgrep -P "$pid")"/wchan 2>/dev/null) == *pipe_write ]]; }
  $ for i in $(seq 200); do blocked && break; sleep 0.05; done; blocked && echo blocked in a console write
  blocked in a console write
  $ kill -INT "$(pgrep -P "$pid")"; wait "$pid"; echo "exit $?"
  exit 64
  $ exec 3<&-
  $ cat err

A fatal error in the middle of the run, with the fatal error report on standard
output (COBSW=+S5) and standard output a pipe: the console lines come whole, then
the report, at the place where the run stopped.

  $ program DF1.CBL 300
  $ (ulimit -f 5; COBSW=+S5 "$LITSCAN" 'DF*.CBL' 2>err; echo "exit $?" >status) | cat >out
  $ cat status err
  exit 32
  $ tail -3 out
  DF1.CBL 00173  000173     DISPLAY "LINE 171".\r (esc)
  \r (esc)
  Run time error number: 007 \r (esc)
  $ grep -c '^DF1.CBL' out
  171
