"""Turns the cross compiler's compile_commands.json (standard input) into one that clang-tidy can follow."""

import json
import pathlib
import re
import shlex
import subprocess
import sys

KEPT_OPTIONS = ("-D", "-I", "-std=")


def library_folders(compiler):
    """Where the cross compiler keeps its C++ headers."""
    folder = subprocess.check_output([compiler, "-print-file-name=include/c++"], text=True).strip()
    return [folder, f"{folder}/x86_64-w64-mingw32", f"{folder}/backward"]


def words_of(entry):
    """The words of a command, with its response files read in."""
    for word in shlex.split(entry["command"]):
        if word.startswith("@"):
            yield from shlex.split(pathlib.Path(entry["directory"], word[1:]).read_text())
        else:
            yield word


def files_of(entry):
    """The entry's file and, if that is a batch, the sources in it."""
    yield entry["file"]
    if "/Unity/" in entry["file"]:
        yield from re.findall(r'#include "(.*)"', pathlib.Path(entry["file"]).read_text())


def for_clang(entry, file, folders):
    words = list(words_of(entry))
    options = [word for word in words if word.startswith(KEPT_OPTIONS)]
    system = folders + [folder for option, folder in zip(words, words[1:]) if option == "-isystem"]
    # Without carets clang does not count aloud the warnings that it hides in system headers.
    arguments = ["clang++", "--target=x86_64-w64-mingw32", "-nostdinc++", "-include", "winsock2.h", "-fno-caret-diagnostics", *options]
    arguments += [f"-isystem{folder}" for folder in system] + ["-c", file]
    return {"directory": entry["directory"], "file": file, "arguments": arguments}


def main():
    entries = [entry for entry in json.load(sys.stdin) if entry["file"].endswith((".cpp", "_cxx.cxx"))]
    folders = library_folders("x86_64-w64-mingw32-g++-posix")
    json.dump([for_clang(entry, file, folders) for entry in entries for file in files_of(entry)], sys.stdout, indent=1)


main()
