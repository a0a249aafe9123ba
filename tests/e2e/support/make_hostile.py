#!/usr/bin/env python3
"""Writes the hostile source files of the fault tests and the reliability report.

  make_hostile.py long-line FILE BLANK_RECORDS   header line, then one line without a
                                                 line end: BLANK_RECORDS x 80 spaces and
                                                 an 80-byte DISPLAY "END". record
  make_hostile.py random FILE BYTES              header line, then seeded random bytes
                                                 without 0x1A (which would end the data)
  make_hostile.py nuls FILE BYTES                NUL bytes only
  make_hostile.py control-z FILE BYTES           0x1A bytes only
  make_hostile.py many-lines FILE LINES          header line, then code lines; literal
                                                 lines at 99,999, 100,000, 100,001 and
                                                 the last
  make_hostile.py many-files FOLDER COUNT        COUNT small programs H00000.CBL ...
"""
import os
import random
import sys

HEADER = b"000100 PROCEDURE DIVISION.\n"


def unit(text):
    return text.ljust(80).encode()


def long_line(path, blank_records):
    with open(path, "wb") as out:
        out.write(HEADER)
        chunk = b" " * (80 * 4096)
        left = blank_records
        while left > 0:
            n = min(left, 4096)
            out.write(chunk[:80 * n])
            left -= n
        out.write(unit('000000     DISPLAY "END".'))


def random_bytes(path, size):
    generator = random.Random(6)
    with open(path, "wb") as out:
        out.write(HEADER)
        data = generator.randbytes(size)
        out.write(data.replace(b"\x1a", b"\x1b"))


def repeated(path, size, byte):
    with open(path, "wb") as out:
        out.write(byte * size)


def many_lines(path, lines):
    literal = {99999, 100000, 100001, lines}
    with open(path, "wb") as out:
        out.write(HEADER)
        for number in range(2, lines + 1):
            if number in literal:
                out.write(b'%06d     DISPLAY "LINE %d".\n' % (number % 1000000, number))
            else:
                out.write(b"%06d     MOVE A TO B.\n" % (number % 1000000))


def many_files(folder, count):
    os.makedirs(folder, exist_ok=True)
    for n in range(count):
        with open(os.path.join(folder, "H%05d.CBL" % n), "wb") as out:
            out.write(HEADER + b'000200     DISPLAY "FILE %d".\n' % n)


def main(kind, target, amount):
    amount = int(amount)
    {"long-line": long_line, "random": random_bytes, "many-lines": many_lines,
     "many-files": many_files,
     "nuls": lambda p, n: repeated(p, n, b"\0"),
     "control-z": lambda p, n: repeated(p, n, b"\x1a")}[kind](target, amount)


if __name__ == "__main__":
    main(*sys.argv[1:])
