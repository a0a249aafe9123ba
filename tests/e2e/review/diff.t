--diff=REV: only the findings on lines added since the merge base of REV and HEAD,
as git shows them in the work tree. A repository with one program on main:

  $ export HOME="$PWD" GIT_CONFIG_NOSYSTEM=1 GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@t \
  >   GIT_COMMITTER_NAME=t GIT_COMMITTER_EMAIL=t@t
  $ git init -q -b main repo && cd repo
  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 1 TO X.' '           MOVE 2 TO X.' \
  >   '           MOVE 3 TO X.' '           MOVE 4 TO X.' > A.cbl
  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 5 TO X.' > SAME.cbl
  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 6 TO X.' > GONE.cbl
  $ git add . && git commit -qm one

A branch that adds a line, edits one and deletes one, and commits a new file;
then a staged file, an unstaged change and an untracked file. The literals on
lines it did not touch, the unchanged file and the untracked file are not
reported, and neither is the deleted file.

  $ git checkout -qb topic
  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 1 TO X.' '           MOVE 22 TO X.' \
  >   '           MOVE 4 TO X.' '           MOVE 7 TO X.' > A.cbl
  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 8 TO X.' > NEW.cbl
  $ git rm -q GONE.cbl && git add . && git commit -qm two
  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 9 TO X.' > STAGED.cbl && git add STAGED.cbl
  $ printf '           MOVE 10 TO X.\n' >> NEW.cbl
  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 11 TO X.' > UNTRACKED.cbl
  $ "$LITSCAN" -R --diff=main --stats; echo "exit $?"
  A.cbl:3:17: number 22
  A.cbl:5:17: number 7
  NEW.cbl:2:17: number 8
  NEW.cbl:3:17: number 10
  STAGED.cbl:2:17: number 9
  litscan: 3 files, 5 findings in 5 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  exit 1

A named file without changes is not scanned either; a named path that does not
exist is still an error.

  $ "$LITSCAN" -R --diff=main --stats SAME.cbl nothere.cbl; echo "exit $?"
  litscan: nothere.cbl: No such file or directory
  litscan: 0 files, 0 findings in 0 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 1 errors
  exit 2

