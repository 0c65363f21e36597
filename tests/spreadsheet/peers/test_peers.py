"""QuarnExcel.dll against independent readers and writers: test_peers.py SHEETPROBE_EXE."""

import csv
import datetime
import pathlib
import re
import sys
import unittest
import zipfile

import openpyxl
import xlrd
import xlwt

import probe

sys.path.append(str(pathlib.Path(__file__).resolve().parents[1] / "encrypted"))
import make_encrypted_xlsx as encrypt

PROGRAM = sys.argv.pop(1)
ENCRYPTED = pathlib.Path(encrypt.__file__).parent

# The long text and the many rows spread the shared texts of an .xls over several records, cut at all sorts of places.
TEXTS = [
    ["아이디", "이름", "이동전화"],
    ["007", "홍길동", "010-1234-5678"],
    ["=1+2", "+82 2", "똠방각하"],
    ['a,"b"', "two\r\nlines\n", " <&> \t"],
    ["", "가나다" * 4000, "x" * 9000],
    *[[f"id{n}", "김" * (n % 9), "same"] for n in range(2000)],
]

# Beyond 7 MB, the list of a compound file's table sectors no longer fits its header.
LARGE = [[f"{n}" + "가" * 30000] for n in range(130)]

NUMBERS = [
    (1012345678, "General", "1012345678"),
    (1012345678, "000-0000-0000", "010-1234-5678"),
    (821012345678901, "General", "821012345678901"),
    (6236, "00000", "06236"),
    (-7, "General", "-7"),
    (12.34, "0.0", "12.34"),
    (0.123456789, "General", "0.123456789"),
    (True, "General", "TRUE"),
    (datetime.date(2024, 2, 29), 'yyyy"년" m"월" d"일"', "2024-02-29"),
    (datetime.datetime(1999, 12, 31, 23, 59, 58), "M/D/YY h:mm", "1999-12-31 23:59:58"),
    (datetime.time(9, 5), "h:mm", "09:05:00"),
]


class Peers(unittest.TestCase):
    @classmethod
    def make_folder(cls):
        cls.folder = probe.temporary_folder(cls)

    def assert_rows(self, actual, expected):
        self.assertEqual(len(actual), len(expected))
        for got, wanted in zip(actual, expected):
            self.assertEqual(got, wanted)


