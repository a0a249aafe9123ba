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

A --config file that cannot be read, and a found one that cannot, are usage errors.
A found file must be a regular file, or a link to one: a fifo or a device that a
change puts in the tree cannot hold the run.

  $ "$LITSCAN" -R --config=missing.toml ..
  litscan: missing.toml: No such file or directory
  Try 'litscan --help'.
  [2]
  $ mkdir ../../empty && mkdir ../../empty/.litscan.toml && cd ../../empty
  $ "$LITSCAN" -R .
  litscan: .litscan.toml: not a regular file
  Try 'litscan --help'.
  [2]
  $ rmdir .litscan.toml && mkfifo .litscan.toml
  $ timeout 10 "$LITSCAN" -R .
  litscan: .litscan.toml: not a regular file
  Try 'litscan --help'.
  [2]
  $ rm .litscan.toml && ln -s /dev/zero .litscan.toml
  $ timeout 10 "$LITSCAN" -R .
  litscan: .litscan.toml: not a regular file
  Try 'litscan --help'.
  [2]
  $ rm .litscan.toml && printf 'allow-empty = true\n' > real.toml && ln -s real.toml .litscan.toml
  $ "$LITSCAN" -R --stats .
  litscan: warning: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  litscan: 0 files, 0 findings in 0 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors; config .litscan.toml
  $ rm .litscan.toml real.toml && mkdir .litscan.toml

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

Each key takes the values of its option, and an option on the command line replaces
the key of its name: for the lists, the whole list.

  $ mkdir -p ../../../keys/.git && cd ../../../keys
  $ mkdir -p src/.h other empty
  $ printf '       PROCEDURE DIVISION.\n           MOVE 1 TO X.\n           MOVE "A,B" TO Y.\n           MOVE TBL(3) TO Z.\n           MOVE 2,5 TO W.\n' > src/P.cbl
  $ printf '           MOVE 7 TO X.\n' > src/C.cpy
  $ printf '       PROCEDURE DIVISION.\n           MOVE 8 TO X.\n' > src/.h/H.cbl
  $ printf 'PROCEDURE DIVISION.\nDISPLAY "\351".\n' > other/F.cbl
  $ with() { printf '%s\n' "$1" > .litscan.toml; shift; "$LITSCAN" -R "$@"; }
  $ "$LITSCAN" -R --no-config src
  src/P.cbl:2:17: number 1
  src/P.cbl:3:17: string "A,B"
  src/P.cbl:4:21: number 3 (subscript)
  src/P.cbl:5:17: number 2
  src/P.cbl:5:19: number 5
  [1]
  $ with 'include = ["*.cpy"]
  > whole-file = true' src
  src/C.cpy:1:17: number 7
  [1]
  $ with 'include = ["*.cpy"]
  > whole-file = true' --include='*.cbl' --include='*.CPY' src | cut -d: -f1 | uniq
  src/C.cpy
  src/P.cbl
  $ with 'whole-file = ["C.*"]' src | head -1
  src/C.cpy:1:17: number 7
  $ with 'whole-file = true' --whole-file=P.cbl src | grep -c C.cpy
  0
  [1]
  $ with 'whole-file = false' src | grep -c C.cpy
  0
  [1]
  $ with 'exclude = ["P.cbl"]
  > whole-file = true' --exclude=none src
  src/C.cpy:1:17: number 7
  src/P.cbl:2:17: number 1
  src/P.cbl:3:17: string "A,B"
  src/P.cbl:4:21: number 3 (subscript)
  src/P.cbl:5:17: number 2
  src/P.cbl:5:19: number 5
  [1]
  $ with 'skip = ["subscript"]' src | grep -c subscript
  0
  [1]
  $ with 'skip = ["subscript"]' --skip=exec src | grep -c subscript
  1

An ignore entry is one value, commas and all.

  $ with 'ignore = ["1", "A,B"]' src
  src/P.cbl:4:21: number 3 (subscript)
  src/P.cbl:5:17: number 2
  src/P.cbl:5:19: number 5
  [1]
  $ with 'ignore = ["1", "A,B"]' --ignore=2 src
  src/P.cbl:2:17: number 1
  src/P.cbl:3:17: string "A,B"
  src/P.cbl:4:21: number 3 (subscript)
  src/P.cbl:5:19: number 5
  [1]

--hidden and --allow-empty make a false key true.

  $ with 'hidden = true' src | grep .h/
  src/.h/H.cbl:2:17: number 8
  $ with 'hidden = false' --hidden src | grep .h/
  src/.h/H.cbl:2:17: number 8
  $ with 'allow-empty = true' empty
  litscan: warning: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  $ with 'allow-empty = false' --allow-empty empty
  litscan: warning: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  $ with 'allow-empty = false' empty
  litscan: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  [2]

