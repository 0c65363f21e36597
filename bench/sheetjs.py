"""SheetJS, the most used spreadsheet reader, installed with npm into the build folder for the benchmarks alone."""

import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[1]
MODULES = ROOT / "build/bench/sheetjs"
VERSION = "0.18.5"


def install():
    if not (MODULES / "node_modules/xlsx").is_dir():
        subprocess.run(["npm", "install", "--prefix", MODULES, "--no-audit", "--no-fund", f"xlsx@{VERSION}"],
                       check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)


def read(path):
    """The milliseconds that SheetJS takes to read every cell of the first sheet, and the characters it got."""
    command = ["node", pathlib.Path(__file__).with_name("sheetjs.js"), MODULES, path]
    milliseconds, characters = subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout.split()
    return float(milliseconds), int(characters)
