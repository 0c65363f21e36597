"""Writing 50,000 rows of 13 cells as .xls through QuarnExcel.dll, beside xlwt writing the same rows."""

import pathlib
import sys
import tempfile
import time

import members
import xlrd

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.append(str(ROOT / "tests/spreadsheet/peers"))
import probe

ROUNDS = 2
ROWS = members.rows(numbers=str)

with tempfile.TemporaryDirectory() as folder:
    ours, theirs = pathlib.Path(folder, "ours.xls"), pathlib.Path(folder, "theirs.xls")
    probe.write_dump(ours, ROWS)
    ours_ms, theirs_ms = [], []
    for _ in range(ROUNDS):
        start = time.perf_counter()
        members.save_with_xlwt(theirs, ROWS)
        theirs_ms.append((time.perf_counter() - start) * 1000)
        ours_ms.append(float(probe.run(ROOT / "build/bench/bin/SheetProbe.exe", "compose", probe.dump_of(ours))))
    sheet = xlrd.open_workbook(ours).sheet_by_index(0)
    assert [sheet.row_values(r) for r in range(sheet.nrows)] == ROWS, "the sheet was miswritten"
    print("figure", "write 50,000 x 13 cells as .xls", min(ours_ms), "ms", "xlwt", min(theirs_ms), 1, sep="\t")
