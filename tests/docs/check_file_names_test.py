#!/usr/bin/env python3
"""Tests of check_file_names.py on a small tree and guide made for each case."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_file_names.py")

# The tree every case runs on.
TREE = ["src/review/lex/lexer.cpp", "src/review/lex/word_table.h", "tests/e2e/review/help.t",
        "fuzz/run.sh", "cmake/layers.cmake"]


class FileNameCheck(unittest.TestCase):
    def run_check(self, guide):
        """Runs the check on a guide (its text) in the tree above."""
        with tempfile.TemporaryDirectory() as top:
            for path in TREE:
                full = os.path.join(top, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                open(full, "w", encoding="utf-8").close()
            name = os.path.join(top, "guide.md")
            with open(name, "w", encoding="utf-8") as out:
                out.write(guide)
            done = subprocess.run([sys.executable, CHECK, top, name],
                                  capture_output=True, text=True, check=False)
            return done.returncode, done.stdout.replace(name, "guide.md")

    def test_names_that_exist_pass(self):
        cases = [
            "`src/review/lex/lexer.cpp`",            # from the root
            "`review/lex/lexer.cpp`",                # from src/, as an #include names it
            "`word_table.h`",                        # a bare file name found in the tree
            "`tests/e2e/review/`",                   # a folder
            "`lex/` and `review/`",                  # bare folder names
            "`fuzz/run.sh` and `cmake/layers.cmake`",
        ]
        for guide in cases:
            with self.subTest(guide=guide):
                self.assertEqual(self.run_check(guide + "\n"), (0, ""))

    def test_words_that_are_no_paths_are_passed_over(self):
        cases = [
            "`litscan -R src`",                      # a command: no path of the tree
            "`NAME_format.h` and `tests/unit/<folder>/<file>_test.cpp`",  # placeholders
            "`.cpp` and `--format=json`",
            "`layers.txt`",                          # made by the build
            "`src/pay/PAYROLL.cbl`",                 # an example, not a source of the tree
        ]
        for guide in cases:
            with self.subTest(guide=guide):
                self.assertEqual(self.run_check(guide + "\n"), (0, ""))

    def test_a_renamed_file_fails_with_its_line(self):
        status, output = self.run_check("The walk:\n`review/walk/name_patterns.cpp` matches.\n")
        self.assertEqual(status, 1)
        self.assertEqual(output, "guide.md:2: no such file or folder: review/walk/name_patterns.cpp\n")

    def test_a_missing_bare_name_and_folder_fail(self):
        status, output = self.run_check("`token_table.h` in `src/review/scan/`\n")
        self.assertEqual(status, 1)
        self.assertEqual(output, "guide.md:1: no such file or folder: token_table.h\n"
                                 "guide.md:1: no such file or folder: src/review/scan/\n")

    def test_a_file_named_as_a_folder_fails(self):
        status, output = self.run_check("`fuzz/run.sh/`\n")
        self.assertEqual(status, 1)
        self.assertEqual(output, "guide.md:1: no such file or folder: fuzz/run.sh/\n")


if __name__ == "__main__":
    unittest.main()
