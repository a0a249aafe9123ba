The worked examples in examples/ under the review run. EXPAY01 gives the numbers on
lines 13 and 15 and the string on line 16; its VALUE clauses stand before the
procedure part and line 12 is a comment. EXSTOCK gives the apostrophe literal on
line 14 (which the classic run misses by default), the subscript on line 16 and
the number on line 17; PERFORM 100-CLEAR and the paragraph 100-CLEAR are procedure
names (which the classic run reports), and ZERO is a figurative constant.

  $ work=$PWD && cd "$SOURCE_ROOT"
  $ "$LITSCAN" -R examples; echo "exit $?"
  examples/EXPAY01.CBL:13:17: number 40
  examples/EXPAY01.CBL:15:23: number 999.99
  examples/EXPAY01.CBL:16:24: string "PAY ABOVE LIMIT"
  examples/EXSTOCK.CBL:14:21: string 'NONE'
  examples/EXSTOCK.CBL:16:25: number 1 (subscript)
  examples/EXSTOCK.CBL:17:22: number 5
  exit 1

In json, with the fingerprints pinned: stored baselines depend on them.

  $ "$LITSCAN" -R --format=json --stats examples > "$work/examples.json"; echo "exit $?"
  litscan: 2 files, 6 findings in 6 lines, 0 in the baseline, 0 suppressed, 0 without a procedure division, 0 errors
  exit 1
  $ cat "$work/examples.json"
  {"type":"finding","path":"examples/EXPAY01.CBL","root_path":"examples/EXPAY01.CBL","line":13,"column":17,"end_line":13,"end_column":18,"kind":"number","context":"statement","value":"40","text":"001300     MOVE 40 TO W-HOURS.                                          EXPAY01","fingerprint":"9bcc802c0e5df562"}
  {"type":"finding","path":"examples/EXPAY01.CBL","root_path":"examples/EXPAY01.CBL","line":15,"column":23,"end_line":15,"end_column":28,"kind":"number","context":"statement","value":"999.99","text":"001500     IF W-PAY > 999.99                                            EXPAY01","fingerprint":"37ec4187b95fcad1"}
  {"type":"finding","path":"examples/EXPAY01.CBL","root_path":"examples/EXPAY01.CBL","line":16,"column":24,"end_line":16,"end_column":40,"kind":"string","context":"statement","value":"\"PAY ABOVE LIMIT\"","text":"001600         DISPLAY \"PAY ABOVE LIMIT\"                                EXPAY01","fingerprint":"09f80ea1dde462d7"}
  {"type":"finding","path":"examples/EXSTOCK.CBL","root_path":"examples/EXSTOCK.CBL","line":14,"column":21,"end_line":14,"end_column":26,"kind":"string","context":"statement","value":"'NONE'","text":"001400         MOVE 'NONE' TO L-CODE","fingerprint":"212176d4df51f6a6"}
  {"type":"finding","path":"examples/EXSTOCK.CBL","root_path":"examples/EXSTOCK.CBL","line":16,"column":25,"end_line":16,"end_column":25,"kind":"number","context":"subscript","value":"1","text":"001600     MOVE W-ITEM (1) TO W-IX.","fingerprint":"0abbba9583cbf066"}
  {"type":"finding","path":"examples/EXSTOCK.CBL","root_path":"examples/EXSTOCK.CBL","line":17,"column":22,"end_line":17,"end_column":22,"kind":"number","context":"statement","value":"5","text":"001700     ADD W-IX, 5 TO W-IX.","fingerprint":"290d27226fa7167b"}
  {"type":"summary","files":2,"findings":6,"lines":6,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":null}

Each fingerprint, worked out again from its finding: FNV-1a 64 over the root path, the
kind, the context, the value, the masked text (the text area, columns 8-72, with each
literal found on the line replaced by one byte 0x1A, its blanks run together and
trimmed), and the number of earlier literals alike, joined by 0x1F. These lines hold
one-line literals and no TAB, so reported columns are the text's characters.

  $ python3 - "$work/examples.json" <<'PY'
  > import json, sys
  > findings = [o for o in map(json.loads, open(sys.argv[1])) if o["type"] == "finding"]
  > seen = {}
  > for o in findings:
  >     text = list(o["text"])
  >     for other in findings:
  >         if other["path"] == o["path"] and other["line"] == o["line"]:
  >             first, last = other["column"] - 1, other["end_column"]
  >             text[first:last] = ["\x1a"] + [""] * (last - first - 1)
  >     masked = " ".join("".join(text[7:72]).split())
  >     key = (o["root_path"], o["kind"], o["context"], o["value"], masked)
  >     index = seen.get(key, 0)
  >     seen[key] = index + 1
  >     h = 0xCBF29CE484222325
  >     for byte in "\x1f".join(key + (str(index),)).encode():
  >         h = ((h ^ byte) * 0x100000001B3) % (1 << 64)
  >     print(o["line"], o["fingerprint"] == "%016x" % h)
  > PY
  13 True
  15 True
  16 True
  14 True
  16 True
  17 True

The root path goes into it, not the path as given: the same files named as
./examples keep their root paths and fingerprints; only the shown path differs.

  $ "$LITSCAN" -R --format=json ./examples > "$work/dot.json"
  [1]
  $ cd "$work"
  $ grep -o '"path":"[^"]*"' dot.json | uniq
  "path":"./examples/EXPAY01.CBL"
  "path":"./examples/EXSTOCK.CBL"
  $ cut -d, -f3- examples.json | cmp - <(cut -d, -f3- dot.json) && echo "same root paths, positions and fingerprints"
  same root paths, positions and fingerprints
