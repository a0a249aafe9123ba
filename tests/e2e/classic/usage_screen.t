The usage screen, the help words and the version banner: each shows its lines on
standard output, ends with status 0 and creates no file. Every console line ends
with CR LF. The runs happen in the empty directory run/, their output goes beside it.

  $ unset COBSW
  $ mkdir run && cd run

With no word at all: the banner, then the six usage lines.

  $ "$LITSCAN" > ../out 2> ../err
  $ cat ../out
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  Command format : LITSCAN Target-file-name-group\r (esc)
  ------------------------------------------------------------------------------\r (esc)
            Target-file-name-group : COBOL Program Source File(s)\r (esc)
            Output file name is  Target-file-name-group + '.QRX'\r (esc)
              Example.1  C:\\SRC\\AA*.*   ==>   C:\\SRC\\AA.QRX\r (esc)
                     .2  C:\\SRC\\*.*     ==>   C:\\SRC\\yymmdd.QRX\r (esc)
  $ cat ../err
  $ ls -A

The banner's columns: the title at 2-11, the version at 13-28, spaces up to 45,
the notice from column 46 on; the contact text from column 41 of the second line.
The version is the build's own (the project's VERSION): its major number, a dot and
its minor number in two digits, so 1.0.0 shows as ver1.00 and 1.7.0 as ver1.07.

  $ sed -n 1p ../out | cut -c2-11
  QUORVANTEX
  $ IFS=. read -r major minor patch <<<"$LITSCAN_PROJECT_VERSION"
  $ banner_version="$(printf 'LITSCAN(ver%d.%02d)' "$major" "$minor")"
  $ [ "$(sed -n 1p ../out | cut -c13-28)" = "$banner_version" ] && echo "the build's version"
  the build's version
  $ sed -n 1p ../out | cut -c29-45 | tr ' ' _
  _________________
  $ sed -n 2p ../out | cut -c1-40 | tr ' ' _
  ________________________________________

"/?" alone and "/?" with more words behind it give the same bytes, print nothing
on standard error and create nothing. "--help", with or without words, begins with
"-" and so makes a review run: it shows the help text of both ways to run (pinned
in tests/e2e/review/help.t) and creates nothing either.

  $ "$LITSCAN" '/?' > ../help1.out 2> ../help.err
  $ "$LITSCAN" '/?' more words > ../help2.out 2>> ../help.err
  $ for f in ../help?.out; do cmp ../out "$f"; done
  $ "$LITSCAN" --help > ../review-help.out 2>> ../help.err
  $ "$LITSCAN" --help 'SRC/*.CBL' 2>> ../help.err | cmp - ../review-help.out
  $ head -1 ../review-help.out
  Usage: litscan GROUP
  $ cat ../help.err
  $ ls -A

Under COBSW=-A1 the console lines keep their trailing spaces: each line is as wide
as its field (79 for the banner, 52, 79, 63, 63, 58 and 62 for the usage lines).

  $ COBSW=-A1 "$LITSCAN" | tr -d '\r' | awk '{ print length($0) }' | tr '\n' ' '
  79 79 79 52 79 63 63 58 62  (no-eol)
  $ COBSW=-A1 "$LITSCAN" | sed -n 4p | tail -c 9 | od -An -c
     u   p                      \r  \n
  $ ls -A

"--version" makes a review run too: one line "litscan VERSION", with or without
words behind it, and no file.

  $ "$LITSCAN" --version > ../version.out 2> ../version.err
  $ cat ../version.out
  litscan \d+\.\d+\.\d+ (re)
  $ "$LITSCAN" --version more words 2>&1 | cmp - ../version.out
  $ cat ../version.err
  $ ls -A

A first word that begins with "-" makes a review run: -?X holds the option "-?",
which the review run does not know, so it is a usage error (status 2), with
nothing on standard output and no report.

  $ "$LITSCAN" '-?X' > ../out 2> ../err
  [2]
  $ ls -A
  $ cat ../out
  $ cat ../err
  litscan: invalid option -- '?'
  Try 'litscan --help'.

An unquoted group that the shell expands: litscan takes only the first name as
the group and says so on standard error, once, ended by LF alone, before the
banner. The run itself is unchanged: only A.CBL is scanned, into A.QRX.

  $ printf '       PROCEDURE DIVISION.\n           MOVE 1 TO W.\n' > A.CBL
  $ cp A.CBL B.CBL
  $ "$LITSCAN" *.CBL > ../out 2> ../err
  $ cat ../err
  litscan: only the first word is the file group; quote the group so that the shell does not expand it
  $ tail -c 3 ../err | od -An -c
     i   t  \n
  $ "$LITSCAN" *.CBL 2>&1 | head -2
  litscan: only the first word is the file group; quote the group so that the shell does not expand it
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
  $ cat ../out
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  A.CBL 00002             MOVE 1 TO W.\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  OUTPUT FILE : A.QRX\r (esc)
  $ ls
  A.CBL
  A.QRX
  B.CBL
