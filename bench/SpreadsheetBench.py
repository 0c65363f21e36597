"""Reading 50,000 rows of 13 cells through QuarnExcel.dll, beside xlrd, openpyxl and SheetJS, and an .xlsx beside
inflating its sheet alone."""

import pathlib
import sys
import tempfile
import time

import members
import openpyxl
import sheetjs
import xlrd

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.append(str(ROOT / "tests/spreadsheet/peers"))
import probe

ROUNDS = 2
FLOOR_ROUNDS = 6
PROBE = ROOT / "build/bench/bin/SheetProbe.exe"
ROWS = members.rows()
CHARACTERS = sum(len(str(cell)) for row in ROWS for cell in row)


def save_xlsx(path):
    book = openpyxl.Workbook(write_only=True)
    sheet = book.create_sheet()
    for row in ROWS:
        sheet.append(row)
    book.save(path)


def read_with_xlrd(path):
    sheet = xlrd.open_workbook(path).sheet_by_index(0)
    for row in range(sheet.nrows):
        sheet.row_values(row)


def read_with_openpyxl(path):
    for _ in openpyxl.load_workbook(path, read_only=True).worksheets[0].values:
        pass


def timed(read):
    def measure(path):
        start = time.perf_counter()
        read(path)
        return (time.perf_counter() - start) * 1000

    return measure


def read_with_sheetjs(path):
    milliseconds, characters = sheetjs.read(path)
    assert characters == CHARACTERS, "SheetJS misread the sheet"
    return milliseconds


def inflate_sheet(path):
    milliseconds, size = probe.run(PROBE, "inflate", path, "xl/worksheets/sheet1.xml").split()
    assert int(size) > 0
    return float(milliseconds)


def race(path, rivals):
    """Our read beside each (name, measure, bound, rounds); each measure(path) gives milliseconds. All take turns, and
    each figure is the best of the rounds that both sides ran: a quick floor takes more, for a busy machine slows a
    read now and then by half."""
    ours, peaks = [], []
    theirs = {name: [] for name, _, _, _ in rivals}
    for turn in range(max(rounds for _, _, _, rounds in rivals)):
        for name, measure, _, rounds in rivals:
            if turn < rounds:
                theirs[name].append(measure(path))
        milliseconds, characters, peak = probe.run(PROBE, "time", path).split()
        assert int(characters) == CHARACTERS, "the sheet was misread"
        ours.append(float(milliseconds))
        peaks.append(int(peak) / 1e6)
    what = f"read 50,000 x 13 cells of {path.suffix}"
    for name, _, bound, rounds in rivals:
        print("figure", what, min(ours[:rounds]), "ms", name, min(theirs[name]), bound, sep="\t")
    print("figure", f"{what}: peak memory", max(peaks), "MB", "limit", 150, 1, sep="\t")


sheetjs.install()
with tempfile.TemporaryDirectory() as folder:
    xls, xlsx = (pathlib.Path(folder, name) for name in ("members.xls", "members.xlsx"))
    members.save_with_xlwt(xls, ROWS)
    race(xls, [("xlrd", timed(read_with_xlrd), 1, ROUNDS), ("SheetJS", read_with_sheetjs, 1, ROUNDS)])
    save_xlsx(xlsx)
    race(xlsx, [("openpyxl", timed(read_with_openpyxl), 0.5, ROUNDS), ("SheetJS", read_with_sheetjs, 1, ROUNDS),
                ("inflating its sheet alone", inflate_sheet, 2.5, FLOOR_ROUNDS)])
