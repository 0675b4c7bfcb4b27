#!/usr/bin/env python3
"""The sources of each library that compile alone in the release build's batches:
- a source whose file-scope name (in an anonymous namespace, or static) repeats one of an earlier
  source of the same library: in one batch the two would clash, or, worse, a call would quietly
  take the other source's overload; alone, each source sees only its own;
- a source that defines, before its includes, the macro that makes a records' or tables' header
  define what it declares (MESSAGE_RECORD_TYPES, ORVANE_MASTER_TABLE_DEFINITIONS): in a batch the
  macro would reach the next source's includes, or find its header already read without it.

Usage: unity_alone.py <list> <listed> <out>: <list> holds lines "<target> <source>"; <listed>, in the
same form, the sources named to compile alone by hand (each must be a source of its library, when that
library is built); <out> gets the lines of every source to compile alone, in the same form.
"""
import re
import sys

FUNCTION = re.compile(r"^(?:(?:static|inline|constexpr|template\s*<[^>]*>)\s+)*[\w:<>,\s*&\[\]]*?[\s*&](\w+)\s*\(")
TYPE = re.compile(r"^(?:template\s*<[^>]*>\s*)?(?:struct|class|union|enum(?:\s+class)?|using|typedef\b.*?)\s+(\w+)")
VALUE = re.compile(r"^(?:static\s+|inline\s+)*(?:constexpr|const)\b[^=(]*?\b(\w+)\s*(?:\[[^\]]*\]\s*)*[={;]")
VARIABLE = re.compile(r"^(?:static\s+|thread_local\s+)*[\w:<>,\s*&]+?[\s*&>](\w+)\s*(?:=[^;]*|\{[^;]*\})?;\s*$")
KEYWORDS = {"if", "for", "while", "switch", "return", "operator", "sizeof", "decltype"}


def file_scope_names(path):
    names = set()
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().split("\n")
    except OSError:
        return names
    anonymous = 0
    for line in lines:
        if re.match(r"^namespace\s*\{", line):
            anonymous += 1
            continue
        if anonymous and re.match(r"^\}\s*//\s*namespace\s*$", line):
            anonymous -= 1
            continue
        if not line or line[0] in " \t}#/":
            continue
        if not (anonymous or line.startswith("static ")):
            continue
        for pattern in (TYPE, VALUE, FUNCTION, VARIABLE):
            found = pattern.match(line)
            if found and found.group(1) not in KEYWORDS:
                names.add(found.group(1))
                break
    return names


DEFINES = re.compile(r"^#define (MESSAGE_RECORD_TYPES|ORVANE_MASTER_TABLE_DEFINITIONS)\b", re.M)


def defines_before_includes(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return DEFINES.search(f.read()) is not None
    except OSError:
        return False


def main():
    by_target = {}
    with open(sys.argv[1], encoding="utf-8") as f:
        for line in f:
            target, _, source = line.rstrip("\n").partition(" ")
            if source.endswith(".cpp"):
                by_target.setdefault(target, []).append(source)
    alone = []
    stale = []
    with open(sys.argv[2], encoding="utf-8") as f:
        for line in f:
            target, _, source = line.rstrip("\n").partition(" ")
            if target not in by_target:
                continue
            if source not in by_target[target]:
                stale.append(f"{target} {source}")
            else:
                alone.append(f"{target} {source}")
    if stale:
        for line in stale:
            print(f"unity_alone.py: listed to compile alone but not a source of its library: {line}", file=sys.stderr)
        sys.exit(1)
    for target, sources in by_target.items():
        seen = set()
        for source in sources:
            names = file_scope_names(source)
            line = f"{target} {source}"
            if (names & seen or defines_before_includes(source)) and line not in alone:
                alone.append(line)
            seen |= names
    with open(sys.argv[3], "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in alone))


if __name__ == "__main__":
    main()
