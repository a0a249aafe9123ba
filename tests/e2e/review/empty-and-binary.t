A file of 0 bytes and binary files: each is scanned to its end without a crash,
gives no error, and every json line it gives is one valid JSON object.

  $ : > EMPTY.cbl
  $ "$LITSCAN" -R --format=json EMPTY.cbl; echo "exit $?"
  {"type":"diagnostic","path":"EMPTY.cbl","root_path":"EMPTY.cbl","code":"no-procedure-division","message":"no procedure division"}
  {"type":"summary","files":1,"findings":0,"lines":0,"baseline":0,"suppressed":0,"without_procedure_division":1,"errors":0,"config":null,"diff":null}
  exit 0
  $ "$LITSCAN" -R --format=json --whole-file EMPTY.cbl; echo "exit $?"
  {"type":"summary","files":1,"findings":0,"lines":0,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":null}
  exit 0

Binary files: random bytes (seeded, so that every run sees the same ones), behind
a procedure header and read whole-file in both formats; NUL bytes only; and bytes
that end the data at once (0x1A) before a literal.

  $ python3 - <<'PY'
  > import random
  > rng = random.Random(11)
  > header = b"       PROCEDURE DIVISION.\n"
  > with open("RANDOM.cbl", "wb") as f:
  >     f.write(header + bytes(rng.randrange(256) for _ in range(300000)))
  > with open("NULS.cbl", "wb") as f:
  >     f.write(header + bytes(100000))
  > with open("SUB.cbl", "wb") as f:
  >     f.write(header + b"\x1a           DISPLAY 1.\n")
  > PY
  $ valid_json() {
  >   python3 -c 'import json, sys
  > for line in sys.stdin.buffer:
  >     assert line.endswith(b"\n") and isinstance(json.loads(line), dict)
  > print("valid")'
  > }
  $ for options in '' --whole-file '--whole-file --source-format=free' '--encoding=UTF-8'; do
  >   "$LITSCAN" -R --format=json $options RANDOM.cbl NULS.cbl SUB.cbl 2> err > out
  >   status=$?; [ $status -le 1 ] && echo "status $status ok" || echo "exit $status"
  >   cat err; valid_json < out; tail -1 out | cut -d, -f2
  > done
  status [01] ok (re)
  valid
  "files":3
  status [01] ok (re)
  valid
  "files":3
  status [01] ok (re)
  valid
  "files":3
  status [01] ok (re)
  valid
  "files":3
  $ "$LITSCAN" -R --format=json NULS.cbl SUB.cbl | tail -1
  {"type":"summary","files":2,"findings":0,"lines":0,"baseline":0,"suppressed":0,"without_procedure_division":0,"errors":0,"config":null,"diff":null}
  $ "$LITSCAN" -R --whole-file RANDOM.cbl > out; "$LITSCAN" -R --whole-file RANDOM.cbl | cmp - out
