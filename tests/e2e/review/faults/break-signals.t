SIGINT, SIGQUIT, SIGTERM and SIGHUP in the middle of a large tree: exit status 64,
no message, and nothing written after the signal, so what came out is the start of
the whole output. No sleep stages this: standard output is a fifo that the test
reads up to the first line (the output is flowing by then), then sends the signal,
then drains. The tree gives far more output than a pipe holds, so the run is still
in the middle of it, scanning or blocked in a write.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir tree && for n in $(seq 10 49); do program tree/G$n.cbl 3000; done
  $ "$LITSCAN" -R --format=json tree > whole; echo "exit $?"
  exit 1
  $ interrupted() {
  >   mkfifo output
  >   "$LITSCAN" -R --format=json tree >output 2>err & pid=$!
  >   { read -r line; kill -"$1" "$pid"; printf '%s\n' "$line"; cat; } <output >drained
  >   wait "$pid"; echo "$1: exit $?"
  >   rm output
  > }
  $ for signal in INT QUIT TERM HUP; do
  >   interrupted $signal
  >   cat err
  >   [ "$(wc -c <drained)" -lt "$(wc -c <whole)" ] && echo "part of the output"
  >   cmp -n "$(wc -c <drained)" drained whole && echo "its start"
  >   grep -q '"type":"summary"' drained && echo "a summary" || echo "no summary"
  > done
  INT: exit 64
  part of the output
  its start
  no summary
  QUIT: exit 64
  part of the output
  its start
  no summary
  TERM: exit 64
  part of the output
  its start
  no summary
  HUP: exit 64
  part of the output
  its start
  no summary

A break while a scanning thread is blocked opening a fifo that no one writes to
(a named path is read whatever its type): the run still ends at once with 64.
The message about the missing path before it shows that the run has reached the
fifo.

  $ mkfifo stuck.cbl
  $ mkfifo messages
  $ "$LITSCAN" -R nothere stuck.cbl 2>messages & pid=$!
  $ { read -r line; kill -INT "$pid"; printf '%s\n' "$line"; cat; } <messages
  litscan: nothere: No such file or directory
  $ wait "$pid"; echo "exit $?"
  exit 64
