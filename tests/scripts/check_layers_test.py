#!/usr/bin/env python3
"""The layer check fails on every include that climbs, however it is written.

Each case builds a small src/ tree with a README table of three or more folders and runs
scripts/check-layers on it as ctest does. Usage: check_layers_test.py CHECK_LAYERS
"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = None

README = """# Example

## Reading the code

| Folder | What it holds |
|---|---|
| `platform/` | services |
| `model/` | state |
| `grid/` | edits |
| `compiler/` | check |
| `tools/` | dumps |

## Status
| `notafolder/` | a table of another section is not the order |
"""

# A tree that keeps the order: every folder includes only folders below it, in each of
# the spellings the check must follow.
CLEAN = {
    'platform/Port.h': '#pragma once\n#include <QString>\n#include <termios.h>\n',
    'model/State.h': '#include "platform/Port.h"\n#include <platform/Port.h>\n',
    'grid/Edits.cpp': '#include "Edits.h"\n#include "../model/State.h"\n#include "model/State.h"\n',
    'grid/Edits.h': '#pragma once\n',
    'compiler/Check.cpp': '#include "grid/Edits.h"\n// #include "tools/Dump.h" is only a comment\n',
    'tools/Dump.cpp': '#include "compiler/Check.h"\n#include "model/State.h"\n',
    'main.cpp': '#include "tools/Dump.h"\n',
}


def run(files, readme=README):
    with tempfile.TemporaryDirectory() as top:
        src = os.path.join(top, 'src')
        for name, text in files.items():
            path = os.path.join(src, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
        for folder in ('platform', 'model', 'grid', 'compiler', 'tools'):
            os.makedirs(os.path.join(src, folder), exist_ok=True)
        with open(os.path.join(top, 'README.md'), 'w', encoding='utf-8') as f:
            f.write(readme)
        r = subprocess.run([sys.executable, CHECK, src, os.path.join(top, 'README.md')],
                           capture_output=True, text=True)
        return r.returncode, r.stdout


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_order_passes(self):
        code, out = run(CLEAN)
        self.assertEqual(code, 0, out)
        self.assertIn('platform < model < grid < compiler < tools', out)

    def test_every_climbing_include_fails(self):
        cases = {
            'a pair': {'model/State.h': '#include "grid/Edits.h"\n'},
            'a circle of three': {'grid/Edits.cpp': '#include "tools/Dump.h"\n'},
            'the platform including a folder above it': {'platform/Port.h': '#include "model/State.h"\n'},
            'a path through the parent folder': {'model/State.h': '#include "../compiler/Check.h"\n'},
            'two parent steps from a subfolder': {'model/sub/Deep.h': '#include "../../tools/Dump.h"\n'},
            'angle brackets': {'grid/Edits.h': '#include <tools/Dump.h>\n'},
            'spaces around the hash': {'model/State.h': '  #  include   "tools/Dump.h"\n'},
            'a header that does not exist yet': {'model/State.h': '#include "compiler/Missing.h"\n'},
        }
        for what, change in cases.items():
            with self.subTest(what):
                code, out = run({**CLEAN, **change})
                self.assertEqual(code, 1, out)
                self.assertIn('which is above it', out)

    def test_the_circle_of_three_is_told_at_its_climbing_edge(self):
        code, out = run({**CLEAN, 'grid/Edits.cpp': '#include "tools/Dump.h"\n'})
        self.assertEqual(code, 1, out)
        self.assertIn('grid/Edits.cpp:1: grid/ includes tools/', out)

    def test_what_the_check_cannot_place_fails(self):
        cases = {
            'an include through a macro': ({**CLEAN, 'model/State.h': '#define H "tools/Dump.h"\n#include H\n'},
                                           README, 'cannot follow'),
            'a folder the table does not list': ({**CLEAN, 'extra/X.h': '#pragma once\n'},
                                                 README, 'extra/ is not in the README'),
            'a listed folder that is gone': (CLEAN, README.replace('| `tools/` | dumps |\n',
                                                                   '| `tools/` | dumps |\n| `screens/` | windows |\n'),
                                             'screens/ is in the README'),
            'no table at all': (CLEAN, '# Example\n', 'no table of folders'),
        }
        for what, (files, readme, message) in cases.items():
            with self.subTest(what):
                code, out = run(files, readme)
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)


if __name__ == '__main__':
    CHECK = sys.argv.pop(1)
    unittest.main()
