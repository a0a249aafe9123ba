The option group is taken from all the arguments, however long they are, and the
file group follows it: a long group of items does not push the file group out of
the command line.

  $ unset COBSW
  $ printf '       PROCEDURE DIVISION.\n           DISPLAY '"'"'END'"'"'.\n' > A.CBL
  $ items="$(printf '+S5 -S5 %.0s' $(seq 1 40))+Q"
  $ echo "${#items} bytes of items"
  322 bytes of items

The group's last item, +Q, lies past the first 127 bytes and counts: the line with
apostrophes is reported.

  $ "$LITSCAN" "($items)" A.CBL | tr -d '\r'
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL (glob)
                                          Report faults to your tools team
  -------------------------------------------------------------------------------
  A.CBL 00002             DISPLAY 'END'.
  
  -------------------------------------------------------------------------------
  OUTPUT FILE : A.QRX

The group may be split over several arguments, and its ")" may stand far behind
its "(".

  $ "$LITSCAN" "(+Q" $(printf -- '-S5 %.0s' $(seq 1 50)) ")" A.CBL | grep -a '^A.CBL'
  A.CBL 00002             DISPLAY 'END'.\r (esc)

A group still without its ")" at the end of all the arguments is refused with 155.

  $ "$LITSCAN" "($items" A.CBL 2>&1 | tr -d '\r'; echo "exit ${PIPESTATUS[0]}"
  
  Run time error number: 155 
  exit 32
