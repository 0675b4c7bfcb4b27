#!/usr/bin/env python3
"""Fails on an #include "..." that goes against the layering of folders in allowed.txt.

Usage: check_includes.py [--root DIR] [--matrix FILE]

Every .h and .cpp file below the root is read; each quoted include that names a file of the tree
(from the root, or from the including file's folder) must lie in the including file's folder or
in one the matrix lets that folder use. A file in a folder the matrix does not know is an error
too, so that a new folder gets its line. Folders whose files (tests left out) include each other
round in a cycle are an error as well, even where the matrix lets them, and so is an include from
one family's folder into another's (`families <folder>: <shared folders>`: each folder just below
<folder> is a family, and only the shared folders, the kit, may be used across them), whatever the
matrix says. See allowed.txt for the format.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = ('.h', '.cpp')
# Tests and their helpers, which may also use what `test files:` names.
TEST_SUFFIXES = ('Test.cpp', 'Test.h')


class Matrix:
    def __init__(self, path):
        self.rules = []  # (pattern segments, tokens)
        self.ignored = []
        self.test_file_tokens = []
        self.test_file_rules = []  # (folder segments, tokens): what tests below the folder may use
        self.family_rules = []  # (folder, shared tokens): the folders below are families
        with open(path, encoding='utf-8') as f:
            for number, raw in enumerate(f, 1):
                line = raw.split('#', 1)[0].strip()
                if not line:
                    continue
                if ':' not in line:
                    raise ValueError(f'{path}:{number}: expected "folder: folders it may include"')
                head, tail = (part.strip() for part in line.split(':', 1))
                tokens = tail.split()
                if head == 'ignore':
                    self.ignored += [t.strip('/') for t in tokens]
                elif head == 'test files':
                    self.test_file_tokens += tokens
                elif head.startswith('families '):
                    folder = head[len('families '):].strip().strip('/')
                    self.family_rules.append((folder, tokens))
                elif head.startswith('test files '):
                    folder = head[len('test files '):].strip().strip('/')
                    self.test_file_rules.append((folder.split('/'), tokens))
                else:
                    self.rules.append((head.strip('/').split('/'), tokens))

    @staticmethod
    def _match(pattern, segments):
        """The captures of `pattern` over the first segments, or None."""
        if len(pattern) > len(segments):
            return None
        captures = []
        for want, have in zip(pattern, segments):
            if want == '*':
                captures.append(have)
            elif want != have:
                return None
        return captures

    def test_tokens(self, folder):
        """What a test file in `folder` may use besides its folder's own line."""
        segments = [s for s in folder.split('/') if s]
        out = list(self.test_file_tokens)
        for pattern, tokens in self.test_file_rules:
            if segments[:len(pattern)] == pattern:
                out += tokens
        return out

    def across_families(self, here, there):
        """The two families when folder `here` may not use folder `there`, or None."""
        for folder, shared in self.family_rules:
            prefix = folder + '/'
            if not (here.startswith(prefix) and there.startswith(prefix)):
                continue
            source = here[len(prefix):].split('/')[0]
            target = there[len(prefix):].split('/')[0]
            if source == target or any(self._names(token, there) for token in shared):
                continue
            return prefix + source, prefix + target
        return None

    @staticmethod
    def _names(token, folder):
        """Whether `token` names `folder`: the folder itself or, without `=`, one below it."""
        if token.startswith('='):
            return folder == token[1:]
        return folder == token or folder.startswith(token + '/')

    def unit(self, folder):
        """The folder of the matrix that `folder` (a path from the root) belongs to, or None."""
        segments = [s for s in folder.split('/') if s]
        best = None
        for pattern, _ in self.rules:
            if self._match(pattern, segments) is not None and (best is None or len(pattern) > best):
                best = len(pattern)
        return '/'.join(segments[:best]) if best is not None else None

    def tokens(self, unit):
        """The tokens of every line that holds for `unit`: its own and its parents'."""
        segments = unit.split('/')
        out = []
        for pattern, tokens in self.rules:
            if len(pattern) > len(segments):
                continue
            captures = self._match(pattern, segments[:len(pattern)])
            if captures is None:
                continue
            for token in tokens:
                for i, capture in enumerate(captures, 1):
                    token = token.replace(f'${i}', capture)
                out.append(token)
        return out


