How a run ends: a group that matches nothing, a group whose every file fails to
open, and a group of one empty file.

A group that matches nothing: the report is created and holds exactly its three
header records (the banner lines, each ended by CR LF, no trailer); the console
shows the banner and ">>>>> Tirget File not Found", no "OUTPUT FILE : " line; exit
status 1.

  $ unset COBSW
  $ printf '       PROCEDURE DIVISION.\n           MOVE 1 TO W.\n' > OTHER.CBL
  $ "$LITSCAN" 'NONE*.CBL' > out 2> err
  [1]
  $ cat out
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  >>>>> Tirget File not Found\r (esc)
  $ cat err
  $ cat NONE.QRX
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  $ "$LITSCAN" | head -3 | cmp - NONE.QRX
  $ wc -c < NONE.QRX
  234

Running again replaces an earlier, longer report of the same name; a group in
an empty directory ends the same way (its report, made there, does not match).

  $ for i in 1 2 3 4 5 6 7 8 9 10; do printf 'AN EARLIER REPORT LINE %s\r\n' $i; done > NONE.QRX
  $ "$LITSCAN" 'NONE*.CBL' > /dev/null
  [1]
  $ "$LITSCAN" | head -3 | cmp - NONE.QRX
  $ mkdir EMPTYDIR
  $ "$LITSCAN" 'EMPTYDIR/*.CBL' > out
  [1]
  $ ls EMPTYDIR | sed "s/^$(date +%y%m%d)\./yymmdd./"
  yymmdd.QRX
  $ tail -1 out
  >>>>> Tirget File not Found\r (esc)

A group whose every file fails to open: names with two dots fail the name rules,
so each open leaves status "9" plus the byte 04h and its line shows the name padded
to 33 characters (in grep's patterns below, "." stands for the byte 04h). The report holds the three header records and the trailer only,
no separator; exit status 0.

  $ mkdir bad && cd bad
  $ printf '       PROCEDURE DIVISION.\n           MOVE 1 TO W.\n' > A.B.CBL
  $ cp A.B.CBL X.Y.Z.CBL
  $ "$LITSCAN" 'A.B.CBL' > out
  $ cat out
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
   >>> Terget File(A.B.CBL                          ) is not OPEN (9\x04)-\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  OUTPUT FILE : A.QRX\r (esc)
  $ grep -a Terget out | od -An -c
         >   >   >       T   e   r   g   e   t       F   i   l   e
     (   A   .   B   .   C   B   L                                
                                                                  
             )       i   s       n   o   t       O   P   E   N    
     (   9 004   )   -  \r  \n
  $ cat A.QRX
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  $ "$LITSCAN" '*.CBL' > out
  $ grep -a -c ' >>> Terget File(A.B.CBL                          ) is not OPEN (9.)-' out
  1
  $ grep -a -c ' >>> Terget File(X.Y.Z.CBL                        ) is not OPEN (9.)-' out
  1
  $ wc -l < out
  7
  $ cmp "$(date +%y%m%d).QRX" A.QRX
  $ cd ..

A source file that is empty is scanned (nothing found), closed and followed by its
separator record; so is a file without a header line, which adds no literal
record.

  $ : > EMPTY.CBL
  $ "$LITSCAN" EMPTY.CBL
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  OUTPUT FILE : EMPTY.QRX\r (esc)
  $ cat EMPTY.QRX
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  $ printf '000100* "NOTE" 100\n000200 IDENTIFICATION DIVISION.\n000300 MOVE 1 TO W.\n' > NOPROC.CBL
  $ "$LITSCAN" NOPROC.CBL > out
  $ sed -n '4,$p' NOPROC.QRX
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
