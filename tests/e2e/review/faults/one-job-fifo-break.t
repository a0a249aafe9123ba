With one job the calling thread scans the files itself, so a fifo that nobody
writes holds it in the open, and one whose writer stalls holds it in a read: a break
must still end the run, with status 64 and nothing of the files after it; what a
message made go out before stays. The test waits for the message of the missing
path, which comes just before the fifo, and then sends the break until the run ends
(a break that comes just before the call has begun to wait finds nothing to
interrupt). timeout ends a run that hangs all the same.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ program A.cbl 1 && program C.cbl 1 && mkfifo messages
  $ broken() {
  >   timeout 20 "$LITSCAN" -R -j1 A.cbl nothere stuck.cbl C.cbl >out.txt 2>messages & pid=$!
  >   { read -r line; echo "$line"
  >     while kill -INT "$pid" 2>/dev/null; do sleep 0.1; done; cat; } <messages
  >   wait "$pid"; echo "exit $?"
  >   cat out.txt
  > }

A fifo that nobody opens for writing: the open waits.

  $ mkfifo stuck.cbl && broken
  litscan: nothere: No such file or directory
  exit 64
  A.cbl:3:20: string "LINE 1"

A fifo whose writer gives one line and then stalls: the read waits. The break is
sent once the line is in the pipe, so that the run is in the read by then. No
message made the output go out, and a break writes nothing more.

  $ rm stuck.cbl && mkfifo stuck.cbl
  $ { printf '000100 PROCEDURE DIVISION.\n'; touch written; exec sleep 30; } >stuck.cbl 2>/dev/null &
  > writer=$!
  $ timeout 20 "$LITSCAN" -R -j1 A.cbl stuck.cbl C.cbl >out.txt 2>&1 & pid=$!
  $ until [ -e written ]; do sleep 0.1; done
  $ while kill -INT "$pid" 2>/dev/null; do sleep 0.1; done; wait "$pid"; echo "exit $?"
  exit 64
  $ wc -c <out.txt
  0
  $ kill "$writer"
