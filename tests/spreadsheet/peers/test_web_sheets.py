"""What web sites send as .xls, read by QuarnExcel.dll in every encoding and beside LibreOffice's reading of the same
files: test_web_sheets.py SHEETPROBE_EXE."""

import pathlib
import sys
import unittest

import webencodings

import probe

sys.path.append(str(pathlib.Path(__file__).resolve().parents[3] / "scripts" / "lib"))
import charset_labels

PROGRAM = sys.argv.pop(1)

# A portal's address book as a page: references, spans, blanks to collapse, a break and a table inside a cell, and a
# script, a style and a comment that show nothing. {meta} stands for the declaration of its encoding.
PAGE = """<html><head>{meta}
<title>주소록</title><style>td { mso-number-format: "\\@" }</style><script>var a = "<td>x</td>";</script></head>
<body><!-- <table><tr><td>old</td></tr></table> -->
<table border="1">
<tr><th>이름</th><th>핸드폰</th><th>회사전화</th><th>메모</th></tr>
<tr><td>홍&nbsp;길동</td><td>01055550102</td><td>02-555-0311</td><td>&lt;주&gt; &amp; &#44608;&#xC601; &eacute;</td></tr>
<tr><td colspan="2">노을빛   출판</td><td>0012</td><td>1.50</td></tr>
<tr><td rowspan="2">여름솔</td><td>010-5555-0313</td><td>&nbsp;</td><td>
   공백이    많은
   메모 </td></tr>
<tr><td>010-5555-0314</td><td>1984-05-02</td><td>마지막 <b>굵게</b></td></tr>
<tr><td>마루한</td><td>산행<br>매월 둘째 주</td><td>x</td><td>바깥 <table><tr><td>안1</td><td>안2</td></tr><tr><td>안3</td></tr></table> 끝</td></tr>
</table></body></html>
"""
PAGE_CELLS = [
    ["이름", "핸드폰", "회사전화", "메모"],
    ["홍 길동", "01055550102", "02-555-0311", "<주> & 김영 é"],
    ["노을빛 출판", "", "0012", "1.50"],
    ["여름솔", "010-5555-0313", "", "공백이 많은 메모"],
    ["", "010-5555-0314", "1984-05-02", "마지막 굵게"],
    ["마루한", "산행\n매월 둘째 주", "x", "바깥\n안1 안2\n안3\n끝"],
]
# Where LibreOffice reads the page otherwise, and we do so by design: it drops a number's leading zeros and trailing
# zeros where we keep a cell as written, as in every format we read; it makes a new row of each line after a <br>, and
# rows and columns of a table inside a cell, where we keep each in its cell.
PAGE_OTHERWISE = {(1, 1): "1055550102", (2, 2): "12", (2, 3): "1.5", (5, 1): "산행", (5, 3): "바깥"}
PAGE_ROWS_ADDED = [["", "매월 둘째 주", "", "안1", "안2"], ["", "", "", "안3"], ["", "", "", "끝"]]

ENCODINGS = {
    "euc-kr.xls": ("cp949", '<meta http-equiv="Content-Type" content="text/html; charset=euc-kr">'),
    "charset-euc-kr.xls": ("cp949", "<meta charset=euc-kr>"),
    "undeclared-949.xls": ("cp949", ""),
    "utf-8.xls": ("utf-8", '<meta charset="utf-8">'),
    "marked-utf-8.xls": ("utf-8-sig", ""),
    "undeclared-utf-8.xls": ("utf-8", ""),
}

