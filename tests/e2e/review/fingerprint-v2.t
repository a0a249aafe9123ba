Fingerprints literal/v2 mask every literal found on the line, so editing one literal
does not re-flag the others on its line: with a baseline made of MOVE WS-DATE(3:2),
changing the 2 to a 4 reports the 4 alone.

  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE WS-DATE(3:2) TO W-DAY.' > EDIT.cbl
  $ "$LITSCAN" -R --format=json --exit-zero EDIT.cbl > base.json
  $ sed -i 's/(3:2)/(3:4)/' EDIT.cbl
  $ "$LITSCAN" -R --baseline=base.json EDIT.cbl; echo "exit $?"
  EDIT.cbl:2:27: number 4 (subscript)
  exit 1

The same holds for a sarif baseline, whose results carry the key literal/v2.

  $ sed -i 's/(3:4)/(3:2)/' EDIT.cbl
  $ "$LITSCAN" -R --format=sarif --exit-zero -o base.sarif EDIT.cbl
  $ grep -o '"partialFingerprints":{"literal/v2":"[0-9a-f]*"}' base.sarif | wc -l
  2
  $ sed -i 's/(3:2)/(3:4)/' EDIT.cbl
  $ "$LITSCAN" -R --baseline=base.sarif EDIT.cbl; echo "exit $?"
  EDIT.cbl:2:27: number 4 (subscript)
  exit 1

The literals masked are all those found, before --skip and --ignore: leaving out the
other literal of the line changes no fingerprint.

  $ fingerprints() { "$LITSCAN" -R --format=json "$@" EDIT.cbl | grep -o '"value":"3".*"fingerprint":"[0-9a-f]*"'; }
  $ fingerprints | cmp - <(fingerprints --ignore=4) && echo same
  same
