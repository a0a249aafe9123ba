Every path gets a root path: the path from the project's root, made lexically. The
root is the nearest directory from the working directory up that holds a .git or a
.litscan.toml, or the one --root names, else the working directory. json and csv
write the root path beside the path as given; sarif and the fingerprints use it.

  $ mkdir -p r/.git r/app/cbl other
  $ printf '       PROCEDURE DIVISION.\n           MOVE 12 TO W.\n           DISPLAY "HI".\n' > r/app/cbl/X.cbl
  $ cp r/app/cbl/X.cbl other/Y.cbl
  $ cd r

The four spellings of one directory give one root path, so the same fingerprints
and the same sarif URIs; only the path as shown differs.

  $ "$LITSCAN" -f json app > app.json; echo "exit $?"
  exit 1
  $ cat app.json
  {"type":"finding","path":"app/cbl/X.cbl","root_path":"app/cbl/X.cbl","line":2,"column":17,"end_line":2,"end_column":18,"kind":"number","context":"statement","value":"12","text":"           MOVE 12 TO W.","fingerprint":"[0-9a-f]{16}"} (re)
  {"type":"finding","path":"app/cbl/X.cbl","root_path":"app/cbl/X.cbl","line":3,"column":20,"end_line":3,"end_column":23,"kind":"string","context":"statement","value":"\\"HI\\"","text":"           DISPLAY \\"HI\\".","fingerprint":"[0-9a-f]{16}"} (re)
  {"type":"summary","files":1,"findings":2,"lines":2,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":null}
  $ "$LITSCAN" -f json ./app > dot.json
  [1]
  $ "$LITSCAN" -f json "$PWD/app" > absolute.json
  [1]
  $ (cd app && "$LITSCAN" -f json > ../inside.json)
  [1]
  $ for spelling in dot absolute inside; do
  >   grep -o '"path":"[^"]*"' $spelling.json | sed "s|$PWD|PWD|"
  >   cut -d, -f3- $spelling.json | cmp - <(cut -d, -f3- app.json) && echo "  the rest as with app"
  > done
  "path":"./app/cbl/X.cbl"
  "path":"./app/cbl/X.cbl"
    the rest as with app
  "path":"PWD/app/cbl/X.cbl"
  "path":"PWD/app/cbl/X.cbl"
    the rest as with app
  "path":"cbl/X.cbl"
  "path":"cbl/X.cbl"
    the rest as with app
  $ sarif_uris() { "$LITSCAN" -f sarif "$@" | grep -o '"artifactLocation":{[^}]*}' | uniq; }
  $ sarif_uris app
  "artifactLocation":{"uri":"app/cbl/X.cbl","uriBaseId":"SRCROOT"}
  $ sarif_uris ./app/ && sarif_uris "$PWD/app" && (cd app/cbl && sarif_uris X.cbl ../../app/cbl//X.cbl)
  "artifactLocation":{"uri":"app/cbl/X.cbl","uriBaseId":"SRCROOT"}
  "artifactLocation":{"uri":"app/cbl/X.cbl","uriBaseId":"SRCROOT"}
  "artifactLocation":{"uri":"app/cbl/X.cbl","uriBaseId":"SRCROOT"}

A baseline made with one spelling holds the findings of every other.

  $ "$LITSCAN" --stats --baseline=app.json "$PWD/app/cbl/X.cbl" ./app
  litscan: 2 files, 0 findings in 0 lines, 4 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors

So does one cut down to its fingerprints, the summary line kept last.

  $ sed 's/^{"type":"finding".*\("fingerprint":"[0-9a-f]*"\)}$/{"type":"finding",\1}/' app.json > prints.json
  $ head -1 prints.json
  {"type":"finding","fingerprint":"[0-9a-f]{16}"} (re)
  $ (cd app && "$LITSCAN" --stats --baseline=../prints.json)
  litscan: 1 files, 0 findings in 0 lines, 2 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors

A path outside the root keeps its "../", in json, csv and sarif alike; a missing
path gets its root path too. The log holds no absolute path.

  $ "$LITSCAN" -f json ../other/Y.cbl "$PWD/../other/nothere" 2>/dev/null | cut -d, -f2-3
  "path":"../other/Y.cbl","root_path":"../other/Y.cbl"
  "path":"../other/Y.cbl","root_path":"../other/Y.cbl"
  "path":"/*/other/nothere","root_path":"../other/nothere" (glob)
  "files":1,"findings":2
  $ "$LITSCAN" -f csv "$PWD/../other" | cut -d, -f2 | sed "s|$PWD|PWD|"
  root_path
  ../other/Y.cbl
  ../other/Y.cbl
  $ "$LITSCAN" -f sarif "$PWD/../other" nothere > outside.sarif
  litscan: nothere: No such file or directory
  [2]
  $ grep -o '"artifactLocation":{[^}]*}' outside.sarif | uniq
  "artifactLocation":{"uri":"../other/Y.cbl","uriBaseId":"SRCROOT"}
  "artifactLocation":{"uri":"nothere","uriBaseId":"SRCROOT"}
  $ grep -c "$(dirname "$PWD")" outside.sarif
  0
  [1]

The nearest marker wins, .litscan.toml as well as .git; a .git may be a file (as in
a worktree), and a dangling link is no marker.

  $ touch app/.litscan.toml
  $ (cd app/cbl && "$LITSCAN" -f csv X.cbl | cut -d, -f2 | tail -1)
  cbl/X.cbl
  $ rm app/.litscan.toml && ln -s nowhere app/.litscan.toml
  $ (cd app/cbl && "$LITSCAN" -f csv X.cbl | cut -d, -f2 | tail -1)
  app/cbl/X.cbl
  $ rm app/.litscan.toml && echo 'gitdir: elsewhere' > app/.git
  $ (cd app/cbl && "$LITSCAN" -f csv X.cbl | cut -d, -f2 | tail -1)
  cbl/X.cbl
  $ rm app/.git

Without a marker the working directory is the root.

  $ (cd ../other && "$LITSCAN" -f csv "$PWD/../other/Y.cbl" | cut -d, -f2 | tail -1)
  Y.cbl

--root names the root instead: its real path, so a link to it is the same root.
One that is not an existing directory is a usage error.

  $ ln -s app linked
  $ "$LITSCAN" -f csv --root=linked app/cbl/X.cbl ../other/Y.cbl | cut -d, -f2
  root_path
  cbl/X.cbl
  cbl/X.cbl
  ../../other/Y.cbl
  ../../other/Y.cbl
  $ "$LITSCAN" --root=nowhere -o out.json app; echo "exit $?"
  litscan: invalid --root 'nowhere' (No such file or directory)
  Try 'litscan --help'.
  exit 2
  $ "$LITSCAN" --root=app/cbl/X.cbl app; echo "exit $?"
  litscan: invalid --root 'app/cbl/X.cbl' (Not a directory)
  Try 'litscan --help'.
  exit 2
  $ ls out.json
  ls: cannot access 'out.json': No such file or directory
  [2]

Without a working directory (it was removed) there is no place to make root
paths from: a usage error, before anything is written.

  $ mkdir ../gone && cd ../gone && rmdir ../gone
  $ "$LITSCAN" -o out.json "$OLDPWD/app"; echo "exit $?"
  litscan: cannot find the working directory (No such file or directory)
  Try 'litscan --help'.
  exit 2
