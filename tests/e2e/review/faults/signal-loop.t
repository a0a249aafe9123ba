200 runs of -o FILE, each sent one signal at a random moment, from a fixed seed:
every break signal, SIGPIPE, the signals that end a run like a break, and
SIGKILL. After each run FILE holds its old bytes or the whole output, and no
temporary file is left but those of runs that SIGKILL ended; the last run, left
alone, writes FILE whole and removes them.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir tree && for n in 1 2 3 4 5 6 7 8; do program tree/G$n.cbl 500; done
  $ python3 "$SOURCE_ROOT/tests/e2e/support/signal_loop.py" "$LITSCAN" 200 2026 tree
  200 runs: no fault
