"""Reads a workbook as other programs do, for the end-to-end tests: peer_sheet.py WORKBOOK OUT.

.xls is read by xlrd (with its formatting), once its directory is seen to hold no stray byte; .xlsx by openpyxl and anything else by Python's csv. OUT, written whole or not
at all, is UTF-16 text of three tables that U+001D ends: the cells; each cell's look, "FONT POINTS LINES FILL" (.xls
only); and the column widths in characters. In a table U+001F ends a cell and U+001E a row. A file that cannot be read
gives an OUT that begins with U+0015 and says why.
"""

import csv
import os
import pathlib
import struct
import sys
import traceback

CELL_END, ROW_END, TABLE_END, REFUSED = "\x1f", "\x1e", "\x1d", "\x15"


def text_of(value):
    if value is None:
        return ""
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    return str(value)


def lines_of(border):
    styles = {border.left_line_style, border.right_line_style, border.top_line_style, border.bottom_line_style}
    names = {0: "none", 1: "thin"}
    return names.get(styles.pop(), "other") if len(styles) == 1 else "mixed"


def directory_entries(file):
    """The 128-byte entries of a compound file's directory, found through its own tables."""
    sector_size = 1 << struct.unpack_from("<H", file, 30)[0]
    fat_sectors, first_directory = struct.unpack_from("<2I", file, 44)
    first_index, index_sectors = struct.unpack_from("<2I", file, 68)
    index = list(struct.unpack_from("<109I", file, 76))

    def sector(sid):
        return file[(sid + 1) * sector_size : (sid + 2) * sector_size]

    per_sector = sector_size // 4
    for _ in range(index_sectors):
        ids = struct.unpack(f"<{per_sector}I", sector(first_index))
        index += ids[:-1]
        first_index = ids[-1]
    fat = [sid for fat_sector in index[:fat_sectors] for sid in struct.unpack(f"<{per_sector}I", sector(fat_sector))]
    directory, sid = b"", first_directory
    while sid < 0xFFFFFFFA:
        directory += sector(sid)
        sid = fat[sid]
    return [directory[at : at + 128] for at in range(0, len(directory), 128)]


def stray_bytes(file):
    """Where a compound file's directory holds bytes that no field gives a meaning, or None."""
    free = bytes(64 + 4) + b"\xff" * 12 + bytes(48)
    for number, entry in enumerate(directory_entries(file)):
        name_size = struct.unpack_from("<H", entry, 64)[0]
        if entry[66] == 0 and entry != free:
            return f"the free directory entry {number} is not empty: {entry.hex()}"
        if entry[66] != 0 and (name_size > 64 or any(entry[name_size:64])):
            return f"the name of directory entry {number} is followed by stray bytes: {entry[:64].hex()}"
    return None


def read_xls(path):
    import xlrd

    stray = stray_bytes(pathlib.Path(path).read_bytes())
    if stray:
        raise ValueError(stray)
    book = xlrd.open_workbook(path, formatting_info=True)
    sheet = book.sheet_by_index(0)
    cells = [[text_of(value) for value in sheet.row_values(row)] for row in range(sheet.nrows)]

    def look(row, column):
        xf = book.xf_list[sheet.cell_xf_index(row, column)]
        font = book.font_list[xf.font_index]
        fill = "-"
        if xf.background.fill_pattern == 1:
            fill = "%02X%02X%02X" % book.colour_map[xf.background.pattern_colour_index]
        return f"{font.name} {font.height / 20:g} {lines_of(xf.border)} {fill}"

    looks = [[look(row, column) for column in range(sheet.ncols)] for row in range(sheet.nrows)]
    widths = [[f"{sheet.colinfo_map[c].width / 256:g}" if c in sheet.colinfo_map else "" for c in range(sheet.ncols)]]
    return cells, looks, widths


def read_xlsx(path):
    import openpyxl

    sheet = openpyxl.load_workbook(path).worksheets[0]
    return [[text_of(value) for value in row] for row in sheet.values], [], []


def read_csv(path):
    with open(path, encoding="utf-8-sig", newline="") as file:
        rows = list(csv.reader(file))
    longest = max(map(len, rows), default=0)
    return [row + [""] * (longest - len(row)) for row in rows], [], []


def table(rows):
    return "".join("".join(cell + CELL_END for cell in row) + ROW_END for row in rows) + TABLE_END


def main(workbook, out):
    read = {".xls": read_xls, ".xlsx": read_xlsx}.get(pathlib.Path(workbook).suffix.lower(), read_csv)
    try:
        text = "".join(map(table, read(workbook)))
    except Exception:
        text = REFUSED + traceback.format_exc()
    part = out + ".part"
    pathlib.Path(part).write_bytes(text.encode("utf-16-le", "surrogatepass"))
    os.replace(part, out)


main(*sys.argv[1:])
