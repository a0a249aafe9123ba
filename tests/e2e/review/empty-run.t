A run that scans no file is an error, not a silent success: one line names the
include patterns in force, the status is 2, and the output is written all the
same. --allow-empty makes the line a warning and the run one without findings.

  $ mkdir -p empty app/cbl
  $ printf '       PROCEDURE DIVISION.\n           DISPLAY 1.\n' > app/cbl/X.cbl

The trial's four empty runs: an empty folder; an include pattern with a "/",
which matches the path from the root (here the working directory), so
'cbl/*.cbl' is not 'app/cbl/*.cbl'; "--exclude app", which takes "app" as its
value and walks "."; and an exclude of the directory cbl.

  $ "$LITSCAN" empty; echo "exit $?"
  litscan: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  exit 2
  $ "$LITSCAN" --include='cbl/*.cbl' app; echo "exit $?"
  litscan: no files to scan (include patterns: 'cbl/*.cbl')
  exit 2
  $ "$LITSCAN" --exclude app; echo "exit $?"
  litscan: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  exit 2
  $ "$LITSCAN" --exclude='cbl/' app; echo "exit $?"
  litscan: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  exit 2

The include patterns given, in their order, as written:

  $ "$LITSCAN" --include='*.CPY' --include='src/**/x y?.cob' app 2>&1 >/dev/null
  litscan: no files to scan (include patterns: '*.CPY' 'src/**/x y?.cob')
  [2]

A pattern's control characters are escaped there, as in every message line.

  $ "$LITSCAN" --include="$(printf 'a\033[2J\nb')" app
  litscan: no files to scan (include patterns: 'a\x1b[2J\x0ab')
  [2]

The patterns that do match the tree:

  $ "$LITSCAN" --include='app/cbl/*.cbl' app
  app/cbl/X.cbl:2:20: number 1
  [1]

--allow-empty: a warning, and the status of a run without findings. --exit-zero
changes nothing here.

  $ "$LITSCAN" --allow-empty empty; echo "exit $?"
  litscan: warning: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  exit 0
  $ "$LITSCAN" --exit-zero empty; echo "exit $?"
  litscan: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  exit 2

A missing path is an error of its own, told first; with --allow-empty the run
still ends with 2 for it.

  $ "$LITSCAN" --allow-empty nothere empty; echo "exit $?"
  litscan: nothere: No such file or directory
  litscan: warning: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  exit 2

The output is written in every format: nothing in text, the header in csv, the
summary in json, and in sarif a log whose notification says it; an -o FILE is
written too. The --stats line comes after the empty run's line.

  $ "$LITSCAN" -f csv empty 2>/dev/null
  path,root_path,line,column,end_line,end_column,kind,context,value,text,fingerprint\r (esc)
  [2]
  $ "$LITSCAN" -f json --stats empty
  litscan: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  {"type":"summary","files":0,"findings":0,"lines":0,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":null}
  litscan: 0 files, 0 findings in 0 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  [2]
  $ "$LITSCAN" -f sarif -o empty.sarif --allow-empty empty nothere 2>/dev/null; echo "exit $?"
  exit 2
  $ python3 -c 'import json, sys
  > run = json.load(open(sys.argv[1]))["runs"][0]
  > invocation = run["invocations"][0]
  > print(len(run["results"]), invocation["executionSuccessful"])
  > for n in invocation["toolExecutionNotifications"]:
  >     print(n["descriptor"]["id"], n["level"], "locations" in n, n["message"]["text"])
  > ' empty.sarif
  0 False
  not-found error True No such file or directory
  no-files warning False no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  $ "$LITSCAN" -f github empty
  litscan: no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  ::error title=litscan::no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')
  [2]
  $ "$LITSCAN" -f github --allow-empty --include='100%.cbl' empty 2>/dev/null
  ::warning title=litscan::no files to scan (include patterns: '100%25.cbl')
