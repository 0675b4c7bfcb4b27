#!/usr/bin/env python3
"""Every product header compiles alone: each is compiled as the only include of an empty source,
with the flags of the library it belongs to (those of a source in its folder, or of the nearest
folder above that has one) and without the precompiled standard library, so a header that leans on
what another header or the precompiled one brought in fails here.

Usage: check_headers_alone.py --root <checkout> --build <build tree with compile_commands.json>
                              [--jobs N] [header ...]
"""
import argparse
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys

# The folders of the app and its services; tests, benchmarks, fuzz targets and tools are not the
# product.
PRODUCT = ["platform", "core", "engine", "web", "masterdata", "appbase", "lessons", "records",
           "accounts", "content", "speech", "dashboard", "script", "activities", "books",
           "profiles_ui", "app", "services"]


def is_test_header(path):
    if os.path.basename(path).endswith("Test.h"):
        return True
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    return "<gtest/" in text or "<gmock/" in text


def product_headers(root):
    found = []
    for top in PRODUCT:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                path = os.path.join(folder, name)
                if name.endswith(".h") and not is_test_header(path):
                    found.append(os.path.relpath(path, root))
    return sorted(found)


def flags_of(entry):
    """The compile command's options, without its output, input and forced includes."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out, skip = [], False
    for arg in args[1:]:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-c", "-include", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-MD", "-MMD", "-Winvalid-pch") or arg == entry["file"]:
            continue
        out.append(arg)
    return args[0], out


def folder_flags(root, build):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    by_folder = {}
    for entry in entries:
        source = os.path.relpath(os.path.normpath(os.path.join(entry["directory"], entry["file"])), root)
        # A test program's flags carry GoogleTest; a library's are the header's own.
        if source.endswith("Test.cpp"):
            continue
        by_folder.setdefault(os.path.dirname(source), (entry["directory"],) + flags_of(entry))
    return by_folder


def flags_for(header, by_folder):
    """The flags of the folder nearest the header's: the same folder, else the one sharing the
    longest leading path with it within its top folder."""
    parts = os.path.dirname(header).split(os.sep)
    best, best_shared = None, 0
    for folder, flags in by_folder.items():
        other = folder.split(os.sep)
        shared = 0
        while shared < min(len(parts), len(other)) and parts[shared] == other[shared]:
            shared += 1
        if shared > best_shared or (shared == best_shared and best is not None and len(other) < len(best[0])):
            best, best_shared = (folder, flags), shared
    return best[1] if best else None


def check(root, header, flags):
    directory, compiler, options = flags
    command = [compiler, *options, "-fsyntax-only", "-x", "c++", "-"]
    source = f'#include "{os.path.join(root, header)}"\n'
    done = subprocess.run(command, cwd=directory, input=source, capture_output=True, text=True)
    return header, done.returncode, done.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("headers", nargs="*")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    by_folder = folder_flags(root, os.path.abspath(args.build))
    headers = args.headers or product_headers(root)
    failed = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        jobs = []
        for header in headers:
            flags = flags_for(header, by_folder)
            if flags is None:
                failed.append((header, "no library of this checkout compiles a source in its folder"))
                continue
            jobs.append(pool.submit(check, root, header, flags))
        for job in concurrent.futures.as_completed(jobs):
            header, code, errors = job.result()
            if code != 0:
                failed.append((header, errors))
    for header, errors in sorted(failed):
        print(f"{header} does not compile alone:\n{errors}")
    print(f"{len(headers) - len(failed)} of {len(headers)} product headers compile alone")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
