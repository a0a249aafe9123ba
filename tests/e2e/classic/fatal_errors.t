The fatal error report: CR LF, "Run time error number: ", three digits, a space and
CR LF (31 bytes), exit status 32. A malformed run option ends the run before the
banner, so nothing else is shown and no file is created.

  $ unset COBSW
  $ mkdir run && cd run

An option group that is no item, one without its ")", a malformed COBSW, and a
COBSW item whose "+" is followed by neither a letter nor a digit: each gives 155.

  $ "$LITSCAN" '(X)' 'A*.CBL' > ../out 2> ../err
  [32]
  $ od -An -c ../err
    \r  \n   R   u   n       t   i   m   e       e   r   r   o   r
         n   u   m   b   e   r   :       1   5   5      \r  \n
  $ cat ../out
  $ "$LITSCAN" '(+S5' 'A*.CBL' > ../out2 2> ../err2
  [32]
  $ "$LITSCAN" '(' 'A*.CBL' > ../out3 2> ../err3
  [32]
  $ COBSW='+S5 X' "$LITSCAN" 'A*.CBL' > ../out4 2> ../err4
  [32]
  $ COBSW='+*' "$LITSCAN" > ../out5 2> ../err5
  [32]
  $ for n in 2 3 4 5; do cmp ../err ../err$n; cat ../out$n; done
  $ ls -A

A malformed option group stops the run even before the help word is looked at.

  $ "$LITSCAN" '(X)' '/?' > ../out 2> ../err
  [32]
  $ cmp ../err ../err2 && cat ../out

A "(" that is the last character of the command line is ordinary text: it is the
file group "(", and the run looks for it (report "(.QRX", nothing matches).

  $ "$LITSCAN" '(' > ../out 2> ../err
  [1]
  $ ls -A
  (.QRX
  $ tail -1 ../out
  >>>>> Tirget File not Found\r (esc)
  $ cat ../err
  $ rm -f ./*

A report whose directory does not exist: the banner has been shown, then the
report 009 follows on standard error and the run ends with 32; nothing else.

  $ "$LITSCAN" 'NODIR/*.CBL' > ../out 2> ../err
  [32]
  $ cat ../out
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  $ od -An -c ../err
    \r  \n   R   u   n       t   i   m   e       e   r   r   o   r
         n   u   m   b   e   r   :       0   0   9      \r  \n
  $ ls -A

With COBSW=+S5 the fatal report goes to standard output, behind the banner, and
standard error stays empty; the same option given only in the option group sends
the console text to standard output but keeps the report on standard error.

  $ COBSW=+S5 "$LITSCAN" 'NODIR/*.CBL' > ../out 2> ../err
  [32]
  $ cat ../out
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  \r (esc)
  Run time error number: 009 \r (esc)
  $ cat ../err
  $ "$LITSCAN" '(+S5)' 'NODIR/*.CBL' > ../out 2> ../err
  [32]
  $ cat ../out
   QUORVANTEX LITSCAN(ver?.??)                 Hard-coded literal review, COBOL\r (esc) (glob)
                                          Report faults to your tools team\r (esc)
  -------------------------------------------------------------------------------\r (esc)
  $ od -An -c ../err
    \r  \n   R   u   n       t   i   m   e       e   r   r   o   r
         n   u   m   b   e   r   :       0   0   9      \r  \n
  $ COBSW=+S5 "$LITSCAN" '(X)' > ../out 2> ../err
  [32]
  $ od -An -c ../out
    \r  \n   R   u   n       t   i   m   e       e   r   r   o   r
         n   u   m   b   e   r   :       1   5   5      \r  \n
  $ cat ../err
  $ ls -A
