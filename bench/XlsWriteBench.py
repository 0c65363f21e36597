"""Writing 50,000 rows of 13 cells as .xls through QuarnExcel.dll, beside xlwt writing the same rows."""

import pathlib
import sys
import tempfile
import time

import xlrd
import xlwt

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.append(str(ROOT / "tests/spreadsheet/peers"))
import probe

ROUNDS = 2
ROWS = [
    [f"user{n}", f"홍길동{n}", f"영업{n % 40}팀", "과장", f"010-{n % 9000 + 1000}-{n:05}", f"{15880000 + n}", f"02-555-{n}",
     f"031-777-{n}", f"user{n}@example.com", f"{10000 + n}", f"서울특별시 중구 세종대로 {n}", f"secret{n}", "고객 지원"]
    for n in range(50_000)
]


def save_with_xlwt(path):
    book = xlwt.Workbook()
    sheet = book.add_sheet("members")
    for r, row in enumerate(ROWS):
        for c, cell in enumerate(row):
            sheet.write(r, c, cell)
    book.save(str(path))


with tempfile.TemporaryDirectory() as folder:
    ours, theirs = pathlib.Path(folder, "ours.xls"), pathlib.Path(folder, "theirs.xls")
    probe.write_dump(ours, ROWS)
    ours_ms, theirs_ms = [], []
    for _ in range(ROUNDS):
        start = time.perf_counter()
        save_with_xlwt(theirs)
        theirs_ms.append((time.perf_counter() - start) * 1000)
        ours_ms.append(float(probe.run(ROOT / "build/bench/bin/SheetProbe.exe", "compose", probe.dump_of(ours))))
    sheet = xlrd.open_workbook(ours).sheet_by_index(0)
    assert [sheet.row_values(r) for r in range(sheet.nrows)] == ROWS, "the sheet was miswritten"
    print("figure", "write 50,000 x 13 cells as .xls", min(ours_ms), "ms", "xlwt", min(theirs_ms), 1, sep="\t")
