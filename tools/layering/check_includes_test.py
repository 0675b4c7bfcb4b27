#!/usr/bin/env python3
"""The include checker on a small fixture tree: it passes as committed, and each kind of
forbidden include added to a copy makes it fail with the file, line and folders."""
import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_includes  # noqa: E402

FIXTURES = os.path.join(HERE, 'fixtures')


class CheckIncludesTest(unittest.TestCase):
    def setUp(self):
        self.copies = []
        self.fresh_copy()

    def tearDown(self):
        for copy in self.copies:
            shutil.rmtree(copy)

    def fresh_copy(self):
        self.root = tempfile.mkdtemp()
        self.copies.append(self.root)
        shutil.copytree(os.path.join(FIXTURES, 'tree'), self.root, dirs_exist_ok=True)

    def run_checker(self):
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            code = check_includes.main(['--root', self.root, '--matrix', os.path.join(FIXTURES, 'allowed.txt')])
        return code, err.getvalue()

    def add(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'a', encoding='utf-8') as f:
            f.write(text)

    def test_the_fixture_tree_passes(self):
        self.assertEqual(self.run_checker(), (0, ''))

    def test_forbidden_includes_fail(self):
        cases = [
            # (file, added text, expected message)
            ('low/Low.h', '#include "high/High.h"\n',
             'low/Low.h:4: includes "high/High.h": low may not use high'),
            ('activities/phonics/rhyme/Rhyme.cpp', '#include "activities/phonics/sound/Sound.h"\n',
             'activities/phonics/rhyme/Rhyme.cpp:3: includes "activities/phonics/sound/Sound.h": '
             'activities/phonics/rhyme may not use activities/phonics/sound'),
            ('activities/stem/coding/Coding.h', '#include "activities/phonics/PhonicsShared.h"\n',
             'activities/stem/coding/Coding.h:3: includes "activities/phonics/PhonicsShared.h": '
             'activities/stem/coding may not use activities/phonics'),
            ('high/High.h', '#include "activities/stem/coding/Coding.h"\n',
             'high/High.h:4: includes "activities/stem/coding/Coding.h": high may not use activities/stem/coding'),
            # Relative to the including file's folder.
            ('low/Extra.cpp', '#include "../high/High.h"\n',
             'low/Extra.cpp:1: includes "../high/High.h": low may not use high'),
            ('other/Thing.h', '#pragma once\n', 'other/Thing.h: its folder has no line in the matrix'),
            # Only tests and their helpers may use the test servers.
            ('high/Server.h', '#include "testing/Peer.h"\n',
             'high/Server.h:1: includes "testing/Peer.h": high may not use testing'),
            # What `test files high:` names is for the tests below high only.
            ('low/LowTest.cpp', '#include "activities/stem/coding/Coding.h"\n',
             'low/LowTest.cpp:1: includes "activities/stem/coding/Coding.h": low may not use activities/stem/coding'),
        ]
        for path, text, message in cases:
            with self.subTest(path=path):
                self.fresh_copy()
                self.add(path, text)
                code, err = self.run_checker()
                self.assertEqual(code, 1)
                self.assertIn(message, err.splitlines())

    def test_allowed_includes_pass(self):
        self.add('high/More.cpp', '#include "low/Low.h"\n#include "High.h"\n')
        self.add('activities/phonics/sound/Sound.cpp', '#include "low/Low.h"\n#include "activities/phonics/PhonicsShared.h"\n')
        self.add('high/HighTest.cpp', '#include "testing/Peer.h"\n')
        self.add('high/HighTest.h', '#include "testing/Peer.h"\n')
        self.add('high/HighTest.cpp', '#include "activities/stem/coding/Coding.h"\n')
        self.add('build/Generated.cpp', '#include "activities/stem/coding/Coding.h"\n')  # ignored folder
        self.assertEqual(self.run_checker(), (0, ''))

    def test_folders_that_include_each_other_round_fail(self):
        # One library (high) without lines for its folders: the matrix lets every include pass.
        self.add('high/a/A.h', '#include "high/b/B.h"\n')
        self.add('high/b/B.h', '#include "high/c/C.h"\n')
        self.add('high/c/C.h', '#include "high/a/A.h"\n')
        self.add('high/d/D.h', '#include "high/a/A.h"\n')
        code, err = self.run_checker()
        self.assertEqual(code, 1)
        self.assertIn('folder cycle: high/a -> high/b -> high/c -> high/a (high/a/A.h:1 includes "high/b/B.h"; '
                      'high/b/B.h:1 includes "high/c/C.h"; high/c/C.h:1 includes "high/a/A.h")', err.splitlines())
        self.assertEqual(sum(line.startswith('folder cycle:') for line in err.splitlines()), 1)

    def test_a_cycle_through_a_test_is_no_folder_cycle(self):
        self.add('high/a/A.h', '#include "high/b/B.h"\n')
        self.add('high/b/BTest.cpp', '#include "high/a/A.h"\n')
        self.add('high/b/B.h', '#pragma once\n')
        self.assertEqual(self.run_checker(), (0, ''))

    def test_the_dashboard_layers_of_the_real_matrix(self):
        # The project's own matrix: the data layer may use the core, never the pages above it, and
        # the core may not reach up into the composition root.
        real = os.path.join(HERE, 'allowed.txt')
        cases = [
            # (file, added text, expected message or None when it passes)
            ('dashboard/data/Store.h', '#include "dashboard/home/HomePage.h"\n',
             'dashboard/data/Store.h:2: includes "dashboard/home/HomePage.h": dashboard/data may not use dashboard/home'),
            ('dashboard/data/Keys.h', '#include "dashboard/root/Root.h"\n',
             'dashboard/data/Keys.h:1: includes "dashboard/root/Root.h": dashboard/data may not use dashboard/root'),
            ('dashboard/core/LiveData.h', '#include "dashboard/data/Store.h"\n',
             'dashboard/core/LiveData.h:2: includes "dashboard/data/Store.h": dashboard/core may not use dashboard/data'),
            ('dashboard/data/Store.h', '#include "dashboard/core/LiveData.h"\n', None),
            ('dashboard/root/Root.h', '#include "dashboard/home/HomePage.h"\n', None),
        ]
        for path, text, message in cases:
            with self.subTest(path=path, text=text):
                self.root = tempfile.mkdtemp()
                self.copies.append(self.root)
                for name in ('dashboard/home/HomePage.h', 'dashboard/root/Root.h', 'dashboard/data/Store.h',
                             'dashboard/core/LiveData.h'):
                    self.add(name, '#pragma once\n')
                self.add(path, text)
                out, err = io.StringIO(), io.StringIO()
                with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
                    code = check_includes.main(['--root', self.root, '--matrix', real])
                if message is None:
                    self.assertEqual((code, err.getvalue()), (0, ''))
                else:
                    self.assertEqual(code, 1)
                    self.assertIn(message, err.getvalue().splitlines())

    def test_includes_across_families_fail_whatever_the_matrix_lets(self):
        # The fixture's matrix with a kit shared by the activity families, and a line that would
        # let one family use another.
        matrix = os.path.join(self.root, 'families.txt')
        with open(os.path.join(FIXTURES, 'allowed.txt'), encoding='utf-8') as f:
            text = f.read()
        with open(matrix, 'w', encoding='utf-8') as f:
            f.write(text + 'families activities: activities/common\n'
                           'activities/*/*: activities/common\n'
                           'activities/stem/coding: activities/phonics/sound activities/phonics\n')
        cases = [
            # (file, added text, expected message or None when it passes)
            ('activities/stem/coding/Coding.h', '#include "activities/phonics/sound/Sound.h"\n',
             'activities/stem/coding/Coding.h:3: includes "activities/phonics/sound/Sound.h": '
             'the family activities/stem may not use the family activities/phonics'),
            # Tests too.
            ('activities/stem/coding/CodingTest.cpp', '#include "activities/phonics/PhonicsShared.h"\n',
             'activities/stem/coding/CodingTest.cpp:1: includes "activities/phonics/PhonicsShared.h": '
             'the family activities/stem may not use the family activities/phonics'),
            # The kit never stands on a family.
            ('activities/common/drag/Drag.h', '#include "activities/stem/coding/Coding.h"\n',
             'activities/common/drag/Drag.h:1: includes "activities/stem/coding/Coding.h": '
             'the family activities/common may not use the family activities/stem'),
            ('activities/stem/coding/Coding.cpp',
             '#include "activities/common/Kit.h"\n#include "activities/common/drag/Kit.h"\n', None),
            ('activities/phonics/rhyme/Rhyme.cpp', '#include "activities/phonics/PhonicsShared.h"\n', None),
        ]
        for path, text, message in cases:
            with self.subTest(path=path):
                self.fresh_copy()
                self.add('activities/common/Kit.h', '#pragma once\n')
                self.add('activities/common/drag/Kit.h', '#pragma once\n')
                self.add(path, text)
                with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()) as err:
                    code = check_includes.main(['--root', self.root, '--matrix', matrix])
                if message is None:
                    self.assertEqual((code, err.getvalue()), (0, ''))
                else:
                    self.assertEqual(code, 1)
                    self.assertIn(message, err.getvalue().splitlines())

    def test_the_activity_families_of_the_real_matrix_share_only_the_kit(self):
        real = os.path.join(HERE, 'allowed.txt')
        cases = [
            # (file, added text, expected message or None when it passes)
            ('activities/quiz_memory_sorting/sorting/Sort.h',
             '#include "activities/counting/counting_frame/Frame.h"\n',
             'activities/quiz_memory_sorting/sorting/Sort.h:1: includes "activities/counting/counting_frame/Frame.h": '
             'the family activities/quiz_memory_sorting may not use the family activities/counting'),
            ('activities/stem/addition_quiz/Quiz.h', '#include "activities/speaking/recorder/Old.h"\n',
             'activities/stem/addition_quiz/Quiz.h:1: includes "activities/speaking/recorder/Old.h": '
             'the family activities/stem may not use the family activities/speaking'),
            ('activities/common/drag3d/Drag.h', '#include "activities/counting/counting_frame/Frame.h"\n',
             'activities/common/drag3d/Drag.h:2: includes "activities/counting/counting_frame/Frame.h": '
             'the family activities/common may not use the family activities/counting'),
            ('activities/quiz_memory_sorting/sorting/Sort.h',
             '#include "activities/common/drag3d/Drag.h"\n#include "activities/common/recorder/Record.h"\n', None),
        ]
        for path, text, message in cases:
            with self.subTest(path=path, text=text):
                self.root = tempfile.mkdtemp()
                self.copies.append(self.root)
                for name in ('activities/counting/counting_frame/Frame.h', 'activities/speaking/recorder/Old.h',
                             'activities/common/drag3d/Drag.h', 'activities/common/recorder/Record.h'):
                    self.add(name, '#pragma once\n')
                self.add(path, text)
                with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()) as err:
                    code = check_includes.main(['--root', self.root, '--matrix', real])
                if message is None:
                    self.assertEqual((code, err.getvalue()), (0, ''))
                else:
                    self.assertEqual(code, 1)
                    self.assertIn(message, err.getvalue().splitlines())

    def test_a_bad_matrix_is_an_error(self):
        matrix = os.path.join(self.root, 'bad.txt')
        with open(matrix, 'w', encoding='utf-8') as f:
            f.write('low\n')
        with contextlib.redirect_stderr(io.StringIO()) as err:
            self.assertEqual(check_includes.main(['--root', self.root, '--matrix', matrix]), 2)
        self.assertIn('bad.txt:1', err.getvalue())


if __name__ == '__main__':
    unittest.main()
