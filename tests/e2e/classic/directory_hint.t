A group that names a directory gets one hint on standard error, pointing to the
review run, which walks a tree. The report, standard output and the exit status
stay those of the same run without the directory.

  $ unset COBSW
  $ mkdir src
  $ "$LITSCAN" src > with.out 2> with.err; echo "exit $?"
  exit 1
  $ cat with.err
  litscan: 'src' is a directory; to review a tree, run: litscan -R 'src'
  $ mv src.QRX with.QRX && rmdir src
  $ "$LITSCAN" src > without.out 2> without.err; echo "exit $?"
  exit 1
  $ cat without.err
  $ cmp with.out without.out && cmp with.QRX src.QRX && echo same
  same

With a trailing "/", and with a name that holds a quote: the command is quoted
for the shell, so that it can be pasted as it is.

  $ mkdir lib "it's"
  $ "$LITSCAN" lib/ 2>&1 >/dev/null | head -1
  litscan: 'lib/' is a directory; to review a tree, run: litscan -R 'lib/'
  $ "$LITSCAN" "it's" 2>&1 >/dev/null
  litscan: 'it'\''s' is a directory; to review a tree, run: litscan -R 'it'\''s'
  [1]

A group with wildcards, a file and the usage screen give no hint.

  $ touch A.CBL
  $ for group in 'li*' A.CBL '/?' ''; do "$LITSCAN" "$group" 2>&1 >/dev/null; done
