#!/usr/bin/env python3
"""Tests of check_includes.py on small source trees made for each case."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_includes.py")

TABLE = textwrap.dedent("""\
    common:
    classic/textio: common
    classic/driver: classic/textio
    review/sys: common
    review/lex: common no-io
    review/read: review/lex review/sys
    review: review/read
    .: classic/driver review
""")


class IncludeCheck(unittest.TestCase):
    def run_check(self, files):
        """Runs the check on a tree of files (path: text) under the table above."""
        with tempfile.TemporaryDirectory() as top:
            src = os.path.join(top, "src")
            for path, text in files.items():
                full = os.path.join(src, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as out:
                    out.write(text)
            table = os.path.join(top, "layers.txt")
            with open(table, "w", encoding="utf-8") as out:
                out.write(TABLE)
            done = subprocess.run([sys.executable, CHECK, table, src],
                                  capture_output=True, text=True, check=False)
            return done.returncode, done.stdout

    def test_allowed_edges_pass(self):
        status, output = self.run_check({
            "main.cpp": '#include "classic/driver/run.h"\n#include "review/top.h"\n',
            "classic/driver/run.h": '#include "classic/textio/file.h"\n#include "common/ascii.h"\n',
            "review/top.h": '#include "review/read/reader.h"\n#include "review/lex/lexer.h"\n',
            "review/read/reader.cpp": '#include "review/sys/result.h"\n#include <unistd.h>\n',
            "review/lex/lexer.cpp": '#include "review/lex/lexer.h"\n#include <string>\n',
        })
        self.assertEqual((status, output), (0, ""))

    def test_classic_including_review_fails(self):
        status, output = self.run_check({
            "classic/driver/run.cpp": '#include "classic/textio/file.h"\n#include "review/lex/lexer.h"\n',
        })
        self.assertEqual(status, 1)
        self.assertEqual(output, 'classic/driver/run.cpp:2: classic/driver may not include '
                                 'review/lex ("review/lex/lexer.h")\n')

    def test_upward_include_fails(self):
        status, output = self.run_check({"review/lex/lexer.h": '#include "review/read/reader.h"\n'})
        self.assertEqual(status, 1)
        self.assertIn("review/lex may not include review/read", output)

    def test_lex_reaching_sys_fails(self):
        status, output = self.run_check({"review/lex/lexer.cpp": '#include "review/sys/result.h"\n'})
        self.assertEqual(status, 1)
        self.assertIn("review/lex may not include review/sys", output)

    def test_io_header_in_a_no_io_folder_fails(self):
        for header in ("unistd.h", "cstdio", "fstream", "sys/stat.h"):
            with self.subTest(header=header):
                status, output = self.run_check({"review/lex/lexer.cpp": f"#include <{header}>\n"})
                self.assertEqual(status, 1)
                self.assertEqual(output, f"review/lex/lexer.cpp:1: review/lex does no I/O and "
                                         f"may not include <{header}>\n")

    def test_include_of_an_unknown_folder_fails(self):
        status, output = self.run_check({"review/top.cpp": '#include "driver/classic_run.h"\n'})
        self.assertEqual(status, 1)
        self.assertIn('"driver/classic_run.h" is in no folder of the table', output)

    def test_file_in_an_unknown_folder_fails(self):
        status, output = self.run_check({"stray/file.cpp": "int x;\n"})
        self.assertEqual(status, 1)
        self.assertIn("stray/file.cpp:1: the folder of this file is not in the table", output)


if __name__ == "__main__":
    unittest.main()