The single values: source-format, decimal-point, encoding, format, jobs and color.

  $ with 'source-format = "free"' other
  other/F.cbl:2:9: string "\xc3\xa9" (esc)
  [1]
  $ with 'source-format = "free"' --source-format=fixed other
  $ with 'source-format = "free"
  > encoding = "UTF-8"' other
  other/F.cbl:2:9: string "\xef\xbf\xbd" (esc)
  [1]
  $ with 'source-format = "free"
  > encoding = "UTF-8"' --encoding=ISO-8859-1 other
  other/F.cbl:2:9: string "\xc3\xa9" (esc)
  [1]
  $ with 'decimal-point = "comma"' src | tail -1
  src/P.cbl:5:17: number 2,5
  $ with 'decimal-point = "comma"' --decimal-point=period src | tail -1
  src/P.cbl:5:19: number 5
  $ with 'format = "csv"' src | head -1
  path,root_path,line,column,end_line,end_column,kind,context,value,text,fingerprint\r (esc)
  $ with 'format = "csv"' -f text src | head -1
  src/P.cbl:2:17: number 1
  $ with 'jobs = 2' src | head -1
  src/P.cbl:2:17: number 1
  $ with 'jobs = 2' -j 1 src | head -1
  src/P.cbl:2:17: number 1
  $ with 'color = "always"' src | head -1
  \x1b[35msrc/P.cbl\x1b[0m:\x1b[32m2\x1b[0m:\x1b[32m17\x1b[0m: number \x1b[1;31m1\x1b[0m (esc)
  $ with 'color = "always"' --color=never src | head -1
  src/P.cbl:2:17: number 1

A baseline is relative to the config file's directory, wherever the run starts;
--no-baseline drops it, and --baseline replaces it.

  $ "$LITSCAN" -R --no-config -f json src > base.json
  [1]
  $ printf 'baseline = "base.json"\n' > .litscan.toml
  $ (cd src && "$LITSCAN" -R --stats)
  litscan: 2 files, 0 findings in 0 lines, 5 in the baseline, 0 suppressed, 1 without a procedure division, 0 errors; config .litscan.toml
  $ (cd src && "$LITSCAN" -R --no-baseline | head -1)
  P.cbl:2:17: number 1
  $ (cd src && "$LITSCAN" -R --baseline=missing.json)
  litscan: missing.json: No such file or directory
  Try 'litscan --help'.
  [2]
  $ (cd src && "$LITSCAN" -R --no-baseline --baseline=../base.json)

A fault in the file is a usage error: its first line names the file, the line and
the column (in characters) of the fault; nothing goes to stdout and the -o FILE
stays as it was. Only the first fault by position is told.

  $ echo old > out.txt
  $ fault() {
  >   printf '%b' "$1" > .litscan.toml
  >   "$LITSCAN" -R -o out.txt src > stdout 2> stderr
  >   echo "$? $(wc -c < stdout) $(cat out.txt) $(head -1 stderr)"
  > }
  $ fault 'verbose = true\n'
  2 0 old litscan: .litscan.toml:1:1: unknown key 'verbose'
  $ fault 'hidden = true\n  exlude = ["x"]\n'
  2 0 old litscan: .litscan.toml:2:3: unknown key 'exlude' (did you mean 'exclude'?)
  $ fault 'allow_empty = true\n'
  2 0 old litscan: .litscan.toml:1:1: unknown key 'allow_empty' (did you mean 'allow-empty'?)
  $ fault 'FORMAT = "json"\n'
  2 0 old litscan: .litscan.toml:1:1: unknown key 'FORMAT' (did you mean 'format'?)
  $ fault 'jobz = 1\n'
  2 0 old litscan: .litscan.toml:1:1: unknown key 'jobz' (did you mean 'jobs'?)
  $ fault 'format = "json"\n[tool.litscan]\nformat = "csv"\n'
  2 0 old litscan: .litscan.toml:2:2: unknown key 'tool'
  $ fault 'zeta = 1\nformat = "x"\n'
  2 0 old litscan: .litscan.toml:1:1: unknown key 'zeta'
  $ fault 'format = "x"\nzeta = 1\n'
  2 0 old litscan: .litscan.toml:1:10: invalid format 'x' (use text, json, csv, sarif, github, gitlab or checkstyle)
  $ cat stderr
  litscan: .litscan.toml:1:10: invalid format 'x' (use text, json, csv, sarif, github, gitlab or checkstyle)
  Try 'litscan --help'.

A value of the wrong type, also an item of an array; columns count characters.

  $ fault 'include = "*.cbl"\n'
  2 0 old litscan: .litscan.toml:1:11: 'include' must be an array of strings
  $ fault 'ignore = ["\xc3\xa9", 1]\n'
  2 0 old litscan: .litscan.toml:1:16: 'ignore' must be an array of strings
  $ fault 'whole-file = "*.cpy"\n'
  2 0 old litscan: .litscan.toml:1:14: 'whole-file' must be true, false or an array of strings
  $ fault 'hidden = "yes"\n'
  2 0 old litscan: .litscan.toml:1:10: 'hidden' must be true or false
  $ fault 'format = ["json"]\n'
  2 0 old litscan: .litscan.toml:1:10: 'format' must be a string
  $ fault 'jobs = "4"\n'
  2 0 old litscan: .litscan.toml:1:8: 'jobs' must be a whole number
  $ fault 'jobs = 2.5\n'
  2 0 old litscan: .litscan.toml:1:8: 'jobs' must be a whole number

Each bad value, checked as its option checks it, also when the command line gives
the option.

  $ fault 'format = "JSON"\n'
  2 0 old litscan: .litscan.toml:1:10: invalid format 'JSON' (use text, json, csv, sarif, github, gitlab or checkstyle)
  $ fault 'source-format = "variable"\n'
  2 0 old litscan: .litscan.toml:1:17: invalid source-format 'variable' (use fixed or free)
  $ fault 'decimal-point = "dot"\n'
  2 0 old litscan: .litscan.toml:1:17: invalid decimal-point 'dot' (use period or comma)
  $ fault 'color = "yes"\n'
  2 0 old litscan: .litscan.toml:1:9: invalid color 'yes' (use auto, always or never)
  $ fault 'skip = ["subscript", "subscript,exec"]\n'
  2 0 old litscan: .litscan.toml:1:22: invalid skip 'subscript,exec' (use subscript or exec)
  $ fault 'jobs = 0\n'
  2 0 old litscan: .litscan.toml:1:8: invalid jobs '0' (use a whole number of 1 or more)
  $ fault 'jobs = -3\n'
  2 0 old litscan: .litscan.toml:1:8: invalid jobs '-3' (use a whole number of 1 or more)
  $ fault 'encoding = "NO-SUCH-CODE"\n'
  2 0 old litscan: .litscan.toml:1:12: unknown encoding 'NO-SUCH-CODE'
  $ fault 'include = ["*.cbl", "copy/"]\n'
  2 0 old litscan: .litscan.toml:1:21: invalid include 'copy/' (a pattern of files must not end in '/')
  $ fault 'whole-file = ["proc/"]\n'
  2 0 old litscan: .litscan.toml:1:15: invalid whole-file 'proc/' (a pattern of files must not end in '/')
  $ fault 'include = []\n'
  2 0 old litscan: .litscan.toml:1:11: invalid include '[]' (give at least one pattern)
  $ fault 'baseline = ""\n'
  2 0 old litscan: .litscan.toml:1:12: invalid baseline '' (give a file)
  $ printf 'format = "JSON"\n' > .litscan.toml
  $ "$LITSCAN" -R -f text src
  litscan: .litscan.toml:1:10: invalid format 'JSON' (use text, json, csv, sarif, github, gitlab or checkstyle)
  Try 'litscan --help'.
  [2]

A TOML syntax error, a duplicate key among them, gives the parser's line, column and
text, in the same form.

  $ fault 'format = = "json"\n' | sed 's/:[0-9]*:[0-9]*: .*/:LINE:COL: TEXT/'
  2 0 old litscan: .litscan.toml:LINE:COL: TEXT
  $ fault 'hidden = true\nhidden = false\n'
  2 0 old litscan: .litscan.toml:2:*: * (glob)
  $ fault 'format = "json"\nformat = "csv"\n' | grep -c ':2:[0-9]*: '
  1

The line of a run that scans no file lists the file's include patterns.

  $ with 'include = ["*.x", "src/*.y"]' src
  litscan: no files to scan (include patterns: '*.x' 'src/*.y')
  [2]

Control characters of a key, a value or the file's name are escaped on stderr.

  $ fault '"a\\tb" = 1\n'
  2 0 old litscan: .litscan.toml:1:1: unknown key 'a\x09b'
  $ printf 'format = "x\\u0007"\n' > "$(printf 't\tx.toml')"
  $ "$LITSCAN" -R --config="$(printf 't\tx.toml')" src
  litscan: t\x09x.toml:1:10: invalid format 'x\x07' (use text, json, csv, sarif, github, gitlab or checkstyle)
  Try 'litscan --help'.
  [2]

With a changed-lines mode too, sarif's properties hold both, config first.

  $ : > empty.diff
  $ with 'jobs = 1' -f sarif --diff-file=empty.diff src | grep -o '"properties":{"config[^}]*}}'
  "properties":{"config":".litscan.toml","diff":{"file":"empty.diff"}}
  $ with 'jobs = 1' -f json --diff-file=empty.diff src | tail -1
  {"type":"summary","files":0,"findings":0,"lines":0,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":".litscan.toml","diff":{"file":"empty.diff"}}

--root=DIR names the root, and so the file read; its name in messages is relative
to the working directory, its root path is ".litscan.toml".

  $ mkdir ../elsewhere && cd ../elsewhere
  $ printf 'skip = ["exec"]\nexclude = ["C.cpy"]\n' > ../keys/.litscan.toml
  $ "$LITSCAN" -R --stats --root=../keys ../keys/src 2>&1 >/dev/null
  litscan: 1 files, 5 findings in 4 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors; config .litscan.toml
  [1]
  $ printf 'skip = ["none"]\n' > ../keys/.litscan.toml
  $ "$LITSCAN" -R --root=../keys ../keys/src
  litscan: ../keys/.litscan.toml:1:9: invalid skip 'none' (use subscript or exec)
  Try 'litscan --help'.
  [2]
