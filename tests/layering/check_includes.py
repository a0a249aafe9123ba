#!/usr/bin/env python3
"""Checks every #include of src/ against the table of folders the build states.

    check_includes.py TABLE SRC

TABLE has one line per folder, "FOLDER: USES...", as cmake/layers.cmake writes it; a
USES word "no-io" is no folder but says that the folder does no I/O. A file may
include the headers of its own folder, of the folders its folder USES, and of those
these may include in turn. A folder marked no-io may include none of the system
headers that read, write or open anything. Each fault is printed as
"FILE:LINE: MESSAGE"; the status is 1 when there is one, else 0.
"""

import os
import re
import sys

NO_IO = "no-io"
# The system headers of I/O: files, descriptors, directories, terminals, processes.
IO_HEADERS = {
    "cstdio", "stdio.h", "fstream", "iostream", "istream", "ostream", "filesystem",
    "unistd.h", "fcntl.h", "dirent.h", "iconv.h", "poll.h", "spawn.h", "termios.h",
}
IO_HEADER_PREFIXES = ("sys/",)

LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>")


def read_table(path):
    """The folders of the table, each with the set of folders it USES and its no-io mark."""
    uses, no_io = {}, set()
    with open(path, encoding="utf-8") as table:
        for line in table:
            if not line.strip():
                continue
            folder, _, words = line.partition(":")
            folder = folder.strip()
            names = words.split()
            if NO_IO in names:
                no_io.add(folder)
            uses[folder] = {name for name in names if name != NO_IO}
    return uses, no_io


def allowed_folders(uses):
    """For each folder, itself and every folder it reaches through USES."""
    allowed = {}
    for folder in uses:
        reached, todo = {folder}, list(uses[folder])
        while todo:
            used = todo.pop()
            if used not in reached:
                reached.add(used)
                todo.extend(uses.get(used, ()))
        allowed[folder] = reached
    return allowed


def folder_of(path, folders):
    """The deepest folder of the table that holds path ("review/lex/a.h" is in
    "review/lex", not in "review"); a path without a folder is in "."; None when no
    folder of the table holds it."""
    directory = os.path.dirname(path)
    if directory == "":
        return "." if "." in folders else None
    while directory != "":
        if directory in folders:
            return directory
        directory = os.path.dirname(directory)
    return None


def is_io_header(name):
    return name in IO_HEADERS or name.startswith(IO_HEADER_PREFIXES)


def check_file(src, relative, uses, allowed, no_io):
    """The faults of one source file, as "FILE:LINE: MESSAGE" lines."""
    own = folder_of(relative, uses)
    if own is None:
        return [f"{relative}:1: the folder of this file is not in the table"]
    faults = []
    with open(os.path.join(src, relative), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            local = LOCAL_INCLUDE.match(line)
            if local:
                target = folder_of(local.group(1), uses)
                if target is None:
                    faults.append(f"{relative}:{number}: \"{local.group(1)}\" is in no folder of the table")
                elif target not in allowed[own]:
                    faults.append(f"{relative}:{number}: {own} may not include {target} (\"{local.group(1)}\")")
                continue
            system = SYSTEM_INCLUDE.match(line)
            if system and own in no_io and is_io_header(system.group(1)):
                faults.append(f"{relative}:{number}: {own} does no I/O and may not include <{system.group(1)}>")
    return faults


def source_files(src):
    for directory, _, names in os.walk(src):
        for name in sorted(names):
            if name.endswith((".h", ".cpp", ".h.in")):
                yield os.path.relpath(os.path.join(directory, name), src)


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    table, src = argv[1], argv[2]
    uses, no_io = read_table(table)
    allowed = allowed_folders(uses)
    faults = []
    for relative in sorted(source_files(src)):
        faults.extend(check_file(src, relative, uses, allowed, no_io))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
