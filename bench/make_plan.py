#!/usr/bin/env python3
"""Makes the floor program's plan (see floor_plan.h) from one litscan run.

usage: make_plan.py STDOUT REPORT PLAN

STDOUT holds the run's standard output, REPORT is the report it wrote. litscan
writes each one-item console line with one writev of the item and CR LF, and the
open-failure line as four writes and one writev; the plan repeats exactly that.
"""
import os
import struct
import sys

BANNER_LINES = 3
OPEN_FAILURE = b" >>> Terget File("
# The open-failure line's items: the text, the 33-byte name, the text, the status.
OPEN_FAILURE_ITEMS = (17, 33, 15, 2)


def entry(kind, length=0):
    return (ord(kind) << 24) | length


def plan_entries(lines):
    """The plan entries for the console lines of one run (without their CR LF)."""
    entries = [entry("R", len(line)) for line in lines[:BANNER_LINES]]
    in_file = False
    for line in lines[BANNER_LINES:-2]:
        if line.startswith(OPEN_FAILURE):
            entries.append(entry("N"))
            entries += [entry("W", n) for n in OPEN_FAILURE_ITEMS]
            entries.append(entry("L", len(line) - sum(OPEN_FAILURE_ITEMS)))
            continue
        if not in_file:
            entries.append(entry("F"))
            in_file = True
        if line == b"":  # the separator after a scanned file, which closes it first
            entries += [entry("C"), entry("R", 0)]
            in_file = False
        else:
            entries.append(entry("R", len(line)))
    if in_file:
        sys.exit("make_plan: the output ends inside a file; is it a whole run?")
    trailer, output_line = lines[-2], lines[-1]
    if not output_line.startswith(b"OUTPUT FILE : "):
        sys.exit("make_plan: the output does not end with the report's name")
    entries += [entry("R", len(trailer)), entry("L", len(output_line))]
    return entries


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    stdout_path, report_path, plan_path = sys.argv[1:]
    with open(stdout_path, "rb") as f:
        lines = f.read().split(b"\r\n")
    if lines[-1] != b"" or len(lines) < BANNER_LINES + 3:
        sys.exit("make_plan: %s is not the output of a whole run" % stdout_path)
    entries = plan_entries(lines[:-1])
    report_bytes = os.path.getsize(report_path)
    records = sum(e & 0xFFFFFF for e in entries if e >> 24 == ord("R"))
    records += 2 * sum(1 for e in entries if e >> 24 == ord("R"))
    if records != report_bytes:
        sys.exit("make_plan: the echoed records make %d bytes, the report has %d"
                 % (records, report_bytes))
    with open(plan_path, "wb") as f:
        f.write(b"LSP1" + struct.pack("=IQ", len(entries), report_bytes))
        f.write(struct.pack("=%dI" % len(entries), *entries))


if __name__ == "__main__":
    main()
