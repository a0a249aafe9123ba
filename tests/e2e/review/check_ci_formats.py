"""Reads the json output of a run and its github, gitlab and checkstyle outputs, and
checks that each of them is well formed and tells the same findings, in order.

    check_ci_formats.py JSON GITHUB GITLAB CHECKSTYLE

github lines are read back as GitHub's toolkit escapes them: in the data, "%", CR
and LF percent-encoded; in a property value, also ":" and ",". Nothing else may be
encoded, and nothing that must be may stand raw. The gitlab report must be one JSON
array whose objects hold the fields Code Quality requires, with unique
fingerprints; the checkstyle report must parse as XML.

Prints how many findings agree, or the first difference, and exits 1 on one.
"""
import json
import re
import sys
import xml.etree.ElementTree as ElementTree

RULES = {"string": "LIT001", "number": "LIT002"}


def read_json(path):
    with open(path, "rb") as f:
        objects = [json.loads(line) for line in f.read().split(b"\n") if line]
    findings = [o for o in objects if o["type"] == "finding"]
    errors = [o for o in objects if o["type"] == "diagnostic"
              and o["code"] in ("not-found", "unreadable")]
    return findings, errors


def located(o):
    return o.get("root_path", o["path"])


def message(o):
    text = o["kind"] + " " + o["value"]
    return text if o["context"] == "statement" else text + " (" + o["context"] + ")"


def escape(text, prop):
    text = text.replace("%", "%25").replace("\r", "%0D").replace("\n", "%0A")
    return text.replace(":", "%3A").replace(",", "%2C") if prop else text


def unescape(text, prop):
    codes = {"%25": "%", "%0D": "\r", "%0A": "\n"}
    if prop:
        codes.update({"%3A": ":", "%2C": ","})
    return re.sub("%25|%0D|%0A|%3A|%2C", lambda m: codes.get(m.group(0), m.group(0)), text)


def read_command(line):
    match = re.fullmatch(r"::(warning|error|notice) ([^:]*)::(.*)", line, re.S)
    if not match:
        raise ValueError("not a workflow command: " + repr(line))
    kind, props, data = match.groups()
    values = {}
    for item in props.split(","):
        name, _, value = item.partition("=")
        if escape(unescape(value, True), True) != value:
            raise ValueError("property not escaped as the toolkit does: " + repr(value))
        values[name] = unescape(value, True)
    if escape(unescape(data, False), False) != data:
        raise ValueError("data not escaped as the toolkit does: " + repr(data))
    return kind, values, unescape(data, False)


def check_github(path, findings, errors):
    with open(path, "rb") as f:
        lines = f.read().decode("utf-8").split("\n")
    if lines.pop() != "":
        raise ValueError("github output does not end with LF")
    commands = [read_command(line) for line in lines]
    warnings = [c for c in commands if c[0] == "warning"]
    for (_, props, data), o in zip(warnings, findings, strict=True):
        want = {"file": located(o), "line": str(o["line"]), "endLine": str(o["end_line"]),
                "title": "litscan " + RULES[o["kind"]]}
        if o["line"] == o["end_line"]:
            want.update(col=str(o["column"]), endColumn=str(o["end_column"] + 1))
        if props != want or data != message(o):
            raise ValueError("github differs: %r %r, want %r %r" % (props, data, want, message(o)))
    failed = [(c[1]["file"], c[2]) for c in commands if c[0] == "error" and "file" in c[1]]
    if failed != [(located(e), e["message"]) for e in errors]:
        raise ValueError("github errors differ: %r" % failed)


GITLAB_KEYS = ["description", "check_name", "fingerprint", "severity", "location"]


def check_gitlab(path, findings):
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf"):
        raise ValueError("gitlab report begins with a byte order mark")
    issues = json.loads(data.decode("utf-8"))
    if not isinstance(issues, list):
        raise ValueError("gitlab report is no array")
    for issue, o in zip(issues, findings, strict=True):
        location = issue["location"]
        if list(issue) != GITLAB_KEYS or list(location) != ["path", "lines"]:
            raise ValueError("gitlab keys: %r" % issue)
        if issue["severity"] not in ("info", "minor", "major", "critical", "blocker"):
            raise ValueError("gitlab severity: %r" % issue)
        if location["path"].startswith("./") or type(location["lines"]["begin"]) is not int:
            raise ValueError("gitlab location: %r" % issue)
        want = ["Hard-coded " + message(o), "litscan-" + o["kind"], o["fingerprint"],
                located(o), o["line"], o["end_line"]]
        got = [issue["description"], issue["check_name"], issue["fingerprint"],
               location["path"], location["lines"]["begin"], location["lines"]["end"]]
        if got != want:
            raise ValueError("gitlab differs: %r, want %r" % (got, want))
    fingerprints = [issue["fingerprint"] for issue in issues]
    if len(set(fingerprints)) != len(fingerprints):
        raise ValueError("gitlab fingerprints are not unique")


def xml_allowed(text):
    """The text as XML 1.0 can carry it: the characters it does not allow as U+FFFD."""
    return re.sub("[\x00-\x08\x0b\x0c\x0e-\x1f\ufffe\uffff]", "\ufffd", text)


def check_checkstyle(path, findings, errors):
    root = ElementTree.parse(path).getroot()
    if root.tag != "checkstyle" or root.get("version") != "4.3":
        raise ValueError("checkstyle root: %r" % root.attrib)
    got, failed = [], []
    for element in root:
        for error in element:
            row = (element.get("name"), error.get("message"), error.get("source"))
            if error.get("severity") == "error":
                failed.append(row)
            else:
                got.append(row + (error.get("line"), error.get("column")))
    want = [(xml_allowed(located(o)), xml_allowed("Hard-coded " + message(o)),
             "litscan." + RULES[o["kind"]], str(o["line"]), str(o["column"])) for o in findings]
    if got != want:
        raise ValueError("checkstyle differs: %r, want %r" % (got, want))
    if failed != [(xml_allowed(located(e)), e["message"], "litscan." + e["code"])
                  for e in errors]:
        raise ValueError("checkstyle errors differ: %r" % failed)


def main(json_path, github_path, gitlab_path, checkstyle_path):
    findings, errors = read_json(json_path)
    try:
        check_github(github_path, findings, errors)
        check_gitlab(gitlab_path, findings)
        check_checkstyle(checkstyle_path, findings, errors)
    except (ValueError, KeyError, ElementTree.ParseError) as problem:
        print(problem)
        return 1
    print("%d findings and %d errors agree" % (len(findings), len(errors)))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
