"""Workbooks that only other readers vouch for, read cell by cell as xlrd and openpyxl read them: Excel 95 as Gnumeric
writes it, workbooks whose records of how cells look are damaged, a file that ends inside its last sector and
workbooks under Excel's default password; and damaged workbooks that xlrd refuses, refused too.
test_like_xlrd.py SHEETPROBE_EXE."""

import datetime
import io
import os
import pathlib
import re
import struct
import subprocess
import sys
import unittest
import zipfile

import msoffcrypto
import olefile
import openpyxl
import xlrd
import xlrd.compdoc
import xlwt
import xlwt.CompoundDoc

import probe
from probe import trimmed

PROGRAM = sys.argv.pop(1)

BOF, BOUNDSHEET, CODEPAGE, DATEMODE = 0x0809, 0x0085, 0x0042, 0x0022
FONT, FORMAT, XF, STYLE, NAME, PALETTE, SETUP = 0x0031, 0x041E, 0x00E0, 0x0293, 0x0018, 0x0092, 0x00A1
# Where a record's length field is and how wide, in Excel 97 and in Excel 95; None where it has none.
LENGTH_FIELDS = {
    FONT: ((14, 1), (14, 1)),
    FORMAT: ((2, 2), (2, 1)),
    XF: None,
    STYLE: None,
    NAME: ((3, 1), (3, 1)),
    PALETTE: ((0, 2), (0, 2)),
    SETUP: None,
}
ENCRYPTED = pathlib.Path(__file__).resolve().parents[1] / "encrypted"  # written by make_encrypted.py there
QUIET = open(os.devnull, "w")  # for what xlrd says as it reads
DATE, DATETIME = datetime.date(2024, 2, 29), datetime.datetime(1999, 12, 31, 23, 59, 58)


def shown_with_zeros(value, code):
    """A whole number under a code of zeros and literals, the one kind besides dates whose look the library keeps:
    each zero is a digit place, filled from the right, and the leftmost place takes the digits left over."""
    picture = code.replace("\\", "").replace('"', "")
    digits = str(int(value)).rjust(picture.count("0"), "0")
    shown, places = "", picture.count("0")
    for c in reversed(picture):
        if c != "0":
            shown = c + shown
            continue
        places -= 1
        taken = len(digits) if places == 0 else 1
        shown, digits = digits[len(digits) - taken :] + shown, digits[: len(digits) - taken]
    return shown


def text_of_number(value, code):
    if re.fullmatch(r'(0|[- ]|\\.|"[^"0]*")+', code) and "0" in code and value == int(value) and value >= 0:
        return shown_with_zeros(value, code)
    return str(int(value)) if value == int(value) else f"{value:.15g}"  # the digits that Excel keeps


def text_of_date(value, datemode):
    moment = xlrd.xldate_as_datetime(value, datemode)
    if value < 1:
        return moment.strftime("%H:%M:%S")
    return moment.strftime("%Y-%m-%d" if moment.time() == datetime.time() else "%Y-%m-%d %H:%M:%S")


def xlrd_cells(path):
    """The first sheet as xlrd reads it, in the texts that the library gives, without empty cells at the ends."""
    book = xlrd.open_workbook(path, formatting_info=True, logfile=QUIET)
    sheet = book.sheet_by_index(0)

    def text(row, column):
        cell = sheet.cell(row, column)
        if cell.ctype == xlrd.XL_CELL_TEXT:
            return cell.value
        if cell.ctype == xlrd.XL_CELL_NUMBER:
            # A format that the workbook does not define leaves xlrd the plain number.
            number_format = book.format_map.get(book.xf_list[cell.xf_index].format_key)
            return text_of_number(cell.value, number_format.format_str if number_format else "General")
        if cell.ctype == xlrd.XL_CELL_DATE:
            try:
                return text_of_date(cell.value, book.datemode)
            except OverflowError:  # no day of the calendar
                return text_of_number(cell.value, "General")
        if cell.ctype == xlrd.XL_CELL_BOOLEAN:
            return "TRUE" if cell.value else "FALSE"
        if cell.ctype == xlrd.XL_CELL_ERROR:
            return xlrd.error_text_from_code[cell.value]
        return ""

    return trimmed([[text(row, column) for column in range(sheet.ncols)] for row in range(sheet.nrows)])


