"""Reads the json, csv and sarif outputs of one run and checks that they agree
finding by finding: paths, positions, kind, context, value, text and fingerprint.
sarif has no shown path: its URI is compared with the root path. sarif also holds
the suppressed findings, which the others leave out: they are set aside, and their
number must be the json summary's "suppressed".

    compare_formats.py JSON CSV SARIF

Prints how many findings agree, or the first difference, and exits 1 on one.
"""
import csv
import io
import json
import sys

from check_sarif import decoded_path, load

FIELDS = ["path", "root_path", "line", "column", "end_line", "end_column", "kind", "context", "value",
          "text", "fingerprint"]
KINDS = {"LIT001": "string", "LIT002": "number"}


def json_objects(path):
    with open(path, "rb") as f:
        return [json.loads(line.decode("utf-8")) for line in f.read().split(b"\n") if line]


def from_json(path):
    return [[o[k] for k in FIELDS] for o in json_objects(path) if o["type"] == "finding"]


def from_csv(path):
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf"):
        raise ValueError("csv begins with a byte order mark")
    rows = list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))
    if rows[0] != FIELDS:
        raise ValueError("csv header is " + repr(rows[0]))
    numbers = range(2, 6)
    return [[int(v) if i in numbers else v for i, v in enumerate(row)] for row in rows[1:]]


def from_sarif(path):
    """The findings of the results, and the number of suppressed results."""
    findings = []
    suppressed = 0
    for result in load(path)["runs"][0]["results"]:
        if result.get("suppressions"):
            suppressed += 1
            continue
        where = result["locations"][0]["physicalLocation"]
        region, context = where["region"], where["contextRegion"]
        lines = context["snippet"]["text"].split("\n")
        if len(lines) != context["endLine"] - context["startLine"] + 1:
            raise ValueError("context snippet does not span its lines")
        findings.append([
            decoded_path(where["artifactLocation"]), region["startLine"], region["startColumn"],
            region["endLine"], region["endColumn"] - 1, KINDS[result["ruleId"]],
            result["properties"]["context"], result["properties"]["value"], lines[0],
            result["partialFingerprints"]["literal/v2"]])
    return findings, suppressed


def main(json_path, csv_path, sarif_path):
    sarif, suppressed = from_sarif(sarif_path)
    sets = {"json": from_json(json_path), "csv": from_csv(csv_path), "sarif": sarif}
    summary = json_objects(json_path)[-1]
    if summary["suppressed"] != suppressed:
        print(f"sarif has {suppressed} suppressed results, json's summary {summary['suppressed']}")
        return 1
    for name in ("csv", "sarif"):
        if len(sets[name]) != len(sets["json"]):
            print(f"{name} has {len(sets[name])} findings, json {len(sets['json'])}")
            return 1
        for a, b in zip(sets["json"], sets[name]):
            a = a if name == "csv" else a[1:]
            if a != b:
                print(f"{name} differs from json:\n  {b!r}\n  {a!r}")
                return 1
    print(f"{len(sets['json'])} findings agree, and {suppressed} suppressed in sarif alone")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
