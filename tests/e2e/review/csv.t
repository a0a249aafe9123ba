The csv format (RFC 4180): a header row, then one row per finding, each ended by
CR LF. A field is quoted only when it holds a quote, a comma, a CR or an LF, and a
quote inside it is doubled. The values here hold a comma and doubled quotes; the
path holds a space, which needs no quotes.

  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 12 TO W(3).' \
  >   "           DISPLAY 'A,B' \"say \"\"hi\"\"\"." > 'P q.cbl'
  $ "$LITSCAN" -R --format=csv 'P q.cbl' > out.csv; echo "exit $?"
  exit 1
  $ cat -A out.csv
  path,root_path,line,column,end_line,end_column,kind,context,value,text,fingerprint^M$
  P q.cbl,P q.cbl,2,17,2,18,number,statement,12,           MOVE 12 TO W(3).,0ee5a64b72addef9^M$
  P q.cbl,P q.cbl,2,25,2,25,number,subscript,3,           MOVE 12 TO W(3).,61e36fcc7158e7db^M$
  P q.cbl,P q.cbl,3,20,3,24,string,statement,"'A,B'","           DISPLAY 'A,B' ""say """"hi"""""".",2815a179e98b8b21^M$
  P q.cbl,P q.cbl,3,26,3,37,string,statement,"""say """"hi""""""","           DISPLAY 'A,B' ""say """"hi"""""".",19a4f44f30f07fc6^M$

UTF-8 without a byte order mark: a name and a value in ISO-8859-1 come out as
UTF-8 like everywhere else.

  $ printf '       PROCEDURE DIVISION.\n           DISPLAY "caf\351".\n' > "$(printf 'caf\351.cbl')"
  $ "$LITSCAN" -R --format=csv "$(printf 'caf\351.cbl')" | head -c 3 | od -An -c
     p   a   t
  $ "$LITSCAN" -R --format=csv "$(printf 'caf\351.cbl')" | tail -1 | cut -d, -f1,9
  caf\xc3\xa9.cbl,"""caf\xc3\xa9""" (esc)

No diagnostics and no summary: a run with nothing to report writes the header
row alone, and errors go to standard error only (here into the same pipe).

  $ printf '       01  W-A  PIC X.\n' > COPY1.cpy
  $ "$LITSCAN" -R --format=csv COPY1.cpy nothere 2>&1 | cat -A; echo "exit ${PIPESTATUS[0]}"
  path,root_path,line,column,end_line,end_column,kind,context,value,text,fingerprint^M$
  litscan: nothere: No such file or directory$
  exit 2

The rows parse back with Python's csv module into the fields of the json format.

  $ "$LITSCAN" -R --format=json 'P q.cbl' > out.json
  [1]
  $ "$LITSCAN" -R --format=sarif 'P q.cbl' > out.sarif
  [1]
  $ cd "$TESTDIR" && python3 compare_formats.py "$OLDPWD/out.json" "$OLDPWD/out.csv" "$OLDPWD/out.sarif"
  4 findings agree, and 0 suppressed in sarif alone