class TheyReadOurs(Peers):
    @classmethod
    def setUpClass(cls):
        cls.make_folder()
        for name in "a.xls", "a.xlsx", "a.csv":
            probe.write_dump(cls.folder / name, TEXTS)
        probe.write_dump(cls.folder / "large.xls", LARGE)
        probe.run(PROGRAM, "write", cls.folder)

    def test_xlrd(self):
        book = xlrd.open_workbook(self.folder / "a.xls", formatting_info=True)
        sheet = book.sheet_by_index(0)
        self.assert_rows([sheet.row_values(row) for row in range(sheet.nrows)], TEXTS)
        self.assertEqual([sheet.colinfo_map[column].width / 256 for column in range(3)], [10, 20, 30])

        def look(row, column):
            xf = book.xf_list[sheet.cell_xf_index(row, column)]
            font, fill, border = book.font_list[xf.font_index], xf.background, xf.border
            lines = {border.left_line_style, border.right_line_style, border.top_line_style, border.bottom_line_style}
            colour = book.colour_map[fill.pattern_colour_index] if fill.fill_pattern == 1 else None
            return book.format_map[xf.format_key].format_str, font.name, font.height / 20, lines, colour

        self.assertEqual(look(0, 0), ("@", "굴림체", 9, {1}, (192, 192, 192)))
        self.assertEqual(look(0, 1), ("@", "굴림체", 9, {1}, (250, 220, 18)))
        self.assertEqual(look(4, 0), ("@", "굴림체", 9, {1}, None))
        self.assertEqual(look(sheet.nrows - 1, 0), ("@", "맑은 고딕", 11, {0}, None))

    def test_xlrd_past_the_table_sectors_that_a_header_lists(self):
        path = self.folder / "large.xls"
        self.assertGreater(path.stat().st_size, 109 * 128 * 512)
        sheet = xlrd.open_workbook(path).sheet_by_index(0)
        self.assert_rows([sheet.row_values(row) for row in range(sheet.nrows)], LARGE)

    def test_libreoffice(self):
        for name, rows in ("a.xls", TEXTS), ("a.xlsx", TEXTS), ("large.xls", LARGE):
            with self.subTest(name):
                # It keeps a line break in a cell as LF alone.
                kept = [[cell.replace("\r\n", "\n") for cell in row] for row in rows]
                self.assert_rows(probe.read_with_libreoffice(self.folder / name), kept)

    def test_openpyxl(self):
        sheet = openpyxl.load_workbook(self.folder / "a.xlsx").worksheets[0]
        self.assert_rows([[cell or "" for cell in row] for row in sheet.values], TEXTS)
        self.assertEqual(sheet["A3"].data_type, "s")
        self.assertEqual([sheet.column_dimensions[column].width for column in "ABC"], [10, 20, 30])

        def look(cell):
            lines = {getattr(cell.border, side).style for side in ("left", "right", "top", "bottom")}
            colour = cell.fill.fgColor.rgb if cell.fill.patternType == "solid" else None
            return cell.number_format, cell.font.name, cell.font.sz, lines, colour

        self.assertEqual(look(sheet["A1"]), ("@", "굴림체", 9, {"thin"}, "FFC0C0C0"))
        self.assertEqual(look(sheet["B1"]), ("@", "굴림체", 9, {"thin"}, "FFFADC12"))
        self.assertEqual(look(sheet["A5"]), ("@", "굴림체", 9, {"thin"}, None))
        self.assertEqual(look(sheet.cell(sheet.max_row, 1)), ("@", "맑은 고딕", 11, {None}, None))

    def test_csv(self):
        with open(self.folder / "a.csv", encoding="utf-8", newline="") as file:
            self.assertEqual(file.read(1), "\ufeff")
            self.assert_rows(list(csv.reader(file)), TEXTS)


def save_with_xlwt(path, rows, from_1904):
    book = xlwt.Workbook()
    book.dates_1904 = from_1904
    sheet = book.add_sheet("first")
    for r, row in enumerate(rows):
        for c, cell in enumerate(row):
            value, code = cell if isinstance(cell, tuple) else (cell, None)
            sheet.write(r, c, value, xlwt.easyxf(num_format_str=code) if code else xlwt.Style.default_style)
    book.add_sheet("second").write(0, 0, "other")
    book.save(str(path))


def save_with_openpyxl(path, rows, from_1904):
    book = openpyxl.Workbook()
    if from_1904:
        book.epoch = openpyxl.utils.datetime.CALENDAR_MAC_1904
    sheet = book.create_sheet("first", 0)
    for r, row in enumerate(rows, 1):
        for c, cell in enumerate(row, 1):
            if isinstance(cell, tuple):
                sheet.cell(r, c, cell[0]).number_format = cell[1]
            else:
                sheet.cell(r, c, cell).data_type = "s"
    book.save(path)


# UTF-16 in both byte orders, with a byte-order mark and with only the declaration that says so; and code pages that
# a declaration names, with references for the characters they lack.
RECODINGS = [
    ("utf-16-le", "UTF-16", b"\xff\xfe"),
    ("utf-16-le", "UTF-16", b""),
    ("utf-16-be", "UTF-16", b"\xfe\xff"),
    ("utf-16-be", "UTF-16", b""),
    ("iso-8859-1", "ISO-8859-1", b""),
    ("cp1252", "windows-1252", b""),
    ("cp1251", "windows-1251", b""),
]


def recoded(workbook, codec, name, mark):
    """A copy of the workbook whose every XML part is in that encoding, with a declaration that names it."""
    path = workbook.with_name(f"{workbook.stem}.{codec}{'.marked' if mark else ''}{workbook.suffix}")
    with zipfile.ZipFile(workbook) as source, zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as copy:
        for entry in source.infolist():
            content = source.read(entry)
            if entry.filename.endswith((".xml", ".rels")):
                text = re.sub(r"^<\?xml[^>]*\?>\s*", "", content.decode("utf-8"))
                declared = f'<?xml version="1.0" encoding="{name}" standalone="yes"?>\n{text}'
                content = mark + declared.encode(codec, "xmlcharrefreplace")
            copy.writestr(entry, content)
    return path


