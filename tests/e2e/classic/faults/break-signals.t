SIGINT, SIGQUIT, SIGTERM and SIGHUP in the middle of a large group: exit status 64,
no message, and the report closed, ending with a whole record and no trailer. No
sleep stages this: litscan's standard output is a fifo that the test reads up to the
first echoed literal record (the report is open by then), then sends the signal,
then drains. The group echoes far more than a pipe holds, so litscan is still in
the middle of it, running or blocked in a console write. The signal may come after
the first few records already: the report's last line must then be a literal
record, not the trailer.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ for n in $(seq 10 39); do program G$n.CBL 2000; done
  $ interrupted() {
  >   mkfifo console
  >   "$LITSCAN" 'G*.CBL' >console 2>err & pid=$!
  >   { while read -r line && [[ $line != G* ]]; do :; done; kill -"$1" "$pid"; cat >drained; } <console
  >   wait "$pid"; echo "$1: exit $?"
  >   rm console
  > }

  $ for signal in INT QUIT TERM HUP; do
  >   interrupted $signal
  >   cat err
  >   grep -ac -e 'Run time error' -e 'OUTPUT FILE' drained
  >   check_report G.QRX
  >   python3 "$TESTDIR/report_check.py" count G.QRX G | awk '{ print ($1 > 0 && $1 < 60000) ? "part of the group" : $1 }'
  >   tail -n 1 G.QRX | grep -c -- '-----'
  > done | sed 's/whole: [0-9]* records/whole/'
  INT: exit 64
  0
  whole
  part of the group
  0
  QUIT: exit 64
  0
  whole
  part of the group
  0
  TERM: exit 64
  0
  whole
  part of the group
  0
  HUP: exit 64
  0
  whole
  part of the group
  0
