File names with quotes, commas, a newline, a CR, "%", "#", "?", spaces, a TAB and
bytes that are not UTF-8 come out right in every format: the json string is
valid, the csv parses back with Python's csv module, and the sarif URI decodes
back to the path as shown. All three give the same paths, and so the same
findings.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir 'dir, "quoted"'
  $ for name in 'a "b".cbl' 'comma,name.cbl' "$(printf 'new\nline.cbl')" "$(printf 'cr\rname.cbl')" \
  >     '100%.cbl' '#hash?.cbl' 'two  spaces.cbl' "$(printf 'tab\tname.cbl')" \
  >     "$(printf 'caf\351.cbl')" 'dir, "quoted"/in side.cbl' '%41.cbl'; do
  >   program "$name" 1
  > done
  $ for format in json csv sarif; do "$LITSCAN" -R --format=$format > out.$format; echo "$format: exit $?"; done
  json: exit 1
  csv: exit 1
  sarif: exit 1
  $ cd "$TESTDIR/.." && python3 compare_formats.py "$OLDPWD"/out.json "$OLDPWD"/out.csv "$OLDPWD"/out.sarif; cd "$OLDPWD"
  11 findings agree, and 0 suppressed in sarif alone

The paths as the json gives them, and the URIs of the sarif log: "%41" stays a
name of three characters, encoded as %2541.

  $ python3 -c '
  > import json
  > for line in open("out.json", encoding="utf-8"):
  >     o = json.loads(line)
  >     if o["type"] == "finding": print(repr(o["path"]))'
  '#hash?.cbl'
  '%41.cbl'
  '100%.cbl'
  'a "b".cbl'
  'caf\xc3\xa9.cbl' (esc)
  'comma,name.cbl'
  'cr\rname.cbl'
  'dir, "quoted"/in side.cbl'
  'new\nline.cbl'
  'tab\tname.cbl'
  'two  spaces.cbl'
  $ python3 "$TESTDIR/../check_sarif.py" uris out.sarif | cut -d' ' -f1
  %23hash%3F.cbl
  %2541.cbl
  100%25.cbl
  a%20%22b%22.cbl
  caf%C3%A9.cbl
  comma%2Cname.cbl
  cr%0Dname.cbl
  dir%2C%20%22quoted%22/in%20side.cbl
  new%0Aline.cbl
  tab%09name.cbl
  two%20%20spaces.cbl