# An address book as Excel 2003 saves it in XML, with every type of data, jumps and a merged cell.
WORKBOOK = """<?xml version="1.0"?>
<?mso-application progid="Excel.Sheet"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:o="urn:schemas-microsoft-com:office:office"
 xmlns:x="urn:schemas-microsoft-com:office:excel" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"
 xmlns:html="http://www.w3.org/TR/REC-html40">
 <Styles>
  <Style ss:ID="Default" ss:Name="Normal"><Alignment ss:Vertical="Bottom"/></Style>
  <Style ss:ID="text"><NumberFormat ss:Format="@"/></Style>
  <Style ss:ID="date"><NumberFormat ss:Format="yyyy\\-mm\\-dd"/></Style>
  <Style ss:ID="time"><NumberFormat ss:Format="yyyy\\-mm\\-dd\\ hh:mm:ss"/></Style>
 </Styles>
 <Worksheet ss:Name="주소록">
  <Table ss:ExpandedColumnCount="6" ss:ExpandedRowCount="5" x:FullColumns="1" x:FullRows="1">
   <Column ss:Width="80"/>
   <Row><Cell><Data ss:Type="String">이름</Data></Cell><Cell><Data ss:Type="String">핸드폰</Data></Cell>
    <Cell><Data ss:Type="String">생일</Data></Cell><Cell><Data ss:Type="String">수</Data></Cell>
    <Cell><Data ss:Type="String">참</Data></Cell><Cell><Data ss:Type="String">오류</Data></Cell></Row>
   <Row><Cell><Data ss:Type="String">노을빛</Data></Cell>
    <Cell ss:StyleID="text"><Data ss:Type="String">01055550311</Data></Cell>
    <Cell ss:StyleID="date"><Data ss:Type="DateTime">1984-05-02T00:00:00.000</Data></Cell>
    <Cell><Data ss:Type="Number">1012345678</Data></Cell><Cell><Data ss:Type="Boolean">1</Data></Cell>
    <Cell><Data ss:Type="Error">#N/A</Data></Cell></Row>
   <Row ss:Index="4"><Cell ss:MergeAcross="1"><Data ss:Type="String">합친 칸</Data></Cell>
    <Cell ss:StyleID="time"><Data ss:Type="DateTime">2024-03-05T13:45:10.000</Data></Cell>
    <Cell><Data ss:Type="Number">0.25</Data></Cell><Cell><Data ss:Type="Boolean">0</Data></Cell></Row>
   <Row><Cell ss:Index="2"><ss:Data ss:Type="String" xmlns="http://www.w3.org/TR/REC-html40"
    ><B>굵게</B> <Font html:Color="#FF0000">빨강</Font></ss:Data></Cell>
    <Cell ss:Index="5"><Data ss:Type="Number">-1.5E-3</Data></Cell><Cell><Data ss:Type="String">두&#10;줄</Data></Cell></Row>
  </Table>
 </Worksheet>
 <Worksheet ss:Name="둘째"><Table><Row><Cell><Data ss:Type="String">other</Data></Cell></Row></Table></Worksheet>
</Workbook>
"""
WORKBOOK_CELLS = [
    ["이름", "핸드폰", "생일", "수", "참", "오류"],
    ["노을빛", "01055550311", "1984-05-02", "1012345678", "TRUE", "#N/A"],
    ["", "", "", "", "", ""],
    ["합친 칸", "", "2024-03-05 13:45:10", "0.25", "FALSE", ""],
    ["", "굵게 빨강", "", "", "-0.0015", "두\n줄"],
]
# LibreOffice 7.4 leaves truth values and errors of this format out, where we show them as the other formats do.
WORKBOOK_OTHERWISE = {(1, 4): "", (1, 5): "", (3, 4): ""}


# Every label of the encodings that browsers know, and the encoding that each names.
LABELS = dict(charset_labels.labels())
# Refused by name: encodings that no code page of the system holds, and two whose code pages Wine 8 does not know.
NOT_READ = {"replacement", "iso-8859-8-i", "iso-8859-10", "iso-8859-14", "iso-8859-16", "gb18030", "iso-2022-jp"}
# The text of a page in an encoding of many bytes a character.
SAMPLES = {"gbk": "电视机 中文", "big5": "電視機 中文", "shift_jis": "テレビ 日本語", "euc-jp": "日本語 テレビ",
           "euc-kr": "홍길동 주소록", "utf-8": "é 😀 한"}
# Python's codec for each encoding is the peer, but for bytes where the system's table is the older one and shows
# another character (the x-mac-cyrillic of Mac OS 9, iso-8859-7 before 2003, the ohm sign for the omega of macintosh
# and the overline for the macron of iso-8859-8), or a byte that only the browsers' koi8-u holds.
SYSTEM_SHOWS = {
    "macintosh": {0xBD: "\u2126"},
    "x-mac-cyrillic": {0xA2: "¢", 0xB6: "∂", 0xFF: "¤"},
    "iso-8859-7": {0xA1: "\u02bd", 0xA2: "\u02bc"},
    "iso-8859-8": {0xAF: "\u203e"},
    "koi8-u": {0xAE: "ў", 0xBE: "Ў"},
}
# Bytes that Python's codec reads and the system does not: a page that holds one is refused.
SYSTEM_REFUSES = {"macintosh": [0xF0], "iso-8859-7": [0xA4, 0xA5, 0xAA], "iso-8859-8": [0xFD, 0xFE]}