def openpyxl_cells(path):
    sheet = openpyxl.load_workbook(path).worksheets[0]

    def text(cell):
        if isinstance(cell.value, datetime.datetime):
            return cell.value.strftime("%Y-%m-%d" if cell.value.time() == datetime.time() else "%Y-%m-%d %H:%M:%S")
        if isinstance(cell.value, bool):
            return "TRUE" if cell.value else "FALSE"
        if isinstance(cell.value, (int, float)):
            return text_of_number(cell.value, cell.number_format)
        return "" if cell.value is None else str(cell.value)

    return trimmed([[text(cell) for cell in row] for row in sheet.iter_rows()])


def records_of(workbook):
    compound = xlrd.compdoc.CompDoc(workbook.read_bytes(), logfile=QUIET)
    stream = next(s for s in map(compound.get_named_stream, ("Workbook", "Book")) if s)
    records, at = [], 0
    while at + 4 <= len(stream):
        kind, size = struct.unpack_from("<HH", stream, at)
        if kind == 0:  # the zeros after the last sheet
            break
        records.append((kind, bytes(stream[at + 4 : at + 4 + size])))
        at += 4 + size
    return records


def save_records(path, records):
    """Writes the records into a compound file, with each sheet's entry pointing at that sheet's new place."""
    offsets, at = [], 0
    for kind, fields in records:
        if kind == BOF and at > 0:
            offsets.append(at)
        at += 4 + len(fields)
    entries = iter(offsets)
    stream = b"".join(
        struct.pack("<HH", kind, len(fields)) + (struct.pack("<I", next(entries)) + fields[4:] if kind == BOUNDSHEET else fields)
        for kind, fields in records
    )
    xlwt.CompoundDoc.XlsDoc().save(str(path), stream)


def ended_inside_the_container(source, target, kept):
    """The compound file with the root's short-stream container moved to its end, and the file ended `kept` bytes into
    the container, as some writers end a file inside its last sector."""
    sector, end_of_chain, free = 512, 0xFFFFFFFE, 0xFFFFFFFF
    shift_at, directory_at, table_at, first_sector_at = 30, 48, 76, 116  # in the header, and in an entry
    data = bytearray(source.read_bytes())
    assert struct.unpack_from("<H", data, shift_at)[0] == 9, "sectors of 512 bytes"
    sectors = (len(data) - sector) // sector
    at = lambda number: sector + number * sector
    table_sectors = [number for number in struct.unpack_from("<109I", data, table_at) if number != free]
    table = [link for number in table_sectors for link in struct.unpack_from("<128I", data, at(number))]
    root_first_sector_at = at(struct.unpack_from("<I", data, directory_at)[0]) + first_sector_at
    chain = [struct.unpack_from("<I", data, root_first_sector_at)[0]]
    while table[chain[-1]] != end_of_chain:
        chain.append(table[chain[-1]])
    assert sectors + len(chain) <= len(table), "room in the table"
    for i, number in enumerate(chain):
        data += data[at(number) : at(number) + sector]
        table[sectors + i] = sectors + i + 1 if i + 1 < len(chain) else end_of_chain
        table[number] = free
    for i, number in enumerate(table_sectors):
        struct.pack_into("<128I", data, at(number), *table[i * 128 : (i + 1) * 128])
    struct.pack_into("<I", data, root_first_sector_at, sectors)
    target.write_bytes(data[: at(sectors) + kept])


