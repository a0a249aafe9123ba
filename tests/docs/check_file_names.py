#!/usr/bin/env python3
"""Checks that every file and folder a developer guide names in backticks exists.

    check_file_names.py ROOT GUIDE...

A name counts when it is written in backticks and looks like a path of the tree: it
ends in "/" (a folder) or in one of the extensions below, and holds no placeholder
(a word in capitals, such as NAME or FOLDER). A name with a "/" must exist below ROOT
or below ROOT/src (the guides name sources from src/, as their #include lines do);
a bare name (no "/" but a last one) must be the name of some file, or folder, of
the tree. Each name that does not
exist is printed as "GUIDE:LINE: MESSAGE"; the status is 1 when there is one, else 0.
"""

import os
import re
import sys

EXTENSIONS = (".h", ".cpp", ".in", ".py", ".sh", ".t", ".md", ".cmake", ".dict", ".txt")
# Files that the build makes: they are named, but are in no clone.
MADE_BY_THE_BUILD = {"layers.txt"}
# The folders whose files a bare name may be.
SKIPPED_FOLDERS = {".git", "build"}
BACKTICKED = re.compile(r"`([^`\s]+)`")
PLACEHOLDER = re.compile(r"[A-Z]{3,}")


def looks_like_a_path(name):
    if name.startswith((".", "-")) or "<" in name or PLACEHOLDER.search(name):
        return False
    return name.endswith("/") or name.endswith(EXTENSIONS)


def names_of_the_tree(root):
    """The names of the tree's files, and of its folders with a "/" after them."""
    names = set()
    for _, folders, files in os.walk(root):
        folders[:] = [f for f in folders if f not in SKIPPED_FOLDERS]
        names.update(files)
        names.update(f + "/" for f in folders)
    return names


def exists(root, name):
    for base in (root, os.path.join(root, "src")):
        path = os.path.join(base, name)
        if os.path.isdir(path) if name.endswith("/") else os.path.isfile(path):
            return True
    return False


def check(root, guide):
    faults = []
    names = None
    with open(guide, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            for name in BACKTICKED.findall(line):
                if not looks_like_a_path(name) or name in MADE_BY_THE_BUILD:
                    continue
                if "/" in name.rstrip("/"):
                    found = exists(root, name)
                else:
                    if names is None:
                        names = names_of_the_tree(root)
                    found = name in names or exists(root, name)
                if not found:
                    faults.append("%s:%d: no such file or folder: %s" % (guide, number, name))
    return faults


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[1]
    faults = [fault for guide in argv[2:] for fault in check(root, guide)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
