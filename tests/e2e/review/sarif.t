The sarif format: one SARIF 2.1.0 log with one run. The tool and its two rules
come first, then one result a line, then the invocation with the run's outcome
and its diagnostics as notifications. A program with a number, a subscript and a
literal continued onto the next line:

  $ printf '%s\n' '       PROCEDURE DIVISION.' '           MOVE 12 TO W(3).' \
  >   '           DISPLAY "AB' '      -    "CD" 7.' > P.cbl
  $ "$LITSCAN" -R --format=sarif P.cbl > log.sarif; echo "exit $?"
  exit 1

The log's start: the schema, the version, the tool with the version that
--version prints, the rules with their help texts and default level, and the
column kind. No base URIs are resolved in the log itself.

  $ python3 - log.sarif "$("$LITSCAN" --version)" <<'PY'
  > import json, sys
  > log = json.load(open(sys.argv[1]))
  > print(log["$schema"], log["version"], len(log["runs"]))
  > run = log["runs"][0]
  > driver = run["tool"]["driver"]
  > print(driver["name"], "litscan " + driver["version"] == sys.argv[2],
  >       driver["semanticVersion"] == driver["version"])
  > for index, rule in enumerate(driver["rules"]):
  >     print(index, rule["id"], rule["name"], rule["defaultConfiguration"]["level"],
  >           all(rule[k]["text"] for k in ("shortDescription", "fullDescription", "help")),
  >           bool(rule["help"]["markdown"]))
  > print(run["columnKind"], "originalUriBaseIds" in run, sorted(run))
  > PY
  https://json.schemastore.org/sarif-2.1.0.json 2.1.0 1
  litscan True True
  0 LIT001 HardCodedString warning True True
  1 LIT002 HardCodedNumber warning True True
  unicodeCodePoints False ['columnKind', 'invocations', 'results', 'tool']

Each result: its rule, no level of its own, the message, one physical location
whose region ends at the column after the last character and whose snippet is the
literal as written on its first line, a context region of the literal's whole
lines, the fingerprint and the properties. Then the invocation: this run was
successful and told nothing.

  $ tail -n +2 log.sarif
  {"ruleId":"LIT002","ruleIndex":1,"message":{"text":"Hard-coded number 12"},"locations":[{"physicalLocation":{"artifactLocation":{"uri":"P.cbl","uriBaseId":"SRCROOT"},"region":{"startLine":2,"startColumn":17,"endLine":2,"endColumn":19,"snippet":{"text":"12"}},"contextRegion":{"startLine":2,"endLine":2,"snippet":{"text":"           MOVE 12 TO W(3)."}}}}],"partialFingerprints":{"literal/v2":"5f773ff9907c9de6"},"properties":{"context":"statement","value":"12"}},
  {"ruleId":"LIT002","ruleIndex":1,"message":{"text":"Hard-coded number 3"},"locations":[{"physicalLocation":{"artifactLocation":{"uri":"P.cbl","uriBaseId":"SRCROOT"},"region":{"startLine":2,"startColumn":25,"endLine":2,"endColumn":26,"snippet":{"text":"3"}},"contextRegion":{"startLine":2,"endLine":2,"snippet":{"text":"           MOVE 12 TO W(3)."}}}}],"partialFingerprints":{"literal/v2":"8fc8d5a36e7696c6"},"properties":{"context":"subscript","value":"3"}},
  {"ruleId":"LIT001","ruleIndex":0,"message":{"text":"Hard-coded string \"AB                                                  CD\""},"locations":[{"physicalLocation":{"artifactLocation":{"uri":"P.cbl","uriBaseId":"SRCROOT"},"region":{"startLine":3,"startColumn":20,"endLine":4,"endColumn":16,"snippet":{"text":"\"AB"}},"contextRegion":{"startLine":3,"endLine":4,"snippet":{"text":"           DISPLAY \"AB\n      -    \"CD\" 7."}}}}],"partialFingerprints":{"literal/v2":"b1be83b9ba155aad"},"properties":{"context":"statement","value":"\"AB                                                  CD\""}},
  {"ruleId":"LIT002","ruleIndex":1,"message":{"text":"Hard-coded number 7"},"locations":[{"physicalLocation":{"artifactLocation":{"uri":"P.cbl","uriBaseId":"SRCROOT"},"region":{"startLine":4,"startColumn":17,"endLine":4,"endColumn":18,"snippet":{"text":"7"}},"contextRegion":{"startLine":4,"endLine":4,"snippet":{"text":"      -    \"CD\" 7."}}}}],"partialFingerprints":{"literal/v2":"7ce83826f7eba4ee"},"properties":{"context":"statement","value":"7"}}
  ],"invocations":[{"executionSuccessful":true,"toolExecutionNotifications":[
  ]}]}]}

