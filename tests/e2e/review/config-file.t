A team writes its options once, in .litscan.toml at the project's root. The file is
found at the root, which is found from the file itself or from a .git; --config=FILE
reads another file, relative to the working directory, and --no-config reads none.

  $ program() { printf '       PROCEDURE DIVISION.\n           MOVE %s TO X.\n' "$2" > "$1"; }
  $ mkdir -p repo/.git repo/app/sub
  $ program repo/app/A.cbl 1
  $ program repo/app/sub/B.cbl 2
  $ cd repo/app/sub

Without a file, both programs are reported.

  $ "$LITSCAN" -R ..
  ../A.cbl:2:17: number 1
  ../sub/B.cbl:2:17: number 2
  [1]

Through .git: the root is repo, two directories up, and its file is read.

  $ printf 'exclude = ["B.cbl"]\n' > ../../.litscan.toml
  $ "$LITSCAN" -R --stats ..
  ../A.cbl:2:17: number 1
  litscan: 1 files, 1 findings in 1 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors; config .litscan.toml
  [1]

Through the file itself: without the .git, the file marks the root.

  $ rmdir ../../.git
  $ "$LITSCAN" -R ..
  ../A.cbl:2:17: number 1
  [1]

--no-config reads no file; --config reads the one it names, relative to the working
directory; of the two, the last counts.

  $ printf 'exclude = ["A.cbl"]\n' > other.toml
  $ "$LITSCAN" -R --no-config ..
  ../A.cbl:2:17: number 1
  ../sub/B.cbl:2:17: number 2
  [1]
  $ "$LITSCAN" -R --config=other.toml ..
  ../sub/B.cbl:2:17: number 2
  [1]
  $ "$LITSCAN" -R --no-config --config=other.toml ..
  ../sub/B.cbl:2:17: number 2
  [1]
  $ "$LITSCAN" -R --config=other.toml --no-config ..
  ../A.cbl:2:17: number 1
  ../sub/B.cbl:2:17: number 2
  [1]

A --config file that cannot be read, and a found one that cannot (here a directory),
are usage errors.

  $ "$LITSCAN" -R --config=missing.toml ..
  litscan: missing.toml: No such file or directory
  Try 'litscan --help'.
  [2]
  $ mkdir ../../empty && mkdir ../../empty/.litscan.toml && cd ../../empty
  $ "$LITSCAN" -R .
  litscan: .litscan.toml: Is a directory
  Try 'litscan --help'.
  [2]

json and sarif record the file read by its root path, and record none without one.

  $ cd ../app/sub
  $ "$LITSCAN" -R -f json .. | tail -1
  {"type":"summary","files":1,"findings":1,"lines":1,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":".litscan.toml","diff":null}
  $ "$LITSCAN" -R -f sarif .. | grep -o '"properties":{"config"[^}]*}'
  "properties":{"config":".litscan.toml"}
  $ "$LITSCAN" -R -f json --config=other.toml .. | tail -1 | grep -o '"config":[^,]*'
  "config":"app/sub/other.toml"
  $ "$LITSCAN" -R -f json --no-config .. | tail -1 | grep -o '"config":[^,]*'
  "config":null
  $ "$LITSCAN" -R -f sarif --no-config .. | grep -c '"properties":{"config"'
  0
  [1]
  $ "$LITSCAN" -R --stats --no-config .. 2>&1 >/dev/null
  litscan: 2 files, 2 findings in 2 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  [1]

The config file is an input: an -o that names it is refused, and the file stays.

  $ "$LITSCAN" -R -o ../../.litscan.toml ..
  litscan: ../../.litscan.toml: the output file is also an input
  Try 'litscan --help'.
  [2]
  $ cat ../../.litscan.toml
  exclude = ["B.cbl"]