def read_with_openpyxl(workbook):
    sheet = openpyxl.load_workbook(workbook).worksheets[0]
    return [[(cell.value, cell.number_format) for cell in row] for row in sheet.iter_rows()]


class WeReadTheirs(Peers):
    @classmethod
    def setUpClass(cls):
        cls.make_folder()
        cls.expected = {}
        wider = TEXTS + [["😀", "é", "漢"]]
        numbers = [[(value, code) for value, code, _ in NUMBERS]]
        for extension, save in ("xls", save_with_xlwt), ("xlsx", save_with_openpyxl):
            save(cls.expect(f"texts.{extension}", wider), wider, False)
            for system in 1900, 1904:
                shown = [[text for *_, text in NUMBERS]]
                save(cls.expect(f"numbers{system}.{extension}", shown), numbers, system == 1904)
        for encoding in "utf-8", "utf-8-sig", "utf-16", "cp949":
            for dialect in "excel", "excel-tab":
                with open(cls.expect(f"{encoding}.{dialect}.csv", TEXTS), "w", encoding=encoding, newline="") as file:
                    csv.writer(file, dialect).writerows(TEXTS)
        save_with_xlwt(cls.expect("large-and-misnamed.csv", LARGE), LARGE, False)
        cls.recoded = {}
        for original in "texts.xlsx", "numbers1900.xlsx":
            for recoding in RECODINGS:
                path = recoded(cls.folder / original, *recoding)
                cls.recoded[path] = cls.folder / original
        for name, workbook in encrypted_workbooks():
            # What msoffcrypto-tool decrypts it to, read by openpyxl, is what is expected.
            package = encrypt.decrypted_by_msoffcrypto(workbook, encrypt.DEFAULT_PASSWORD)
            cls.expect(name, encrypt.rows_of(package)).write_bytes(workbook)
        cls.under_password = cls.folder / "password.encrypted.xlsx"
        cls.under_password.write_bytes(encrypt.agile(encrypt.package_of(TEXTS), "secret", spins=1000))
        probe.run(PROGRAM, "read", cls.folder)

    @classmethod
    def expect(cls, name, rows):
        cls.expected[name] = rows
        return cls.folder / name

    def test_every_file(self):
        for name, rows in self.expected.items():
            with self.subTest(name):
                self.assert_rows(probe.read_dump(self.folder / name), rows)

    def test_xml_in_another_encoding_as_openpyxl_reads_it(self):
        """openpyxl reads each copy as it reads the original, and so do we."""
        for path, original in self.recoded.items():
            with self.subTest(path.name):
                self.assertEqual(read_with_openpyxl(path), read_with_openpyxl(original))
                ours = probe.read_dump(path)
                self.assertIsNotNone(ours, "refused")
                self.assert_rows(ours, self.expected[original.name])

    def test_not_a_workbook_under_another_password(self):
        self.assertIsNone(probe.read_dump(self.under_password))


def encrypted_workbooks():
    """Each kind that Excel writes under its default password, and others that msoffcrypto-tool decrypts (it pads no
    key that is longer than its hash, and knows no MD5), over several segments."""
    package = encrypt.package_of(TEXTS)
    password = encrypt.DEFAULT_PASSWORD
    yield from ((f"kept.{path.name}", path.read_bytes()) for path in sorted(ENCRYPTED.glob("*.xlsx"))
                if "password" not in path.name)
    for bits, version in (128, (3, 2)), (192, (4, 2)), (256, (4, 2)):
        yield f"standard{bits}.encrypted.xlsx", encrypt.standard(package, password, bits, version)
    for hash_name, bits, spins in ("SHA512", 256, 100_000), ("SHA1", 128, 10), ("SHA256", 256, 10), \
            ("SHA384", 256, 10), ("SHA512", 128, 10):
        yield f"agile-{hash_name}-{bits}.encrypted.xlsx", encrypt.agile(package, password, hash_name, bits, spins)


unittest.main()