def page_in(label, cells):
    return (b'<html><head><meta http-equiv="Content-Type" content="text/html; charset=' + label.encode() + b'">'
            b"</head><body><table><tr>" + b"".join(b"<td>x" + cell + b"x</td>" for cell in cells) +
            b"</tr></table></body></html>")


def codec_of(encoding):
    """As the HTML standard reads a page's declaration: UTF-16 as UTF-8, and x-user-defined as windows-1252."""
    if encoding in ("utf-16le", "utf-16be"):
        return "utf-8"
    return "cp1252" if encoding == "x-user-defined" else webencodings.lookup(encoding).codec_info.name


def cells_of(encoding):
    """Bytes, and what Python's codec reads them as, for each character of the encoding's upper half that shows."""
    codec = codec_of(encoding)
    if codec == "utf-8" or encoding in SAMPLES:
        text = SAMPLES.get(encoding, SAMPLES["utf-8"])
        return [(text.encode(codec), text)]
    cells = []
    for byte in range(0x80, 0x100):
        try:
            character = bytes([byte]).decode(codec)
        except UnicodeDecodeError:
            continue
        if character.isprintable() and not character.isspace() and byte not in SYSTEM_REFUSES.get(encoding, ()):
            cells.append((bytes([byte]), SYSTEM_SHOWS.get(encoding, {}).get(byte, character)))
    return cells


def trimmed(rows):
    """The rows without the empty cells at their ends, nor empty rows at the end."""
    rows = [row[:max([i + 1 for i, cell in enumerate(row) if cell], default=0)] for row in rows]
    while rows and not rows[-1]:
        rows.pop()
    return rows


def otherwise(rows, changes, added=()):
    changed = [list(row) for row in rows]
    for (row, column), text in changes.items():
        changed[row][column] = text
    return trimmed(changed + list(added))


class WebSheets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = probe.temporary_folder(cls)
        for name, (encoding, meta) in ENCODINGS.items():
            (cls.folder / name).write_bytes(PAGE.replace("{meta}", meta).encode(encoding))
        (cls.folder / "workbook-2003.xls").write_text(WORKBOOK, encoding="utf-8")
        for label, encoding in LABELS.items():
            cells = [bytes_ for bytes_, _ in cells_of(encoding)] if encoding not in NOT_READ else [b"a"]
            (cls.folder / f"label-{label}.xls").write_bytes(page_in(label, cells))
        for encoding, refused in SYSTEM_REFUSES.items():
            for byte in refused:
                (cls.folder / f"refused-{encoding}-{byte:x}.xls").write_bytes(page_in(encoding, [bytes([byte])]))
        probe.run(PROGRAM, "read", cls.folder)

    def test_a_page_in_every_encoding(self):
        for name in ENCODINGS:
            with self.subTest(name):
                self.assertEqual(probe.read_dump(self.folder / name), PAGE_CELLS)

    def test_a_page_in_each_label_that_browsers_know_as_pythons_codecs_read_it(self):
        for label, encoding in LABELS.items():
            with self.subTest(label):
                read = probe.read_dump(self.folder / f"label-{label}.xls")
                if encoding in NOT_READ:
                    self.assertIsNone(read)
                else:
                    self.assertEqual(read, [[f"x{text}x" for _, text in cells_of(encoding)]])

    def test_the_table_of_labels_is_the_one_that_its_script_writes(self):
        self.assertEqual(charset_labels.OUTPUT.read_text(), charset_labels.table())

    def test_a_page_with_a_byte_that_the_system_does_not_read_is_refused(self):
        for path in self.folder.glob("refused-*.xls"):
            with self.subTest(path.name):
                self.assertIsNone(probe.read_dump(path))

    def test_a_page_beside_libreoffice(self):
        theirs = probe.read_with_libreoffice(self.folder / "euc-kr.xls")
        self.assertEqual(trimmed(theirs), otherwise(PAGE_CELLS, PAGE_OTHERWISE, PAGE_ROWS_ADDED))

    def test_an_xml_workbook_beside_libreoffice(self):
        path = self.folder / "workbook-2003.xls"
        self.assertEqual(probe.read_dump(path), WORKBOOK_CELLS)
        theirs = probe.read_with_libreoffice(path)
        self.assertEqual(trimmed(theirs), otherwise(WORKBOOK_CELLS, WORKBOOK_OTHERWISE))


unittest.main()
