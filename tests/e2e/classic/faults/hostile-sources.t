Hostile source files: a very long line without a line end, random bytes, NUL bytes
only, 0x1A only, more than 100,000 lines, a group of 10,000 files. None crashes the
run, each ends with exit status 0 and the result the line rules give, and every
report reads back as whole records. (The reliability report runs the 100 MB line.)

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ hostile() { python3 "$SOURCE_ROOT/tests/e2e/support/make_hostile.py" "$@"; }
  $ records() { python3 "$TESTDIR/report_check.py" count "$1" "$2"; }

A 5 MB line without a line end comes back as 80-byte records, each counted as a
line: 65,536 blank records, then the DISPLAY record as line 65,538.

  $ hostile long-line L1.CBL 65536
  $ "$LITSCAN" 'L*.CBL' >out; echo "exit $?"
  exit 0
  $ grep -a '^L1.CBL' out
  L1.CBL 65538  000000     DISPLAY "END".\r (esc)
  $ check_report L.QRX
  whole: 6 records

Random bytes behind a header line (0x1A left out, since the data would end at the
first): whatever they hold, the report is whole records and a byte below 20h stands
in it only behind its NUL.

  $ hostile random R1.CBL 1000000
  $ "$LITSCAN" 'R*.CBL' >/dev/null; echo "exit $?"
  exit 0
  $ check_report R.QRX | sed 's/[0-9][0-9]* records/N records/'
  whole: N records
  $ [ "$(records R.QRX R1.CBL)" -gt 1000 ] && echo "literal records found"
  literal records found

With option N cleared the control bytes go to the report raw; the run still
completes.

  $ "$LITSCAN" '(-N)' 'R*.CBL' >/dev/null; echo "exit $?"
  exit 0

A megabyte of NUL bytes (each NUL makes the next byte data: records of NUL bytes,
code lines but no header line), a file of 0x1A bytes only (the data ends at its
first byte), each with and without option N: nothing is reported.

  $ hostile nuls N1.CBL 1000000 && hostile control-z Z1.CBL 4096
  $ for group in 'N*.CBL' 'Z*.CBL'; do
  >   for options in '(+N)' '(-N)'; do
  >     "$LITSCAN" "$options" "$group" >/dev/null; echo "$group $options: exit $?"
  >   done
  > done
  N*.CBL (+N): exit 0
  N*.CBL (-N): exit 0
  Z*.CBL (+N): exit 0
  Z*.CBL (-N): exit 0
  $ check_report N.QRX && check_report Z.QRX
  whole: 5 records
  whole: 5 records

100,005 lines: the line number wraps from 99999 to 00000 and goes on counting.

  $ hostile many-lines M1.CBL 100005
  $ "$LITSCAN" 'M*.CBL' >/dev/null; echo "exit $?"
  exit 0
  $ grep -a '^M1.CBL' M.QRX
  M1.CBL 99999  099999     DISPLAY "LINE 99999".\r (esc)
  M1.CBL 00000  100000     DISPLAY "LINE 100000".\r (esc)
  M1.CBL 00001  100001     DISPLAY "LINE 100001".\r (esc)
  M1.CBL 00005  100005     DISPLAY "LINE 100005".\r (esc)

A group of 10,000 small files: each scanned, one literal record and a separator
each.

  $ hostile many-files many 10000 && cd many
  $ "$LITSCAN" 'H*.CBL' >out; echo "exit $?"
  exit 0
  $ records H.QRX H
  10000
  $ check_report H.QRX
  whole: 20004 records
  $ tail -1 out
  OUTPUT FILE : H.QRX\r (esc)