The json summary and the sarif invocation record the revision and the merge
base git printed; without the mode there is no diff.

  $ "$LITSCAN" -R --diff=main -f json | tail -1 | sed "s/$(git merge-base main HEAD)/SHA/"
  {"type":"summary","files":3,"findings":5,"lines":5,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":{"rev":"main","merge_base":"SHA"}}
  $ "$LITSCAN" -R --diff=main -f sarif | python3 -c 'import json, sys; print(json.load(sys.stdin)["runs"][0]["invocations"][0]["properties"])' | sed "s/$(git merge-base main HEAD)/SHA/"
  {'diff': {'rev': 'main', 'merge_base': 'SHA'}}
  $ "$LITSCAN" -R -f sarif | python3 -c 'import json, sys; print("properties" in json.load(sys.stdin)["runs"][0]["invocations"][0])'
  False

A literal continued onto the next line counts when its second line only is added.

  $ printf '%s\n' '       PROCEDURE DIVISION.' '           DISPLAY "AB' '      -    "CD".' > CONT.cbl
  $ git add CONT.cbl && git commit -qm three && git checkout -q -b cont
  $ sed -i 's/"CD"/"CE"/' CONT.cbl
  $ "$LITSCAN" -R --diff=topic CONT.cbl
  CONT.cbl:2:20: string "AB                                                  CE"
  [1]
  $ git checkout -q CONT.cbl && git checkout -q topic

--diff and --baseline together: a finding must be on an added line and not in
the baseline.

  $ "$LITSCAN" -R -f json A.cbl NEW.cbl > ../base.json
  [1]
  $ printf '           MOVE 12 TO X.\n' >> NEW.cbl
  $ "$LITSCAN" -R --diff=main --baseline=../base.json --stats
  CONT.cbl:2:20: string "AB                                                  CD"
  NEW.cbl:4:17: number 12
  STAGED.cbl:2:17: number 9
  litscan: 4 files, 3 findings in 3 lines, 4 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  [1]
  $ git checkout -q NEW.cbl && rm UNTRACKED.cbl

A moved line adds its line again; a pure rename adds none, a renamed and edited
file only its edits; a file name with spaces is found.

  $ git checkout -q -b moves
  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 4 TO X.' '           MOVE 1 TO X.' \
  >   '           MOVE 22 TO X.' '           MOVE 7 TO X.' > A.cbl
  $ git mv SAME.cbl RENAMED.cbl
  $ git mv NEW.cbl 'NEW FILE.cbl' && printf '           MOVE 13 TO X.\n' >> 'NEW FILE.cbl'
  $ git add . && git commit -qm moves
  $ "$LITSCAN" -R --diff=topic
  A.cbl:2:17: number 4
  NEW FILE.cbl:3:17: number 13
  [1]

Each failure is a usage error with git's own message where it has one: nothing
on standard output, the -o FILE untouched.

  $ echo old > ../out
  $ "$LITSCAN" -R --diff=nothere -o ../out; echo "exit $?"
  litscan: --diff: unknown revision 'nothere'
  Try 'litscan --help'.
  exit 2
  $ "$LITSCAN" -R --diff=--all -o ../out; echo "exit $?"
  litscan: --diff: unknown revision '--all'
  Try 'litscan --help'.
  exit 2
  $ git checkout -q --orphan other && git commit -qm unrelated
  $ "$LITSCAN" -R --diff=main -o ../out; echo "exit $?"
  litscan: --diff: 'main' and HEAD have no merge base; a shallow clone has none: fetch the history (for example fetch-depth: 0)
  Try 'litscan --help'.
  exit 2
  $ git checkout -q topic
  $ (cd .. && mkdir plain && cd plain && "$LITSCAN" -R --diff=main -o ../out); echo "exit $?"
  litscan: --diff: not in a git work tree: fatal: not a git repository (or any of the parent directories): .git
  Try 'litscan --help'.
  exit 2

git runs in the root, not in the working directory: from inside .git, whose
files git counts in no work tree, --root names the work tree.

  $ (cd .git && "$LITSCAN" -R --root=.. --diff=main ..); echo "exit $?"
  ../A.cbl:3:17: number 22
  ../A.cbl:5:17: number 7
  ../CONT.cbl:2:20: string "AB                                                  CD"
  ../NEW.cbl:2:17: number 8
  ../STAGED.cbl:2:17: number 9
  exit 1
  $ PATH=/nonexistent "$LITSCAN" -R --diff=main -o ../out; echo "exit $?"
  litscan: --diff: cannot run git: No such file or directory
  Try 'litscan --help'.
  exit 2
  $ cat ../out
  old

A shallow clone has no merge base with its other branches: the message says how
to fetch the history.

  $ cd .. && git clone -q --depth 1 --no-single-branch "file://$PWD/repo" shallow 2> /dev/null
  $ cd shallow && git checkout -q moves
  $ "$LITSCAN" -R --diff=origin/main; echo "exit $?"
  litscan: --diff: 'origin/main' and HEAD have no merge base; a shallow clone has none: fetch the history (for example fetch-depth: 0)
  Try 'litscan --help'.
  exit 2

A run whose files have no added line scans nothing and says nothing; an include
that matches nothing still makes a run that scans no file.

  $ cd ../repo && git checkout -q moves
  $ "$LITSCAN" -R --diff=HEAD; echo "exit $?"
  exit 0
  $ "$LITSCAN" -R --diff=HEAD --include='*.none'; echo "exit $?"
  litscan: no files to scan (include patterns: '*.none')
  exit 2

git is started with a fixed argument list, standard input /dev/null, and
GIT_OPTIONAL_LOCKS=0 (it then writes nothing into the repository) and LC_ALL=C
added to the environment, whatever they were.

  $ mkdir ../bin && cat > ../bin/git <<'SH'
  > #!/bin/sh
  > { printf '%s|' "$@"; echo " locks=$GIT_OPTIONAL_LOCKS lc_all=$LC_ALL in=$(readlink /proc/self/fd/0)"; } >> "$GIT_LOG"
  > exec /usr/bin/git "$@"
  > SH
  $ chmod +x ../bin/git
  $ GIT_LOG="$PWD/../git.log" GIT_OPTIONAL_LOCKS=1 LC_ALL=fr_FR.UTF-8 PATH="$PWD/../bin:$PATH" "$LITSCAN" -R --diff=topic > /dev/null
  [1]
  $ sed "s/$(git merge-base topic HEAD)/SHA/" ../git.log
  rev-parse|--is-inside-work-tree| locks=0 lc_all=C in=/dev/null
  rev-parse|--verify|--quiet|--end-of-options|topic^{commit}| locks=0 lc_all=C in=/dev/null
  merge-base|topic|HEAD| locks=0 lc_all=C in=/dev/null
  diff|--no-color|--no-ext-diff|--no-textconv|--unified=0|-M|--src-prefix=a/|--dst-prefix=b/|--relative|SHA|--| locks=0 lc_all=C in=/dev/null

git's message is the last line it wrote on standard error, or its exit status when
it wrote none: a git that fails at merge-base, then one that fails at diff.

  $ cat > ../bin/git <<'SH'
  > #!/bin/sh
  > case "$1" in
  >   merge-base) [ -n "$FAIL_MERGE_BASE" ] && { printf 'first\nlast line\n\n' >&2; exit 128; } ;;
  >   diff) exit 3 ;;
  > esac
  > exec /usr/bin/git "$@"
  > SH
  $ FAIL_MERGE_BASE=1 PATH="$PWD/../bin:$PATH" "$LITSCAN" -R --diff=topic; echo "exit $?"
  litscan: --diff: git merge-base failed: last line
  Try 'litscan --help'.
  exit 2
  $ PATH="$PWD/../bin:$PATH" "$LITSCAN" -R --diff=topic; echo "exit $?"
  litscan: --diff: git diff failed: status 3
  Try 'litscan --help'.
  exit 2

A break while git runs ends the run with 64 and nothing more, whatever git then
says of its own end.

  $ cat > ../bin/git <<'SH'
  > #!/bin/sh
  > [ "$1" = diff ] && { sleep 2; exit 130; }
  > exec /usr/bin/git "$@"
  > SH
  $ PATH="$PWD/../bin:$PATH" timeout --preserve-status -s TERM 1 "$LITSCAN" -R --diff=topic; echo "exit $?"
  exit 64
