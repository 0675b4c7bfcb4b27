#!/usr/bin/env python3
"""The header check on a small tree: a header that compiles alone passes, one that leans on an
include another header brought in fails, and a test helper is not the product's."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_headers_alone.py")


class CheckHeadersAloneTest(unittest.TestCase):
    def run_checker(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            build = os.path.join(root, "build")
            os.makedirs(build)
            source = os.path.join(root, "core", "json", "Reader.cpp")
            with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as f:
                json.dump([{"directory": build, "file": source,
                            "command": f"c++ -I{root} -std=c++20 -Werror -o x.o -c {source}"}], f)
            done = subprocess.run([sys.executable, CHECKER, "--root", root, "--build", build],
                                  capture_output=True, text=True)
            return done.returncode, done.stdout

    def test_a_header_that_leans_on_another_fails(self):
        code, out = self.run_checker({
            "core/json/Reader.cpp": '#include "core/json/Reader.h"\n',
            "core/json/Reader.h": "#pragma once\n#include <string>\nstd::string Read();\n",
            "core/json/Writer.h": "#pragma once\nstd::vector<int> Write();\n",
            "core/json/ReaderTest.h": "#pragma once\nstd::vector<int> Helper();\n",
        })
        self.assertEqual(code, 1)
        self.assertIn("core/json/Writer.h does not compile alone", out)
        self.assertNotIn("Reader.h does not", out)
        self.assertNotIn("ReaderTest.h", out)
        self.assertIn("1 of 2 product headers compile alone", out)

    def test_headers_in_a_folder_without_sources_take_their_neighbours_flags(self):
        code, out = self.run_checker({
            "core/json/Reader.cpp": '#include "core/json/Reader.h"\n',
            "core/json/Reader.h": "#pragma once\n#include <string>\nstd::string Read();\n",
            "core/collections/Ring.h": '#pragma once\n#include "core/json/Reader.h"\n',
        })
        self.assertEqual(code, 0, out)
        self.assertIn("2 of 2 product headers compile alone", out)


if __name__ == "__main__":
    unittest.main()
