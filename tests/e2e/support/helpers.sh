# Shared set-up of the fault transcripts: sourced at the top of each .t file.

# program FILE LINES: a small program whose procedure part has LINES literal lines.
program() {
  awk -v n="$2" 'BEGIN {
    print "000100 IDENTIFICATION DIVISION."
    print "000200 PROCEDURE DIVISION."
    for (i = 1; i <= n; i++) printf "%06d     DISPLAY \"LINE %d\".\n", i + 2, i
  }' >"$1"
}

# check_report FILE: says whether the report reads back as whole records.
check_report() {
  python3 "$SOURCE_ROOT/tests/e2e/classic/faults/report_check.py" whole "$1"
}

# needs_root: the permission cases run as nobody, which only root can arrange.
needs_root() {
  if [ "$(id -u)" != 0 ]; then
    echo "skipped: needs root to run the case as the user nobody"
    exit 80
  fi
}

# as_nobody_setup: a fresh world-readable folder holding a copy of the binary, and
# NOBODY set to the command prefix that runs as nobody.
as_nobody_setup() {
  SHARED=$(mktemp -d /tmp/litscan-faults-XXXXXX)
  chmod 755 "$SHARED"
  cp "$LITSCAN" "$SHARED/litscan"
  chmod 755 "$SHARED/litscan"
  NOBODY_LITSCAN="$SHARED/litscan"
  NOBODY="setpriv --reuid=nobody --regid=nogroup --clear-groups"
}
