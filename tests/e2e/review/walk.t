Which files a review run takes, how it shows them and in which order. Every source
here holds one literal, so each file gives one line: PATH:2:20: number 1.

  $ src() { printf '       PROCEDURE DIVISION.\n           DISPLAY 1.\n' > "$1"; }
  $ paths() { "$LITSCAN" -R "$@" | sed 's/:2:20: number 1$//'; }
  $ mkdir -p src/sub src/sub-x src/.git src/deep/er/est
  $ for f in src/a.cbl src/B.CBL src/e.cobol src/f.txt src/.hidden.cbl src/.git/g.cbl \
  >     src/sub/c.cob src/sub-x/d.cpy src/deep/er/est/h.Cbl outside.txt; do src "$f"; done
  $ ln -s ../outside.txt src/link-to-file.cbl
  $ ln -s sub src/link-to-dir
  $ ln -s missing src/dangling.cbl
  $ ln -s loop.cbl src/loop.cbl

The default set (*.cbl, *.cob, *.cobol, *.cpy, in any case), no names beginning
with ".", and no link met in the walk, whatever it leads to, all left out without a
word; byte order of the whole shown path, so "sub-x/" comes before
"sub/" ("-" is 2D, "/" is 2F) and capitals before small letters:

  $ paths src; echo "exit $?"
  src/B.CBL
  src/a.cbl
  src/deep/er/est/h.Cbl
  src/e.cobol
  src/sub-x/d.cpy
  src/sub/c.cob
  exit 0

With -L (--follow) the links are followed under their own names: to a file it is
taken, to a directory it is walked; the dangling and self-looping links are still
left out without a word:

  $ paths -L src; echo "exit $?"
  src/B.CBL
  src/a.cbl
  src/deep/er/est/h.Cbl
  src/e.cobol
  src/link-to-dir/c.cob
  src/link-to-file.cbl
  src/sub-x/d.cpy
  src/sub/c.cob
  exit 0

How the directory is given decides how its files are shown:

  $ paths src/ | head -2
  src/B.CBL
  src/a.cbl
  $ paths ./src | head -2
  ./src/B.CBL
  ./src/a.cbl
  $ cd src
  $ paths | head -2
  B.CBL
  a.cbl
  $ paths . | head -2
  B.CBL
  a.cbl
  $ paths ./ | head -2
  ./B.CBL
  ./a.cbl
  $ paths .. | head -2
  ../src/B.CBL
  ../src/a.cbl
  $ cd ..

--hidden takes the names beginning with "."; include and exclude patterns ignore
the case of ASCII letters; a pattern without "/" matches the base name, "*"
matching any bytes, and a directory that matches is not entered; the first
--include replaces the default set.

  $ paths --hidden src | grep '/\.'
  src/.git/g.cbl
  src/.hidden.cbl
  $ paths --exclude='*.cBl' --exclude=SUB src
  src/e.cobol
  src/sub-x/d.cpy
  $ paths --include='*.TXT' --include='h.*' src
  src/deep/er/est/h.Cbl
  src/f.txt

A pattern with a "/" before its end matches the root path (here the path from the
working directory): "*" stops at "/", "**/" stands for any folders, a leading "/"
only anchors it, and a trailing "/" keeps it to directories.

  $ paths --exclude='src/deep/*/est' --exclude='**/s*/?.co?' src
  src/B.CBL
  src/a.cbl
  src/e.cobol
  src/sub-x/d.cpy
  $ paths --exclude='/SRC/*.cbl' --exclude='src/**/?.co*' src
  src/deep/er/est/h.Cbl
  src/sub-x/d.cpy
  $ paths --exclude='src/**' src
  litscan: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  $ paths --exclude='deep/*/est' --exclude='sub/' src/sub/c.cob src
  src/sub/c.cob
  src/B.CBL
  src/a.cbl
  src/deep/er/est/h.Cbl
  src/e.cobol
  src/sub-x/d.cpy
  $ paths --include='src/*/*.co?'
  src/sub/c.cob
  $ "$LITSCAN" -R --include='sub/' src; echo "exit $?"
  litscan: invalid --include pattern 'sub/' (only directories match a pattern ending in /)
  Try 'litscan --help'.
  exit 2

A path named on the command line: a directory is walked whatever its name (a link
to one too), anything else is read as a file whatever its name and type; named
paths keep their order, and a file reached twice is scanned twice. An exclude
pattern leaves a named path out too, but not one that ends in "." or "..".

  $ paths src/.git outside.txt src/link-to-dir src/sub/c.cob --exclude=.git
  outside.txt
  src/link-to-dir/c.cob
  src/sub/c.cob
  $ paths --exclude='src/' --exclude='*.TXT' src outside.txt src/sub/.. | head -2
  src/sub/../B.CBL
  src/sub/../a.cbl
  $ "$LITSCAN" -R --format=json src/sub src/sub/c.cob src/sub | grep -c '"type":"finding"'
  3
  $ "$LITSCAN" -R --format=json src/sub src/sub/c.cob src/sub | tail -1
  {"type":"summary","files":3,"findings":3,"lines":3,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":null}
  $ mkfifo pipe.cbl
  $ { printf '       PROCEDURE DIVISION.\n           DISPLAY 7.\n' > pipe.cbl & } 
  $ "$LITSCAN" -R pipe.cbl
  pipe.cbl:2:20: number 7
  [1]
  $ wait
  $ "$LITSCAN" -R /dev/null; echo "exit $?"
  exit 0
