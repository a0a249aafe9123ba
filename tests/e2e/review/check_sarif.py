"""Checks of a sarif log that a transcript prints: whether it validates against the
SARIF 2.1.0 schema, and the paths its URIs decode to.

    check_sarif.py schema LOG    "valid" or the first schema error
    check_sarif.py uris LOG      each artifact URI and the path it decodes to
"""
import gzip
import json
import os
import re
import sys
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
# The OASIS schema of SARIF 2.1.0 as published, kept compressed.
SCHEMA = os.path.join(HERE, "schemas", "sarif-schema-2.1.0.json.gz")

# The bytes a URI may hold as they are; every other one is %XX.
URI_BYTES = set(b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/%")


def load(path):
    with open(path, "rb") as f:
        return json.loads(f.read().decode("utf-8"))


def schema(log_path):
    import jsonschema  # Debian's python3-jsonschema

    with gzip.open(SCHEMA, "rt", encoding="utf-8") as f:
        validator = jsonschema.Draft7Validator(json.load(f))
    errors = sorted(validator.iter_errors(load(log_path)), key=lambda e: list(e.absolute_path))
    if not errors:
        print("valid")
        return 0
    first = errors[0]
    print("invalid at", "/".join(map(str, first.absolute_path)) + ":", first.message)
    return 1


def artifact_locations(log):
    run = log["runs"][0]
    for result in run["results"]:
        yield result["locations"][0]["physicalLocation"]["artifactLocation"]
    for note in run["invocations"][0]["toolExecutionNotifications"]:
        yield note["locations"][0]["physicalLocation"]["artifactLocation"]


def decoded_path(location):
    """The root path a location stands for: a reference relative to SRCROOT."""
    uri = location["uri"]
    if uri.startswith("/") or ":" in uri:
        raise ValueError("not a relative reference: " + uri)
    if not set(uri.encode("ascii")) <= URI_BYTES or re.search(r"%(?![0-9A-F]{2})", uri):
        raise ValueError("not percent-encoded as it should be: " + uri)
    if location.get("uriBaseId") != "SRCROOT":
        raise ValueError("wrong base for " + uri)
    return urllib.parse.unquote(uri, errors="strict")


def uris(log_path):
    for location in artifact_locations(load(log_path)):
        print(location["uri"], "->", repr(decoded_path(location)))
    return 0


if __name__ == "__main__":
    sys.exit({"schema": schema, "uris": uris}[sys.argv[1]](sys.argv[2]))
