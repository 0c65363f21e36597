"""Runs SheetProbe.exe, and makes and reads the dumps that it exchanges."""

import csv
import pathlib
import subprocess
import tempfile

WINE = pathlib.Path(__file__).resolve().parents[3] / "scripts" / "wine"
CELL_END, ROW_END = "\x1f", "\x1e"


def run(program, command, path, *more):
    arguments = [WINE, program, command, f"Z:{path}", *more]
    return subprocess.run(arguments, check=True, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True).stdout


def dump_of(workbook):
    return workbook.with_name(workbook.name + ".cells")


def write_dump(workbook, rows):
    text = "".join("".join(cell + CELL_END for cell in row) + ROW_END for row in rows)
    dump_of(workbook).write_bytes(text.encode("cp949"))


def read_dump(workbook):
    """The rows that the library read, or None if it refused the file."""
    if not dump_of(workbook).exists():
        return None
    text = dump_of(workbook).read_bytes().decode("utf-16-le", "surrogatepass")
    return [row.split(CELL_END)[:-1] for row in text.split(ROW_END)[:-1]]


def trimmed(rows):
    """The rows without the empty cells that end them, nor the empty rows that end the sheet."""
    rows = [list(row) for row in rows]
    for row in rows:
        while row and row[-1] == "":
            row.pop()
    while rows and not rows[-1]:
        rows.pop()
    return rows


def temporary_folder(test_class):
    """A folder that goes when the class's tests are done."""
    folder = tempfile.TemporaryDirectory()
    test_class.addClassCleanup(folder.cleanup)
    return pathlib.Path(folder.name)


def read_with_libreoffice(workbook):
    """The rows of the first sheet, as LibreOffice converts it to UTF-8 CSV."""
    out = workbook.parent / "libreoffice" / workbook.name
    profile = workbook.parent / "libreoffice" / "profile"
    subprocess.run(
        ["soffice", f"-env:UserInstallation={profile.as_uri()}", "--headless", "--convert-to",
         "csv:Text - txt - csv (StarCalc):44,34,76,1", "--outdir", out, workbook],
        check=True, stdin=subprocess.DEVNULL, capture_output=True, timeout=600)
    with open(out / (workbook.stem + ".csv"), encoding="utf-8", newline="") as file:
        return list(csv.reader(file))
