Files that the search delivers but the run cannot open: each gets one console line
made of " >>> Terget File(", the name padded to 33 characters, ") is not OPEN (",
the two status bytes and ")-"; it leaves no record in the report, and the run goes
on to its trailer and exit status 0. Report names made from the date show as
yymmdd below.

  $ unset COBSW
  $ day=$(date +%y%m%d)

The group *.* in a directory that holds nothing else: the report, created before
the search, is the one match, and its open is refused with "41" (a file may not be
read while the run writes it).

  $ mkdir alone && cd alone
  $ "$LITSCAN" '*.*' > ../out
  $ sed "s/$day/yymmdd/" ../out
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
   >>> Terget File(yymmdd.QRX                       ) is not OPEN (41)-\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  OUTPUT FILE : yymmdd.QRX\r (esc)
  $ grep -a Terget ../out | sed "s/$day/yymmdd/" | od -An -c
         >   >   >       T   e   r   g   e   t       F   i   l   e
     (   y   y   m   m   d   d   .   Q   R   X                    
                                                                  
             )       i   s       n   o   t       O   P   E   N    
     (   4   1   )   -  \r  \n
  $ ls | sed "s/$day/yymmdd/"
  yymmdd.QRX
  $ sed -n '4,$p' $day.QRX
  -------------------------------------------------------------------------------\r (esc)
  $ cd ..

The same with a directory part, run from the directory above: the search delivers
the bare name of SRC's report, the open in SRC is refused with "41", and the line
shows the bare name.

  $ mkdir SRC
  $ "$LITSCAN" 'SRC/*.*' > out
  $ sed "s/$day/yymmdd/" out
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
   >>> Terget File(yymmdd.QRX                       ) is not OPEN (41)-\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  OUTPUT FILE : SRC/yymmdd.QRX\r (esc)
  $ ls SRC | sed "s/$day/yymmdd/"
  yymmdd.QRX

A name longer than 31 characters is delivered cut to 31; no file has the cut name,
so its open fails with "35" and the line shows the 31 characters and two spaces.

  $ mkdir long && cd long
  $ printf '       PROCEDURE DIVISION.\n           MOVE 1 TO W.\n' > ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.CBL
  $ "$LITSCAN" 'ABCD*.CBL' > ../out
  $ cat ../out
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
   >>> Terget File(ABCDEFGHIJKLMNOPQRSTUVWXYZ01234  ) is not OPEN (35)-\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  OUTPUT FILE : ABCD.QRX\r (esc)
  $ grep -a Terget ../out | od -An -c
         >   >   >       T   e   r   g   e   t       F   i   l   e
     (   A   B   C   D   E   F   G   H   I   J   K   L   M   N   O
     P   Q   R   S   T   U   V   W   X   Y   Z   0   1   2   3   4
             )       i   s       n   o   t       O   P   E   N    
     (   3   5   )   -  \r  \n
  $ sed -n '4,$p' ABCD.QRX
  -------------------------------------------------------------------------------\r (esc)

Should a file of the cut name exist, that file is scanned under the cut name.

  $ printf '       PROCEDURE DIVISION.\n           MOVE 2 TO W.\n' > ABCDEFGHIJKLMNOPQRSTUVWXYZ01234
  $ "$LITSCAN" 'ABCD*.CBL' > ../out
  $ sed -n '4,$p' ../out
  ABCDEFGHIJKLMNOPQRSTUVWXYZ01234 00002             MOVE 2 TO W.\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  OUTPUT FILE : ABCD.QRX\r (esc)