class Checker:
    def __init__(self, root, matrix):
        self.root = root
        self.matrix = matrix
        self.units = set()
        self._allowed = {}

    def _matching(self, token):
        if token.startswith('='):
            return {token[1:]}
        return {token} | {u for u in self.units if u.startswith(token + '/')}

    def allowed(self, unit):
        if unit in self._allowed:
            return self._allowed[unit]
        self._allowed[unit] = {unit}  # a cycle in the matrix stops here
        out = {unit}
        for token in self.matrix.tokens(unit):
            for below in self._matching(token):
                resolved = self.matrix.unit(below) or below
                out |= {below} | self.allowed(resolved)
        self._allowed[unit] = out
        return out

    def sources(self):
        for folder, dirs, files in os.walk(self.root):
            rel = os.path.relpath(folder, self.root).replace(os.sep, '/')
            rel = '' if rel == '.' else rel
            dirs[:] = sorted(d for d in dirs if not d.startswith('.') and
                             (f'{rel}/{d}' if rel else d) not in self.matrix.ignored)
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield f'{rel}/{name}' if rel else name

    def resolve(self, source, include):
        for candidate in (include, os.path.normpath(os.path.join(os.path.dirname(source), include))):
            candidate = candidate.replace(os.sep, '/')
            if not candidate.startswith('../') and os.path.isfile(os.path.join(self.root, candidate)):
                return candidate
        return None

    def run(self):
        files = list(self.sources())
        errors = []
        for path in files:
            unit = self.matrix.unit(os.path.dirname(path))
            if unit is None:
                errors.append(f'{path}: its folder has no line in the matrix')
            else:
                self.units.add(unit)
        checked = 0
        edges = {}  # folder -> {folder it includes: (file, line, include)}, tests left out
        for path in files:
            unit = self.matrix.unit(os.path.dirname(path))
            if unit is None:
                continue
            allowed = self.allowed(unit)
            is_test = path.endswith(TEST_SUFFIXES)
            if is_test:
                for token in self.matrix.test_tokens(os.path.dirname(path)):
                    allowed = allowed | self._matching(token)
            with open(os.path.join(self.root, path), encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = self.resolve(path, m.group(1))
                    if target is None:
                        continue  # not a file of the tree
                    checked += 1
                    here, there = os.path.dirname(path), os.path.dirname(target)
                    if not is_test and here != there:
                        edges.setdefault(here, {}).setdefault(there, (path, number, m.group(1)))
                    to = self.matrix.unit(os.path.dirname(target))
                    families = self.matrix.across_families(here, there)
                    if families:
                        errors.append(f'{path}:{number}: includes "{m.group(1)}": the family {families[0]} '
                                      f'may not use the family {families[1]}')
                    elif to is None or to not in allowed:
                        errors.append(f'{path}:{number}: includes "{m.group(1)}": {unit} may not use {to}')
        errors += self.cycles(edges)
        return files, checked, errors

    @staticmethod
    def cycles(edges):
        """One message per set of folders that include each other round in a cycle."""
        index, low, stack, on_stack, components = {}, {}, [], set(), []

        def visit(v):  # Tarjan's strongly connected components
            index[v] = low[v] = len(index)
            stack.append(v)
            on_stack.add(v)
            for w in sorted(edges.get(v, {})):
                if w not in index:
                    visit(w)
                    low[v] = min(low[v], low[w])
                elif w in on_stack:
                    low[v] = min(low[v], index[w])
            if low[v] == index[v]:
                component = set()
                while True:
                    w = stack.pop()
                    on_stack.discard(w)
                    component.add(w)
                    if w == v:
                        break
                if len(component) > 1:
                    components.append(component)

        for v in sorted(edges):
            if v not in index:
                visit(v)
        messages = []
        for component in sorted(components, key=min):
            # The shortest way round from the first folder, each step with an include that takes it.
            start = min(component)
            previous, frontier = {start: None}, [start]
            while frontier and start not in [w for v in frontier for w in edges.get(v, {})]:
                following = []
                for v in frontier:
                    for w in sorted(edges.get(v, {})):
                        if w in component and w not in previous:
                            previous[w] = v
                            following.append(w)
                frontier = following
            last = next(v for v in frontier if start in edges.get(v, {}))
            way = [last]
            while previous[way[-1]] is not None:
                way.append(previous[way[-1]])
            way.reverse()
            way.append(start)
            steps = [f'{edges[a][b][0]}:{edges[a][b][1]} includes "{edges[a][b][2]}"' for a, b in zip(way, way[1:])]
            messages.append(f'folder cycle: {" -> ".join(way)} ({"; ".join(steps)})')
        return messages


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--root', default=os.path.dirname(os.path.dirname(here)))
    parser.add_argument('--matrix', default=os.path.join(here, 'allowed.txt'))
    args = parser.parse_args(argv)
    try:
        matrix = Matrix(args.matrix)
    except (OSError, ValueError) as e:
        print(f'layering: {e}', file=sys.stderr)
        return 2
    files, checked, errors = Checker(os.path.abspath(args.root), matrix).run()
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print(f'layering: {len(errors)} forbidden include(s) or folder cycle(s) in {len(files)} files',
              file=sys.stderr)
        return 1
    print(f'layering: {checked} includes of {len(files)} files follow {os.path.basename(args.matrix)}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
