The review run's command line. A usage error prints two lines on standard error,
nothing on standard output, scans nothing and ends with status 2. The path
"nothere" stands after each bad option: had anything been scanned, its not-found
message would show.

  $ printf '       PROCEDURE DIVISION.\n           DISPLAY 1.\n' > a.cbl
  $ bad() {
  >   "$LITSCAN" "$@" > out 2> err; echo "exit $?"
  >   cat err; [ -s out ] && echo "(something on standard output)"; true
  > }

Unknown, ambiguous and malformed options:

  $ bad --bogus nothere
  exit 2
  litscan: unrecognized option '--bogus'
  Try 'litscan --help'.
  $ bad --bogus=1 nothere
  exit 2
  litscan: unrecognized option '--bogus'
  Try 'litscan --help'.
  $ bad -x nothere
  exit 2
  litscan: invalid option -- 'x'
  Try 'litscan --help'.

A misspelt long option names the nearest one, up to two edits away (one for a
name of four characters or fewer), a swap of two neighbours counting as one.

  $ bad --fromat=json nothere
  exit 2
  litscan: unrecognized option '--fromat'; did you mean '--format'?
  Try 'litscan --help'.
  $ bad nothere --exlcude app
  exit 2
  litscan: unrecognized option '--exlcude'; did you mean '--exclude'?
  Try 'litscan --help'.
  $ bad --jsno nothere
  exit 2
  litscan: unrecognized option '--jsno'
  Try 'litscan --help'.
  $ bad -Rx nothere
  exit 2
  litscan: invalid option -- 'x'
  Try 'litscan --help'.
  $ bad --e nothere
  exit 2
  litscan: option '--e' is ambiguous; possibilities: '--exclude' '--exit-zero' '--encoding'
  Try 'litscan --help'.
  $ bad --hidden=yes nothere
  exit 2
  litscan: option '--hidden' doesn't allow an argument
  Try 'litscan --help'.
  $ bad -R nothere -f
  exit 2
  litscan: option requires an argument -- 'f'
  Try 'litscan --help'.
  $ bad -R nothere --form
  exit 2
  litscan: option '--format' requires an argument
  Try 'litscan --help'.

A baseline that cannot be read is a usage error too, found before anything is
scanned and before the output file is touched:

  $ echo kept > out.txt
  $ bad --baseline=old.json -o out.txt nothere
  exit 2
  litscan: old.json: No such file or directory
  Try 'litscan --help'.
  $ cat out.txt; ls -A | grep -c litscan
  kept
  0
  [1]

Bad values, compared exactly:

  $ for option in --format=JSON --format=CSV -fSARIF --format= --source-format=FREE \
  >     --color=yes --color= -j0 '-j -1' --jobs=+2 --jobs=1.5 --jobs=2x --jobs= \
  >     --skip= --skip=exec, --skip=exec,,subscript --skip=Exec --encoding=NO-SUCH-CODE; do
  >   bad $option nothere
  > done
  exit 2
  litscan: invalid format 'JSON' (use text, json, csv, sarif, github, gitlab or checkstyle)
  Try 'litscan --help'.
  exit 2
  litscan: invalid format 'CSV' (use text, json, csv, sarif, github, gitlab or checkstyle)
  Try 'litscan --help'.
  exit 2
  litscan: invalid format 'SARIF' (use text, json, csv, sarif, github, gitlab or checkstyle)
  Try 'litscan --help'.
  exit 2
  litscan: invalid format '' (use text, json, csv, sarif, github, gitlab or checkstyle)
  Try 'litscan --help'.
  exit 2
  litscan: invalid source format 'FREE' (use fixed or free)
  Try 'litscan --help'.
  exit 2
  litscan: invalid --color choice 'yes' (use auto, always or never)
  Try 'litscan --help'.
  exit 2
  litscan: invalid --color choice '' (use auto, always or never)
  Try 'litscan --help'.
  exit 2
  litscan: invalid number of jobs '0' (use a whole number of 1 or more)
  Try 'litscan --help'.
  exit 2
  litscan: invalid number of jobs '-1' (use a whole number of 1 or more)
  Try 'litscan --help'.
  exit 2
  litscan: invalid number of jobs '+2' (use a whole number of 1 or more)
  Try 'litscan --help'.
  exit 2
  litscan: invalid number of jobs '1.5' (use a whole number of 1 or more)
  Try 'litscan --help'.
  exit 2
  litscan: invalid number of jobs '2x' (use a whole number of 1 or more)
  Try 'litscan --help'.
  exit 2
  litscan: invalid number of jobs '' (use a whole number of 1 or more)
  Try 'litscan --help'.
  exit 2
  litscan: invalid --skip list '' (each item must be subscript or exec)
  Try 'litscan --help'.
  exit 2
  litscan: invalid --skip list 'exec,' (each item must be subscript or exec)
  Try 'litscan --help'.
  exit 2
  litscan: invalid --skip list 'exec,,subscript' (each item must be subscript or exec)
  Try 'litscan --help'.
  exit 2
  litscan: invalid --skip list 'Exec' (each item must be subscript or exec)
  Try 'litscan --help'.
  exit 2
  litscan: invalid encoding 'NO-SUCH-CODE' (iconv cannot decode it)
  Try 'litscan --help'.

