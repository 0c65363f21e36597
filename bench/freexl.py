"""FreeXL, a C library that reads .xls, behind a small program of ours, built natively into the build folder for the
benchmarks alone."""

import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[1]
SOURCE = pathlib.Path(__file__).with_name("freexl.c")
PROGRAM = ROOT / "build/bench/freexl/freexl"


def build():
    if not PROGRAM.exists() or PROGRAM.stat().st_mtime < SOURCE.stat().st_mtime:
        PROGRAM.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["gcc", "-std=c11", "-O2", "-Wall", "-Werror", SOURCE, "-lfreexl", "-o", PROGRAM], check=True)


def read(path):
    """The milliseconds that FreeXL takes to read every cell of the first sheet, the characters it got and the peak
    memory of its process in bytes."""
    output = subprocess.run([PROGRAM, path], check=True, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True)
    milliseconds, characters, peak = output.stdout.split()
    return float(milliseconds), int(characters), int(peak)
