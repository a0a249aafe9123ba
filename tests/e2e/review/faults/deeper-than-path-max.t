A tree deeper than PATH_MAX (4096 bytes on Linux): every directory is opened from
its parent's descriptor, never by its whole path, so the walk goes to the bottom
and the files there are scanned and shown by their whole paths, longer than any
path the system would open at once. The tree is made a level at a time from
inside itself: 40 levels of 120-byte names.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ top=$PWD name=$(printf 'd%.0s' $(seq 120))
  $ mkdir deep && cd deep
  $ for i in $(seq 40); do mkdir "$name" && cd "$name"; done
  $ program bottom.cbl 1 && program ../beside.cbl 2
  $ cd "$top"

Each line shows its path's length, then the rest of the line.

  $ "$LITSCAN" -R --stats deep 2> err | awk -F: '{ print length($1) ":" $2 ":" $3 ":" $4 }'; echo "exit ${PIPESTATUS[0]}"
  4734:3:20: string "LINE 1"
  4734:4:20: string "LINE 2"
  4855:3:20: string "LINE 1"
  exit 1
  $ cat err
  litscan: 2 files, 3 findings in 3 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  $ "$LITSCAN" -R --format=json deep | grep -o '"path":"deep/\(d*/\)*[a-z]*.cbl"' | sed 's/d\{120\}/D/g'
  "path":"deep/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/beside.cbl"
  "path":"deep/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/beside.cbl"
  "path":"deep/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/D/bottom.cbl"
