Two litscan runs write the same report at once: the second ends with fatal error
065 (exit status 32) and the first run's report is intact. The first holds the
report locked, so the second cannot take it and neither empties nor touches it. No sleep
stages this: the first run's standard output is a fifo that the test reads up to
the first echoed literal record, so that run has its report open and is blocked in
the middle of its group while the second starts.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ for n in 1 2 3; do program W$n.CBL 2000; done
  $ "$LITSCAN" 'W*.CBL' >/dev/null && mv W.QRX alone.QRX

  $ mkfifo console
  $ "$LITSCAN" 'W*.CBL' >console 2>first.err & first=$!
  $ exec 3<console; while read -r line <&3 && [[ $line != W* ]]; do :; done
  $ "$LITSCAN" 'W*.CBL' >second.out 2>second.err; echo "second: exit $?"
  second: exit 32
  $ cat second.err
  \r (esc)
  Run time error number: 065 \r (esc)
  $ tail -n +4 second.out

  $ cat <&3 >first.out; exec 3<&-; wait "$first"; echo "first: exit $?"
  first: exit 0
  $ cat first.err
  $ tail -1 first.out
  OUTPUT FILE : W.QRX\r (esc)
  $ cmp W.QRX alone.QRX && echo intact
  intact
