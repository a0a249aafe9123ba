Which directory entries a group delivers: regular files and links to them; not
hidden names, subdirectories, links to directories or broken links. A group of 32
characters or more matches nothing.

  $ unset COBSW
  $ src='       PROCEDURE DIVISION.\n           MOVE 1 TO W.\n'
  $ mkdir dir && cd dir
  $ printf "$src" > .HIDDEN.CBL
  $ mkdir SUB.CBL
  $ printf "$src" > SUB.CBL/INNER.CBL
  $ ln -s SUB.CBL DIRLINK.CBL
  $ ln -s NOWHERE.CBL BROKEN.CBL
  $ mkfifo PIPE.CBL

None of these is delivered: the group matches nothing (exit status 1, header
records only). The fifo is never opened, or the run would block.

  $ "$LITSCAN" '*.CBL' > ../out
  [1]
  $ sed -n '4,$p' ../out
  >>>>> Tirget File not Found\r (esc)

A link to a regular file elsewhere is delivered under the link's name and scanned
through it.

  $ mkdir ../real
  $ printf '       PROCEDURE DIVISION.\n           MOVE 7 TO W.\n' > ../real/TARGET.TXT
  $ ln -s ../real/TARGET.TXT LINK.CBL
  $ "$LITSCAN" 'L*.CBL' > ../out
  $ sed -n '4,$p' ../out
  LINK.CBL 00002             MOVE 7 TO W.\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  OUTPUT FILE : L.QRX\r (esc)

A pattern that begins with "." to reach the hidden file never gets to search: its
report would be named ".QRX", which the name rules refuse (fatal error 004).

  $ "$LITSCAN" '.HID*' > ../out 2> ../err
  [32]
  $ od -An -c ../err
    \r  \n   R   u   n       t   i   m   e       e   r   r   o   r
         n   u   m   b   e   r   :       0   0   4      \r  \n
  $ ls -A | grep -c '^\.QRX$'
  0
  [1]

Names match without regard to letter case, "?" stands for one character, and a
pattern ending in ".*" also matches names without a dot.

  $ printf "$src" > lower.cbl
  $ printf "$src" > NODOT
  $ "$LITSCAN" 'LOWER.C?L' > ../out
  $ sed -n 4p ../out
  lower.cbl 00002             MOVE 1 TO W.\r (esc)
  $ "$LITSCAN" 'NOD*.*' > ../out
  $ sed -n 4p ../out
  NODOT 00002             MOVE 1 TO W.\r (esc)
  $ cd ..

The group's length: 31 characters still search; 32 characters make the search
fail without being tried on the cut pattern (exit status 1), although the same
file would match.

  $ d=SRC-0123456789-0123456789
  $ mkdir $d
  $ printf "$src" > $d/B1.CBL
  $ g31="$d/B*.C*"; g32="$d/B*.CB*"
  $ echo ${#g31} ${#g32}
  31 32
  $ "$LITSCAN" "$g31" > out
  $ sed -n '4,$p' out
  B1.CBL 00002             MOVE 1 TO W.\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
  OUTPUT FILE : SRC-0123456789-0123456789/B.QRX\r (esc)
  $ "$LITSCAN" "$g32" > out
  [1]
  $ sed -n '4,$p' out
  >>>>> Tirget File not Found\r (esc)
  $ cat $d/B.QRX
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
