A link that a change adds to a tree cannot make the run read, or publish, a file
outside it: a symbolic link met in a walk is passed over without a word, whatever
it leads to. Here env.cbl leads to the process's own environment, which holds a
token, and x.cbl to a private file beside the tree; the procedure-copybook options
would report every quoted word of either.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir tree outside && printf 'DISPLAY "in the tree".\n' > tree/a.cbl
  $ printf '"the private text"\n' > outside/private.txt
  $ ln -s /proc/self/environ tree/env.cbl
  $ ln -s ../outside/private.txt tree/x.cbl
  $ export DEPLOY_TOKEN='"ghp-secret-token"'

  $ "$LITSCAN" --whole-file --source-format=free -f json tree > out 2> err; echo "exit $?"
  exit 1
  $ cat err
  $ grep -o -e '"path":"[^"]*"' -e '"value":"[^,]*' -e '"files":[0-9]*' out
  "path":"tree/a.cbl"
  "value":"\"in the tree\""
  "files":1
  $ grep -c -e secret -e private out
  0
  [1]

Named on the command line, a link is followed: the user chose that path.

  $ "$LITSCAN" --whole-file --source-format=free tree/x.cbl; echo "exit $?"
  tree/x.cbl:1:1: string "the private text"
  exit 1

With -L (--follow), the links of the walk are followed under their own names, as
the user asked; never use it on a tree from an untrusted change.

  $ "$LITSCAN" -L --whole-file --source-format=free --include=x.cbl tree; echo "exit $?"
  tree/x.cbl:1:1: string "the private text"
  exit 1
