How a reported line's control bytes reach the console. The source line holds ESC,
a TAB (written as NUL TAB, so that the reader keeps it instead of expanding it),
DEL and the byte E9h.

  $ unset COBSW
  $ printf '       PROCEDURE DIVISION.\n           DISPLAY "A\033[2JB\000\tC\177D\351".\n' > CTL.CBL

Piped, the console gets the bytes raw; the report holds each byte below 20h behind
a NUL, and DEL and E9h unchanged.

  $ "$LITSCAN" CTL.CBL > out
  $ cp CTL.QRX piped.QRX
  $ grep -a DISPLAY out | od -An -c
     C   T   L   .   C   B   L       0   0   0   0   2            
                                             D   I   S   P   L   A
     Y       "   A 033   [   2   J   B  \t   C 177   D 351   "   .
    \r  \n
  $ grep -a DISPLAY CTL.QRX | od -An -c
     C   T   L   .   C   B   L       0   0   0   0   2            
                                             D   I   S   P   L   A
     Y       "   A  \0 033   [   2   J   B  \0  \t   C 177   D 351
     "   .  \r  \n

On a terminal, each byte below 20h is shown as its Unicode control picture
(U+2400 plus the byte: ESC is E2 90 9B, TAB E2 90 89) and DEL as U+2421
(E2 90 A1), so the line cannot drive the terminal; E9h goes out unchanged. The
pseudo-terminal gets its own empty standard input, and its output processing is
off so that the bytes arrive as written.

  $ script -qec "stty -onlcr; \"$LITSCAN\" CTL.CBL" /dev/null < /dev/null > tty.out
  $ grep -c 'QUORVANTEX LITSCAN' tty.out
  1
  $ grep -a DISPLAY tty.out | od -An -tx1 -c
    43  54  4c  2e  43  42  4c  20  30  30  30  30  32  20  20  20
     C   T   L   .   C   B   L       0   0   0   0   2            
    20  20  20  20  20  20  20  20  20  20  44  49  53  50  4c  41
                                             D   I   S   P   L   A
    59  20  22  41  e2  90  9b  5b  32  4a  42  e2  90  89  43  e2
     Y       "   A 342 220 233   [   2   J   B 342 220 211   C 342
    90  a1  44  e9  22  2e  0d  0a
   220 241   D 351   "   .  \r  \n
  $ grep -a -c 'OUTPUT FILE : CTL.QRX' tty.out
  1

The UTF-8 form of a C1 control (C2 9B is U+009B, CSI, which some terminals act on)
is shown on a terminal as U+FFFD (EF BF BD); a lone 9Bh byte is no character and
goes out unchanged. Piped and in the report, every byte stays as it is.

  $ printf '       PROCEDURE DIVISION.\n           DISPLAY "A\302\2332JB\233C".\n' > C1.CBL
  $ script -qec "stty -onlcr; \"$LITSCAN\" C1.CBL" /dev/null < /dev/null > tty-c1.out
  $ grep -a DISPLAY tty-c1.out | cut -c35- | od -An -tx1
   41 ef bf bd 32 4a 42 9b 43 22 2e 0d 0a
  $ "$LITSCAN" C1.CBL | grep -a DISPLAY | cut -c35- | od -An -tx1
   41 c2 9b 32 4a 42 9b 43 22 2e 0d 0a
  $ grep -a DISPLAY C1.QRX | cut -c35- | od -An -tx1
   41 c2 9b 32 4a 42 9b 43 22 2e 0d 0a

With S5 set (in COBSW or in the option group) the bytes go out raw on a terminal
too, exactly as piped.

  $ script -qec "stty -onlcr; COBSW=+S5 \"$LITSCAN\" CTL.CBL" /dev/null < /dev/null > tty-s5.out
  $ cmp tty-s5.out out
  $ script -qec "stty -onlcr; \"$LITSCAN\" '(+S5)' CTL.CBL" /dev/null < /dev/null > tty-s5.out
  $ cmp tty-s5.out out

The report is the same whatever the console route.

  $ cmp CTL.QRX piped.QRX

With COBSW=-A1 every console line keeps its trailing spaces: the banner lines are
79 characters wide; the echoed literal record, the separator, the trailer and
the "OUTPUT FILE : " line are 130. The report still drops them.

  $ printf '       PROCEDURE DIVISION.\n           MOVE 1 TO W.\n' > A1.CBL
  $ COBSW=-A1 "$LITSCAN" A1.CBL > out
  $ tr -d '\r' < out | awk '{ print length($0) }' | tr '\n' ' '
  79 79 79 130 130 130 130  (no-eol)
  $ cat A1.QRX
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  A1.CBL 00002             MOVE 1 TO W.\r (esc)
  \r (esc)
  -------------------------------------------------------------------------------\r (esc)