The positions and fingerprints are those of the json format.

  $ "$LITSCAN" -R --format=json P.cbl | python3 -c '
  > import json, sys
  > for line in sys.stdin:
  >     o = json.loads(line)
  >     if o["type"] == "finding":
  >         print(o["line"], o["column"], o["end_line"], o["end_column"], o["fingerprint"])'
  2 17 2 18 5f773ff9907c9de6
  2 25 2 25 8fc8d5a36e7696c6
  3 20 4 15 b1be83b9ba155aad
  4 17 4 17 7ce83826f7eba4ee

The log validates against the SARIF 2.1.0 schema.

  $ python3 "$TESTDIR/check_sarif.py" schema log.sarif
  valid

Diagnostics become notifications in their order, the path in their location: an
error is a notification of level error and makes the execution unsuccessful (exit
status 2); the others are notes. A named path that loops is unreadable, one that
does not exist is not found.

  $ printf '       01  W-A  PIC X.\n' > COPY1.cpy
  $ { printf '      *'; head -c 1048600 /dev/zero | tr '\0' 'x'; printf '\n'; } > LONG.cbl
  $ ln -s loop.cbl loop.cbl
  $ "$LITSCAN" -R --format=sarif COPY1.cpy LONG.cbl loop.cbl nothere > diagnostics.sarif
  litscan: loop.cbl: Too many levels of symbolic links
  litscan: nothere: No such file or directory
  [2]
  $ tail -n +2 diagnostics.sarif
  ],"invocations":[{"executionSuccessful":false,"toolExecutionNotifications":[
  {"locations":[{"physicalLocation":{"artifactLocation":{"uri":"COPY1.cpy","uriBaseId":"SRCROOT"}}}],"descriptor":{"id":"no-procedure-division"},"level":"note","message":{"text":"no procedure division"}},
  {"locations":[{"physicalLocation":{"artifactLocation":{"uri":"LONG.cbl","uriBaseId":"SRCROOT"}}}],"descriptor":{"id":"line-too-long"},"level":"note","message":{"text":"a line is longer than 1048576 bytes; it was read up to that length"}},
  {"locations":[{"physicalLocation":{"artifactLocation":{"uri":"LONG.cbl","uriBaseId":"SRCROOT"}}}],"descriptor":{"id":"no-procedure-division"},"level":"note","message":{"text":"no procedure division"}},
  {"locations":[{"physicalLocation":{"artifactLocation":{"uri":"loop.cbl","uriBaseId":"SRCROOT"}}}],"descriptor":{"id":"unreadable"},"level":"error","message":{"text":"Too many levels of symbolic links"}},
  {"locations":[{"physicalLocation":{"artifactLocation":{"uri":"nothere","uriBaseId":"SRCROOT"}}}],"descriptor":{"id":"not-found"},"level":"error","message":{"text":"No such file or directory"}}
  ]}]}]}
  $ python3 "$TESTDIR/check_sarif.py" schema diagnostics.sarif
  valid

With nothing to scan, the results are an empty array, and the one notification,
without a location, says so; the run failed, unless --allow-empty makes it a
warning.

  $ mkdir empty && "$LITSCAN" -R --format=sarif empty 2>/dev/null | tail -n +2
  ],"invocations":[{"executionSuccessful":false,"toolExecutionNotifications":[
  {"descriptor":{"id":"no-files"},"level":"error","message":{"text":"no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')"}}
  ]}]}]}
  $ "$LITSCAN" -R --format=sarif --allow-empty empty 2>/dev/null > empty.sarif
  $ tail -n +2 empty.sarif
  ],"invocations":[{"executionSuccessful":true,"toolExecutionNotifications":[
  {"descriptor":{"id":"no-files"},"level":"warning","message":{"text":"no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')"}}
  ]}]}]}
  $ python3 "$TESTDIR/check_sarif.py" schema empty.sarif
  valid

URIs: each is the file's root path, a relative reference from SRCROOT, however
the path was spelt; every byte but letters, digits, "-._~" and "/" is
percent-encoded, so that the URI decodes back to the root path.

  $ mkdir -p 'sub dir' && cp P.cbl 'sub dir/a%b#c?.cbl'
  $ "$LITSCAN" -R --format=sarif 'sub dir' ./P.cbl "$PWD/P.cbl" > uris.sarif
  [1]
  $ python3 "$TESTDIR/check_sarif.py" uris uris.sarif | sort -u
  P.cbl -> 'P.cbl'
  sub%20dir/a%25b%23c%3F.cbl -> 'sub dir/a%b#c?.cbl'

No absolute path comes into the log, not even one that was given: nothing from the
working directory, the command line or the environment.

  $ grep -c "$PWD" log.sarif diagnostics.sarif uris.sarif
  log.sarif:0
  diagnostics.sarif:0
  uris.sarif:0
  [1]
