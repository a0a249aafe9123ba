The repository's pre-commit hook, run through the real pre-commit on a repository
made here, with litscan on PATH. Where pre-commit cannot be had, the transcript
reports itself skipped.

  $ command -v pre-commit >/dev/null || { echo "skipped: pre-commit is not installed"; exit 80; }

The hook's definition, as users' configurations name it:

  $ cat "$SOURCE_ROOT/.pre-commit-hooks.yaml"
  - id: litscan
    name: litscan (hard-coded literals in COBOL)
    description: Reports hard-coded literals in the procedure division of COBOL sources.
    entry: litscan -R
    language: system
    files: '(?i)\.(cbl|cob|cobol|cpy)$'
    require_serial: true

A repository that holds the hook file, as a hook repository does; pre-commit keeps
its clones in a folder of this test; litscan is the binary under test.

  $ export PRE_COMMIT_HOME="$PWD/pre-commit-home" GIT_CONFIG_NOSYSTEM=1 HOME="$PWD"
  $ export GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@example.com GIT_COMMITTER_NAME=t GIT_COMMITTER_EMAIL=t@example.com
  $ mkdir bin && ln -s "$LITSCAN" bin/litscan && export PATH="$PWD/bin:$PATH"
  $ git init -q hooks && cp "$SOURCE_ROOT/.pre-commit-hooks.yaml" hooks/
  $ git -C hooks add .pre-commit-hooks.yaml && git -C hooks commit -q -m hooks

A project with programs in upper, lower and mixed case, a copybook, a name with a
space, and a text file that holds the same lines but is no COBOL source.

  $ git init -q project && cd project && mkdir src
  $ program() {
  >   printf '%s\n' '000100 IDENTIFICATION DIVISION.' '000200 PROCEDURE DIVISION.' \
  >     "000300     MOVE $2 TO WS-HOURS." '000400     STOP RUN.' >"$1"
  > }
  $ program src/PAY.CBL 40; program src/rate.cob 7; program 'src/Old Calc.CoBoL' 12
  $ program src/PARA.cpy 3; program src/NOTES.txt 99
  $ git add src

pre-commit try-repo runs the hook on the staged files: one litscan run over the
COBOL names alone, in the order pre-commit passes them; the literals make it fail.

  $ pre-commit try-repo ../hooks litscan --color=never >../try.out 2>&1; echo "exit $?"
  exit 1
  $ sed -n '/^litscan (hard-coded/,$p' ../try.out
  litscan (hard-coded literals in COBOL)...................................Failed
  - hook id: litscan
  - exit code: 1
  
  src/Old Calc.CoBoL:3:17: number 12
  src/PARA.cpy:3:17: number 3
  src/PAY.CBL:3:17: number 40
  src/rate.cob:3:17: number 7
  
With the hook installed from a configuration, a commit that adds literals is refused and
records nothing; once the literals are gone, it goes through.

  $ rev=$(git -C ../hooks rev-parse HEAD)
  $ printf '%s\n' 'repos:' "- repo: $(cd ../hooks && pwd)" "  rev: $rev" '  hooks:' '  - id: litscan' >.pre-commit-config.yaml
  $ git add .pre-commit-config.yaml
  $ pre-commit install >/dev/null
  $ git commit -q -m "Add the programs" >../commit.out 2>&1; echo "exit $?"
  exit 1
  $ grep -c 'number' ../commit.out
  4
  $ git rev-parse --verify -q HEAD; echo "exit $?"
  exit 1
  $ for file in src/PAY.CBL src/rate.cob 'src/Old Calc.CoBoL' src/PARA.cpy; do program "$file" ZERO; done
  $ git add src && git commit -q -m "Add the programs" >../commit.out 2>&1; echo "exit $?"
  exit 0
  $ sed -n '/^litscan (hard-coded/p' ../commit.out
  litscan (hard-coded literals in COBOL)...................................Passed
  $ git log --format=%s
  Add the programs
