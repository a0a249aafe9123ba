#!/usr/bin/env python3
"""Reads a litscan report back as records, the way a reader of the report would.

  report_check.py whole REPORT            the report is whole records, each ending CR LF
                                          (a byte below 20h only behind its NUL)
  report_check.py cut REPORT FULL LIMIT   REPORT holds exactly the records of FULL that
                                          end within its first LIMIT bytes
  report_check.py count REPORT PREFIX     the number of records that begin with PREFIX

Prints one line saying what it found; exits 1 when the report is not whole."""
import sys


def record_ends(data):
    """Offsets just behind each record's CR LF; fails on a torn or malformed record."""
    ends, pos = [], 0
    while pos < len(data):
        byte = data[pos]
        if byte == 0:
            if pos + 1 >= len(data) or data[pos + 1] >= 0x20:
                raise ValueError(f"NUL at byte {pos} without a control byte behind it")
            pos += 2
        elif byte == 0x0D:
            if data[pos + 1:pos + 2] != b"\n":
                raise ValueError(f"CR at byte {pos} without its LF")
            pos += 2
            ends.append(pos)
        elif byte < 0x20:
            raise ValueError(f"byte {byte:#04x} at {pos} without its NUL")
        else:
            pos += 1
    if ends and ends[-1] != len(data) or (not ends and data):
        raise ValueError(f"torn last record: {len(data) - (ends[-1] if ends else 0)} bytes "
                         "after the last CR LF")
    return ends


def records(data):
    ends = record_ends(data)
    return [data[start:end - 2] for start, end in zip([0] + ends, ends)]


def main(argv):
    try:
        data = open(argv[2], "rb").read()
        if argv[1] == "whole":
            print(f"whole: {len(record_ends(data))} records")
        elif argv[1] == "cut":
            full, limit = open(argv[3], "rb").read(), int(argv[4])
            kept = [end for end in record_ends(full) if end <= limit]
            length = kept[-1] if kept else 0
            if data != full[:length]:
                raise ValueError(f"{len(data)} bytes, not the {length} bytes of the "
                                 f"{len(kept)} records that fit in {limit}")
            print(f"cut: the {len(kept)} records that end within {limit} bytes")
        elif argv[1] == "count":
            prefix = argv[3].encode()
            print(sum(1 for r in records(data) if r.startswith(prefix)))
        else:
            raise ValueError("unknown check " + argv[1])
    except (ValueError, IndexError, OSError) as problem:
        print(f"not whole: {problem}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
