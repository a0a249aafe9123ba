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

"/?" alone, "/?" with more words behind it, and "--help" with or without words
give the same bytes, print nothing on standard error and create nothing.

  $ "$LITSCAN" '/?' > ../help1.out 2> ../help.err
  $ "$LITSCAN" '/?' more words > ../help2.out 2>> ../help.err
  $ "$LITSCAN" --help > ../help3.out 2>> ../help.err
  $ "$LITSCAN" --help 'SRC/*.CBL' > ../help4.out 2>> ../help.err
  $ for f in ../help?.out; do cmp ../out "$f"; done
  $ cat ../help.err
  $ ls -A

Under COBSW=-A1 the console lines keep their trailing spaces: each line is as wide
as its field (79 for the banner, 52, 79, 63, 63, 58 and 62 for the usage lines).

  $ COBSW=-A1 "$LITSCAN" | tr -d '\r' | awk '{ print length($0) }' | tr '\n' ' '
  79 79 79 52 79 63 63 58 62  (no-eol)
  $ COBSW=-A1 "$LITSCAN" | sed -n 4p | tail -c 9 | od -An -c
     u   p                      \r  \n
  $ ls -A

"--version" shows the three banner lines and nothing else, with or without words
behind it: no usage screen, no hint, no file.

  $ "$LITSCAN" --version > ../version.out 2> ../version.err
  $ head -3 ../out | cmp - ../version.out
  $ "$LITSCAN" --version more words 2>&1 | cmp - ../version.out
  $ cat ../version.err
  $ ls -A

A first word that merely resembles the help word is a file group: -?X gives the
report -?X.QRX (which holds the header, as nothing matches).

  $ "$LITSCAN" '-?X' > ../out 2> ../err
  [1]
  $ ls -A
  -?X.QRX
  $ tail -1 ../out
  >>>>> Tirget File not Found\r (esc)
  $ cat ../err
  $ rm ./-?X.QRX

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
