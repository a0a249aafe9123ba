An -o FILE that is also an input of the run is a usage error: after the walk and
before anything is created or written, FILE is compared, by device and inode, with
every named path that is no directory (an excluded one too) and every file the
walk takes. Nothing is scanned (the missing path would be told), and FILE, its
directory and every input stay as they were.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir src && program src/PAY.cbl 2 && program src/x.cbl 1 && echo notes > src/notes.txt
  $ ln -s PAY.cbl src/pay-link && ln src/PAY.cbl hard-link.cbl
  $ cp -a src before
  $ refused() {
  >   "$LITSCAN" -R "$@" nothere; echo "exit $?"
  >   diff -r before src && echo "src as it was"
  > }
  $ refused -o src/PAY.cbl src/PAY.cbl
  litscan: src/PAY.cbl: the output file is also an input
  Try 'litscan --help'.
  exit 2
  src as it was
  $ refused -f json -o src/PAY.cbl src
  litscan: src/PAY.cbl: the output file is also an input
  Try 'litscan --help'.
  exit 2
  src as it was
  $ refused -o src/x.cbl src
  litscan: src/x.cbl: the output file is also an input
  Try 'litscan --help'.
  exit 2
  src as it was
  $ refused -o src/pay-link src
  litscan: src/pay-link: the output file is also an input
  Try 'litscan --help'.
  exit 2
  src as it was
  $ refused -o hard-link.cbl src
  litscan: hard-link.cbl: the output file is also an input
  Try 'litscan --help'.
  exit 2
  src as it was
  $ refused --exclude='*.cbl' -o src/PAY.cbl src/PAY.cbl
  litscan: src/PAY.cbl: the output file is also an input
  Try 'litscan --help'.
  exit 2
  src as it was
  $ refused -o ./src/../src/PAY.cbl src/x.cbl src/PAY.cbl
  litscan: ./src/../src/PAY.cbl: the output file is also an input
  Try 'litscan --help'.
  exit 2
  src as it was
  $ cmp src/PAY.cbl hard-link.cbl && ls -A src
  PAY.cbl
  notes.txt
  pay-link
  x.cbl

A file that the walk does not take is no input: with the default include
patterns, src/notes.txt is replaced by the output, and was not scanned.

  $ "$LITSCAN" -R -o src/notes.txt src; echo "exit $?"
  exit 1
  $ cat src/notes.txt
  src/PAY.cbl:3:20: string "LINE 1"
  src/PAY.cbl:4:20: string "LINE 2"
  src/x.cbl:3:20: string "LINE 1"

Nor is the baseline, which is read whole before the output is made: the output
then holds the findings that are not in it.

  $ "$LITSCAN" -R -f json -o base.json src/PAY.cbl; echo "exit $?"
  exit 1
  $ "$LITSCAN" -R -f json --baseline=base.json -o base.json src; echo "exit $?"
  exit 1
  $ grep -c '"type":"finding"' base.json
  1