def damages(kind, excel95):
    """The ways a record is damaged here, by name: its length field too short, too long or zero, or the record cut, in
    its middle, before its length field or to nothing."""
    cuts = {"cut": lambda fields: fields[: len(fields) // 2], "cut to nothing": lambda fields: b""}
    if not LENGTH_FIELDS[kind]:
        return cuts
    at, size = LENGTH_FIELDS[kind][excel95]
    cuts["cut before its length"] = lambda fields: fields[:at]
    code = "<B" if size == 1 else "<H"

    def length(change):
        def damage(fields):
            value = change(struct.unpack_from(code, fields, at)[0])
            return fields[:at] + struct.pack(code, value) + fields[at + size :]

        return damage

    return {"too short": length(lambda n: n // 2), "too long": length(lambda n: n + 40), "zero": length(lambda n: 0),
            **cuts}


def at_default(kind, fields):
    """The record as it would be had it said nothing, or None where the workbook would be as it is without it: a number
    format's id is then what the peer makes of an id that no record defines. A style keeps its place and shows the plain
    number, whose format has the id 0."""
    if kind == FORMAT:
        return None
    if kind == XF:
        return fields[:2] + b"\0\0" + fields[4:]
    return fields


def gnumeric_excel95(source, target, korean_locale=None):
    """Has Gnumeric save a workbook as Excel 95: in code page 949 in the Korean locale, else in 1252."""
    environment = dict(os.environ, LC_ALL="C")
    if korean_locale:
        environment.update(LC_ALL="ko_KR.UTF-8", LOCPATH=str(korean_locale))
    subprocess.run(["ssconvert", "-T", "Gnumeric_Excel:excel_biff7", source, target], check=True, env=environment,
                   stdin=subprocess.DEVNULL, capture_output=True)
    return target


class LikeXlrd(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = probe.temporary_folder(cls)
        cls.expected = {}
        korean = cls.folder / "locale"
        korean.mkdir()
        subprocess.run(["localedef", "-i", "ko_KR", "-f", "UTF-8", korean / "ko_KR.UTF-8"], capture_output=True)
        assert (korean / "ko_KR.UTF-8").exists(), "localedef made no Korean locale"
        sources = cls.folder / "sources"
        sources.mkdir()

        # xlrd counts the characters of a formula's text where Gnumeric gives its bytes, so the texts that formulas
        # give are ASCII.
        for system in 1900, 1904:
            source = sources / f"{system}.xlsx"
            cls.save_with_openpyxl(source, system == 1904)
            cls.expect(gnumeric_excel95(source, cls.folder / f"excel95-949-{system}.xls", korean), xlrd_cells)
            cls.expect(gnumeric_excel95(source, cls.folder / f"excel95-1252-{system}.xls"), xlrd_cells)
        cls.save_with_xlwt(sources / "excel97.xls")

        cls.make_damaged_records(sources / "excel97.xls", False, sources)
        cls.make_damaged_records(cls.folder / "excel95-949-1900.xls", True, sources)
        cls.expect(cls.zero_length_format(sources / "zero-length.xls", cls.folder / "zero-length-format.xls"), xlrd_cells)
        cls.make_damaged_styles(sources)
        cls.refused = []
        cls.make_damaged_settings()
        cls.make_files_ended_inside_their_last_sector()
        cls.copy_encrypted(sources)
        probe.run(PROGRAM, "read", cls.folder)

    @classmethod
    def make_damaged_records(cls, sound, excel95, sources):
        """Each kind of record of how cells look that the workbook has, damaged in each way, all its records at once;
        and beside it, in the sources, the workbook with those records at their defaults."""
        records = records_of(sound)
        for kind in {k for k, _ in records} & LENGTH_FIELDS.keys():
            for damage_name, damage in damages(kind, excel95).items():
                damaged = [(k, damage(f) if k == kind else f) for k, f in records]
                defaulted = [(k, at_default(k, f) if k == kind else f) for k, f in records]
                path = cls.folder / f"{sound.stem}-{kind:04X}-{damage_name}.xls"
                save_records(path, damaged)
                save_records(sources / path.name, [(k, f) for k, f in defaulted if f is not None])
                cls.expected[path.name] = cls.read_or_default(path, sources / path.name)

    @classmethod
    def make_damaged_settings(cls):
        """The records that change values, cut: the code page of a workbook in 949, the date system of one in 1904."""
        for kind, sound in (CODEPAGE, "excel95-949-1900.xls"), (DATEMODE, "excel95-1252-1904.xls"):
            path = cls.folder / f"{sound[:-4]}-{kind:04X}-cut.xls"
            save_records(path, [(k, f[:1] if k == kind else f) for k, f in records_of(cls.folder / sound)])
            cls.refused.append(path.name)

    @classmethod
    def make_files_ended_inside_their_last_sector(cls):
        """Gnumeric's Excel 95 workbook, whose stream lies in the root's short-stream container, with the container at
        the end of the file: ended 11 bytes short of the container's size, in bytes that no stream uses, and ended one
        byte short of the workbook's stream."""
        sound = cls.folder / "excel95-1252-1900.xls"
        with olefile.OleFileIO(sound) as ole:
            stream = next(entry for entry in ole.root.kids if entry.name == "Book")
            assert stream.isectStart == 0 and stream.size < ole.minisectorcutoff, "the stream leads the container"
            container, content = ole.root.size, ole.openstream("Book").read()
        path = cls.folder / "ended inside the container.xls"
        ended_inside_the_container(sound, path, container - 11)
        with olefile.OleFileIO(path) as ole:
            assert ole.openstream("Book").read() == content, "olefile reads the stream whole"
        cls.expect(path, xlrd_cells)
        path = cls.folder / "ended inside the stream.xls"
        ended_inside_the_container(sound, path, stream.size - 1)
        cls.refused.append(path.name)

    @classmethod
    def copy_encrypted(cls, sources):
        """The workbooks under Excel's default password, read as xlrd reads what msoffcrypto-tool decrypts them to."""
        for name in "default-rc4.xls", "default-cryptoapi-128.xls", "default-cryptoapi-40.xls":
            (cls.folder / name).write_bytes((ENCRYPTED / name).read_bytes())
            with open(ENCRYPTED / name, "rb") as file:
                office = msoffcrypto.OfficeFile(file)
                office.load_key(password="VelvetSweatshop")
                decrypted = io.BytesIO()
                office.decrypt(decrypted)
            (sources / name).write_bytes(decrypted.getvalue())
            cls.expected[name] = xlrd_cells(sources / name)

    @classmethod
    def expect(cls, path, read):
        cls.expected[path.name] = read(path)

    @staticmethod
    def read_or_default(path, defaulted, read=xlrd_cells):
        """What the peer reads of the damaged workbook, or where it refuses it, of the workbook that has the damaged
        part at its default."""
        try:
            return read(path)
        except Exception:
            return read(defaulted)

    @staticmethod
    def save_with_openpyxl(path, from_1904):
        book = openpyxl.Workbook()
        if from_1904:
            book.epoch = openpyxl.utils.datetime.CALENDAR_MAC_1904
        sheet = book.active
        sheet.append(["아이디", "이름", "숫자", "날짜"])
        sheet.append(["007", "홍길동", 2.5, DATE])
        sheet.append(["abc", True, -7, DATETIME])
        sheet.append(['="x"&"y"', "=1/0", "=2>1", 1012345678])
        sheet.append(["#N/A", 0.1, 123456.789, datetime.time(9, 5)])
        sheet["D2"].number_format = "yyyy-mm-dd"
        sheet["D4"].number_format = "000-0000-0000"
        book.save(path)

    @staticmethod
    def save_with_xlwt(path):
        """With, as Excel writes, a number format record for a built-in format that a cell uses: 14, a date."""
        book = xlwt.Workbook()
        xlwt.add_palette_colour("own", 0x21)
        book.set_colour_RGB(0x21, 250, 220, 18)
        sheet = book.add_sheet("first")
        sheet.write(0, 0, "아이디")
        sheet.write(0, 1, 1012345678, xlwt.easyxf(num_format_str="000-0000-0000"))
        sheet.write(1, 0, DATE, xlwt.easyxf("pattern: pattern solid, fore_colour own", num_format_str="yyyy-mm-dd"))
        sheet.write(1, 1, DATETIME, xlwt.easyxf(num_format_str="yyyy-mm-dd hh:mm:ss"))
        sheet.write(2, 0, 2.5)
        sheet.write(2, 1, True)
        sheet.write(3, 0, DATE, xlwt.easyxf(num_format_str="M/D/YY"))  # built-in, so xlwt writes no record of it
        book.save(str(path))
        records = records_of(path)
        code = b"m/d/yy"
        records.insert(next(i for i, (kind, _) in enumerate(records) if kind in (FORMAT, XF)),
                       (FORMAT, struct.pack("<HHB", 14, len(code), 0) + code))
        save_records(path, records)

    @staticmethod
    def zero_length_format(source, target):
        """A number format whose length field says 0, followed by the 58 characters of its code without their flags."""
        code = '[$-409]yyyy-mm-dd hh:mm:ss;[Red]"minus "#,##0.00;"zero!";@'
        assert len(code) == 58
        book = xlwt.Workbook()
        book.add_sheet("first").write(0, 0, 45351, xlwt.easyxf(num_format_str=code))
        book.save(str(source))
        records = records_of(source)
        damaged = [(kind, fields[:2] + b"\0\0" + code.encode() if code.encode() in fields else fields)
                   for kind, fields in records]
        assert damaged != records
        save_records(target, damaged)
        return target

    @classmethod
    def make_damaged_styles(cls, sources):
        """The styles of an .xlsx damaged in ways that leave the archive sound."""
        sound = sources / "sound.xlsx"
        book = openpyxl.Workbook()
        sheet = book.active
        sheet.append([1012345678, DATE, "text"])
        sheet["A1"].number_format = "000-0000-0000"
        book.save(sound)
        with zipfile.ZipFile(sound) as archive:
            files = {name: archive.read(name) for name in archive.namelist()}
        styles = files["xl/styles.xml"]
        code_at = styles.index(b'formatCode="') + len(b'formatCode="')
        cases = {
            "cut": styles[: len(styles) // 2],
            "not utf-8": styles[:code_at] + b"\xb0" + styles[code_at:],
            "format id not a number": styles.replace(b'numFmtId="164"', b'numFmtId="x"', 1),
            "unknown entity": styles[:code_at] + b"&bad;" + styles[code_at:],
            "empty": b"",
        }
        # The same styles with every number in the plain format.
        plain = re.sub(rb'numFmtId="\d+"', b'numFmtId="0"', re.sub(rb"<numFmts.*?</numFmts>", b"", styles))
        for name, damaged in cases.items():
            path, defaulted = cls.folder / f"styles {name}.xlsx", sources / f"styles {name}.xlsx"
            for target, content in (path, damaged), (defaulted, plain):
                with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as archive:
                    for entry, data in files.items():
                        archive.writestr(entry, content if entry == "xl/styles.xml" else data)
            cls.expected[path.name] = cls.read_or_default(path, defaulted, openpyxl_cells)

    def test_every_workbook(self):
        self.assertGreater(len(self.expected), 40)
        for name, rows in self.expected.items():
            with self.subTest(name):
                ours = probe.read_dump(self.folder / name)
                self.assertIsNotNone(ours, "refused")
                self.assertEqual(trimmed(ours), rows)

    def test_what_xlrd_refuses_is_refused(self):
        self.assertEqual(len(self.refused), 3)
        for name in self.refused:
            with self.subTest(name):
                with self.assertRaises(Exception):
                    xlrd.open_workbook(self.folder / name, logfile=QUIET)
                self.assertIsNone(probe.read_dump(self.folder / name))

    def test_that_excel95_is_what_gnumeric_wrote(self):
        for name, code_page in ("excel95-949-1900.xls", 949), ("excel95-1252-1904.xls", 1252):
            book = xlrd.open_workbook(self.folder / name)
            self.assertEqual((book.biff_version, book.codepage), (50, code_page))
        self.assertEqual(self.expected["excel95-949-1900.xls"][1][:2], ["007", "홍길동"])
        self.assertEqual(self.expected["excel95-1252-1904.xls"][2][3], "1999-12-31 23:59:58")


unittest.main()
