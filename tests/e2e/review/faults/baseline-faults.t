A baseline must be a whole output of litscan. A json output cut at a line end, one
whose finding lines were taken out, a summary line alone, another tool's sarif
log and a log without runs are refused as usage errors: the first line names the
file and says what is missing, nothing is scanned (the missing path would be
told), and the status is 2.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir src && program src/PAY.cbl 3
  $ "$LITSCAN" -R -f json -o base.json src; echo "exit $?"
  exit 1
  $ "$LITSCAN" -R -f sarif -o base.sarif src; echo "exit $?"
  exit 1
  $ head -2 base.json > cut.json
  $ grep -v 'LINE 1' base.json > taken.json
  $ tail -1 base.json > summary.json
  $ sed 's/"name":"litscan"/"name":"othertool"/' base.sarif > other.sarif
  $ echo '{"version":"2.1.0","runs":[]}' > noruns.sarif
  $ for base in cut.json taken.json summary.json other.sarif noruns.sarif; do
  >   "$LITSCAN" -R --baseline=$base src nothere; echo "exit $?"
  > done
  litscan: cut.json: not a complete output of litscan (its last line is not the summary line)
  Try 'litscan --help'.
  exit 2
  litscan: taken.json: not a complete output of litscan (the summary counts 3 findings, the file holds 2)
  Try 'litscan --help'.
  exit 2
  litscan: summary.json: not a complete output of litscan (the summary counts 3 findings, the file holds 0)
  Try 'litscan --help'.
  exit 2
  litscan: other.sarif: not a complete output of litscan (no run of litscan)
  Try 'litscan --help'.
  exit 2
  litscan: noruns.sarif: not a complete output of litscan (no run of litscan)
  Try 'litscan --help'.
  exit 2

A json output with no finding is a whole, empty baseline.

  $ printf '000100 IDENTIFICATION DIVISION.\n000200 PROCEDURE DIVISION.\n' > EMPTY.cbl
  $ "$LITSCAN" -R -f json -o nothing.json EMPTY.cbl; echo "exit $?"; cat nothing.json
  exit 0
  {"type":"summary","files":1,"findings":0,"lines":0,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":null}
  $ "$LITSCAN" -R --baseline=nothing.json src/PAY.cbl | wc -l
  3

An output of an older litscan gets a message of its own: a json output whose
findings have a path and no root path, and a sarif log whose results carry only
the older fingerprint.

  $ sed 's/"root_path":"[^"]*",//' base.json > older.json
  $ sed 's|"literal/v2"|"literal/v1"|' base.sarif > older.sarif
  $ for base in older.json older.sarif; do "$LITSCAN" -R --baseline=$base src; echo "exit $?"; done
  litscan: older.json: made by an older litscan (literal/v1); run it again to refresh the baseline
  Try 'litscan --help'.
  exit 2
  litscan: older.sarif: made by an older litscan (literal/v1); run it again to refresh the baseline
  Try 'litscan --help'.
  exit 2

A byte order mark, which an editor may put first when it saves the file, is
passed over, in both formats.

  $ for base in base.json base.sarif; do
  >   { printf '\357\273\277'; cat $base; } > bom-$base
  >   "$LITSCAN" -R --baseline=bom-$base --stats src; echo "exit $?"
  > done
  litscan: 1 files, 0 findings in 0 lines, 3 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  exit 0
  litscan: 1 files, 0 findings in 0 lines, 3 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  exit 0

Only the results of litscan's run are entries: another tool's run in the same log
leaves nothing out, and neither does a result of litscan's run that a suppression
left in the log.

  $ python3 - base.sarif > mixed.sarif <<'PY'
  > import copy, json, sys
  > log = json.load(open(sys.argv[1]))
  > other = copy.deepcopy(log["runs"][0])
  > other["tool"]["driver"]["name"] = "othertool"
  > log["runs"][0]["results"] = log["runs"][0]["results"][:1]
  > log["runs"][0]["results"][0]["suppressions"] = [{"kind": "inSource"}]
  > log["runs"].append(other)
  > json.dump(log, sys.stdout)
  > PY
  $ "$LITSCAN" -R --baseline=mixed.sarif --stats src; echo "exit $?"
  src/PAY.cbl:3:20: string "LINE 1"
  src/PAY.cbl:4:20: string "LINE 2"
  src/PAY.cbl:5:20: string "LINE 3"
  litscan: 1 files, 3 findings in 3 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  exit 1

A break while the baseline is being opened, a fifo that no one writes to, ends the
run with 64 and no message. The test waits until the run is blocked in that open.

  $ mkfifo stuck.json
  $ "$LITSCAN" -R --baseline=stuck.json src 2>err & pid=$!
  $ for i in $(seq 1000); do
  >   [ "$(cat /proc/$pid/wchan 2>/dev/null)" = wait_for_partner ] && break; sleep 0.01
  > done; kill -INT $pid; wait $pid; echo "exit $?"
  exit 64
  $ cat err

So does a break while the baseline is being read, here a fifo whose writer has
sent part of a line and is still there.

  $ mkfifo half.json
  $ (printf '{"type"'; exec sleep 60) > half.json & writer=$!
  $ "$LITSCAN" -R --baseline=half.json src 2>err & pid=$!
  $ for i in $(seq 1000); do
  >   case "$(cat /proc/$pid/wchan 2>/dev/null)" in *pipe_read) break;; esac; sleep 0.01
  > done; kill -INT $pid; wait $pid; echo "exit $?"
  exit 64
  $ cat err; { kill $writer; wait $writer; } 2>/dev/null; echo "the writer is gone"
  the writer is gone
