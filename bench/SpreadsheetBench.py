"""Reading 50,000 rows of 13 cells through QuarnExcel.dll, beside xlrd, openpyxl and SheetJS; an .xls beside FreeXL
and beside our read of the same cells as .xlsx; an .xlsx beside inflating its sheet alone; and a web page beside our
read of the same cells as .csv."""

import csv
import html
import pathlib
import sys
import tempfile
import time

import freexl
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


def save_page(path):
    """The page as a portal sends it: Korean in code page 949, a table row for each row and a cell for each cell."""
    rows = "".join("<tr>" + "".join(f"<td>{html.escape(str(cell))}</td>" for cell in row) + "</tr>\n" for row in ROWS)
    page = f'<html><head><meta charset="euc-kr"></head><body><table>\n{rows}</table></body></html>\n'
    path.write_bytes(page.encode("cp949"))


def save_csv(path):
    with open(path, "w", encoding="cp949", newline="") as file:
        csv.writer(file).writerows(ROWS)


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


def read_with_freexl(path):
    milliseconds, characters, _ = freexl.read(path)
    assert characters == CHARACTERS, "FreeXL misread the sheet"
    return milliseconds


def read_with_ours(path):
    """The milliseconds of our read and its peak memory in MB."""
    milliseconds, characters, peak = probe.run(PROBE, "time", path).split()
    assert int(characters) == CHARACTERS, "the sheet was misread"
    return float(milliseconds), int(peak) / 1e6


def inflate_sheet(path):
    milliseconds, size = probe.run(PROBE, "inflate", path, "xl/worksheets/sheet1.xml").split()
    assert int(size) > 0
    return float(milliseconds)


def race(path, rivals, what=None):
    """Our read beside each (name, measure, bound, rounds); each measure(path) gives milliseconds. All take turns, and
    each figure is the best of the rounds that both sides ran: a quick floor takes more, for a busy machine slows a
    read now and then by half. Answers the peak memory of our read."""
    ours, peaks = [], []
    theirs = {name: [] for name, _, _, _ in rivals}
    for turn in range(max(rounds for _, _, _, rounds in rivals)):
        for name, measure, _, rounds in rivals:
            if turn < rounds:
                theirs[name].append(measure(path))
        milliseconds, peak = read_with_ours(path)
        ours.append(milliseconds)
        peaks.append(peak)
    what = f"read 50,000 x 13 cells of {what or path.suffix}"
    for name, _, bound, rounds in rivals:
        print("figure", what, min(ours[:rounds]), "ms", name, min(theirs[name]), bound, sep="\t")
    print("figure", f"{what}: peak memory", max(peaks), "MB", "limit", 150, 1, sep="\t")
    return max(peaks)


sheetjs.install()
freexl.build()
with tempfile.TemporaryDirectory() as folder:
    xls, xlsx, page, text = (pathlib.Path(folder, name) for name in ("members.xls", "members.xlsx", "members.html",
                                                                       "members.csv"))
    members.save_with_xlwt(xls, ROWS)
    save_xlsx(xlsx)
    xlsx_peaks = []

    def read_the_xlsx(_):
        milliseconds, peak = read_with_ours(xlsx)
        xlsx_peaks.append(peak)
        return milliseconds

    xls_peak = race(xls, [("xlrd", timed(read_with_xlrd), 1, ROUNDS), ("SheetJS", read_with_sheetjs, 1, ROUNDS),
                          ("FreeXL", read_with_freexl, 0.5, FLOOR_ROUNDS),
                          ("our read of the same cells in .xlsx", read_the_xlsx, 1, FLOOR_ROUNDS)])
    print("figure", "read 50,000 x 13 cells of .xls: peak memory", xls_peak, "MB", "our read of them in .xlsx",
          max(xlsx_peaks), 1.25, sep="\t")
    race(xlsx, [("openpyxl", timed(read_with_openpyxl), 0.5, ROUNDS), ("SheetJS", read_with_sheetjs, 1, ROUNDS),
                ("inflating its sheet alone", inflate_sheet, 2.5, FLOOR_ROUNDS)])
    save_page(page)
    save_csv(text)
    race(page, [("our read of the same cells as .csv", lambda _: read_with_ours(text)[0], 2, FLOOR_ROUNDS)],
         "a web page")
