Card columns of a UTF-8 line count characters: an accented letter takes one column,
as an editor shows it, so on a line with accented letters past column 60 the text
area still ends at column 72, not at byte 72. The string ends in column 69 and the
number 12 stands in columns 71-72 (the line has 79 bytes).

  $ printf '%s\n' \
  >   '       PROCEDURE DIVISION.' \
  >   '           DISPLAY "Remise accordée sur la période écoulée: à régler" 12.' \
  >   '           DISPLAY "Remise accordée sur la période écoulée: à régler"  12.' > UTF8.cbl
  $ "$LITSCAN" -R UTF8.cbl; echo "exit $?"
  UTF8.cbl:2:20: string "Remise accord\xc3\xa9e sur la p\xc3\xa9riode \xc3\xa9coul\xc3\xa9e: \xc3\xa0 r\xc3\xa9gler" (esc)
  UTF8.cbl:2:71: number 12
  UTF8.cbl:3:20: string "Remise accord\xc3\xa9e sur la p\xc3\xa9riode \xc3\xa9coul\xc3\xa9e: \xc3\xa0 r\xc3\xa9gler" (esc)
  UTF8.cbl:3:72: number 1
  exit 1
  $ "$LITSCAN" -R --format=json UTF8.cbl | grep -o '"line":2,"column":[0-9]*,"end_line":2,"end_column":[0-9]*'
  "line":2,"column":20,"end_line":2,"end_column":69
  "line":2,"column":71,"end_line":2,"end_column":72

A wide character (East Asian Width W or F) takes two card columns: here 24 of them
stand in columns 21-68, so the 5 of the second line stands in column 72 and that of
the third in column 73, past the text area. --encoding=UTF-8 counts the same way.

  $ printf '%s\n' \
  >   '       PROCEDURE DIVISION.' \
  >   '           DISPLAY "日本語の見出しを表示する日本語の見出しを表示する"  5.' \
  >   '           DISPLAY "日本語の見出しを表示する日本語の見出しを表示する"   5.' > WIDE.cbl
  $ "$LITSCAN" -R WIDE.cbl | grep number
  WIDE.cbl:2:48: number 5
  $ "$LITSCAN" -R --encoding=UTF-8 WIDE.cbl | cmp - <("$LITSCAN" -R WIDE.cbl) && echo same
  same