The first error ends the run: paths before it are not scanned, options after it
are not read.

  $ bad -R nothere --jobs=0
  exit 2
  litscan: invalid number of jobs '0' (use a whole number of 1 or more)
  Try 'litscan --help'.
  $ bad -R --color=bad --format=bad --bogus nothere
  exit 2
  litscan: invalid --color choice 'bad' (use auto, always or never)
  Try 'litscan --help'.

The message names the program litscan whatever it was started as.

  $ ln -s "$LITSCAN" other-name
  $ ./other-name -x 2>&1; echo "exit $?"
  litscan: invalid option -- 'x'
  Try 'litscan --help'.
  exit 2

Options and paths mix, long options take "=" or the next word and unique
prefixes, short options group and take their value attached or apart.

  $ "$LITSCAN" -R a.cbl --format json
  {"type":"finding","path":"a.cbl","root_path":"a.cbl","line":2,"column":20,"end_line":2,"end_column":20,"kind":"number","context":"statement","value":"1","text":"           DISPLAY 1.","fingerprint":"[0-9a-f]{16}"} (re)
  {"type":"summary","files":1,"findings":1,"lines":1,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":null}
  [1]
  $ "$LITSCAN" -R a.cbl --format json > json.out
  [1]
  $ for arguments in '-Rfjson a.cbl' '-Rf json a.cbl' '--form=json a.cbl' '--for json a.cbl' \
  >     '-j2 -R a.cbl --format=json' '-Rj2 -fjson a.cbl' '--format=text a.cbl --format=json'; do
  >   "$LITSCAN" $arguments | cmp - json.out && echo "$arguments: the same"
  > done
  -Rfjson a.cbl: the same
  -Rf json a.cbl: the same
  --form=json a.cbl: the same
  --for json a.cbl: the same
  -j2 -R a.cbl --format=json: the same
  -Rj2 -fjson a.cbl: the same
  --format=text a.cbl --format=json: the same

POSIXLY_CORRECT changes none of this.

  $ POSIXLY_CORRECT=1 "$LITSCAN" -R a.cbl --format json | cmp - json.out && echo same
  same
  $ POSIXLY_CORRECT=1 bad -R a.cbl -x
  exit 2
  litscan: invalid option -- 'x'
  Try 'litscan --help'.

"--" ends the options, and "-" is a path like any other: the run never reads
standard input.

  $ cp a.cbl ./-x.cbl && cp a.cbl ./-
  $ echo '           DISPLAY 9.' | "$LITSCAN" -R -- -x.cbl -
  -x.cbl:2:20: number 1
  -:2:20: number 1
  [1]
  $ "$LITSCAN" -- -x.cbl
  -x.cbl:2:20: number 1
  [1]

An option after the path makes a review run too, as with most linters; no
classic report is made. A first argument "/?" stays classic whatever follows.
The trial's own command lines, a file and a directory before their options:

  $ mkdir -p app/cbl && cp a.cbl app/cbl/X.cbl
  $ "$LITSCAN" app/cbl/X.cbl --format=sarif -o s.sarif; echo "exit $?"
  exit 1
  $ grep -c '"ruleId":"LIT002"' s.sarif; ls app/cbl
  1
  X.cbl
  $ "$LITSCAN" app -f json
  {"type":"finding","path":"app/cbl/X.cbl","root_path":"app/cbl/X.cbl","line":2,"column":20,"end_line":2,"end_column":20,"kind":"number","context":"statement","value":"1","text":"           DISPLAY 1.","fingerprint":"[0-9a-f]{16}"} (re)
  {"type":"summary","files":1,"findings":1,"lines":1,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":null}
  [1]
  $ POSIXLY_CORRECT=1 "$LITSCAN" app/cbl/X.cbl --format=sarif -o s2.sarif
  [1]
  $ cmp s.sarif s2.sarif && echo same
  same

  $ "$LITSCAN" a.cbl --format=json > review.out; echo "exit $?"
  exit 1
  $ tail -1 review.out
  {"type":"summary","files":1,"findings":1,"lines":1,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":null}
  $ ls *.QRX
  ls: cannot access '*.QRX': No such file or directory
  [2]
  $ "$LITSCAN" '/?' -R | tail -1
                     .2  C:\\SRC\\*.*     ==>   C:\\SRC\\yymmdd.QRX\r (esc)
