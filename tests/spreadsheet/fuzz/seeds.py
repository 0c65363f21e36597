"""Writes the fuzzer's starting inputs into a folder: seeds.py FOLDER."""

import datetime
import os
import pathlib
import re
import subprocess
import sys
import zipfile

import openpyxl
import xlrd.compdoc
import xlwt
import xlwt.CompoundDoc

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "encrypted"))
import make_encrypted  # noqa: E402
import make_encrypted_xlsx  # noqa: E402
import make_obfuscated  # noqa: E402

folder = pathlib.Path(sys.argv[1])

book = xlwt.Workbook()
sheet = book.add_sheet("Sheet1")
sheet.write(0, 0, 1012345678, xlwt.easyxf(num_format_str="000-0000-0000"))
sheet.write(0, 1, datetime.datetime(2024, 2, 29, 9, 30), xlwt.easyxf(num_format_str="yyyy-mm-dd hh:mm"))
sheet.write_rich_text(1, 0, ["홍", ("길동", xlwt.easyfont("bold on"))])
for column, value in enumerate([1, 2.5, 0.1234567, True, xlwt.Formula("A1"), "text"]):
    sheet.write(2, column, value)
(folder / "records").write_bytes(book.get_biff_data())
book.save(str(folder / "small.xls"))
sheet.write(3, 0, "가" * 5000)
book.save(str(folder / "continued.xls"))

book = openpyxl.Workbook()
book.active.append(["홍 & _x000D_", 1.5, True, "#N/A", datetime.datetime(2024, 2, 29, 9, 30)])
book.save(folder / "small.xlsx")
with zipfile.ZipFile(folder / "small.xlsx") as archive:
    names = [name for name in archive.namelist() if name.startswith("xl/") and "theme" not in name]
    files = (name.encode() + archive.read(name).replace(b"\n", b"") for name in names)
    package = b"\n".join(files).replace(b"</t>", b"<![CDATA[a]]><!--b--></t>")
    offered_twice = b"<AlternateContent><Choice><xf/></Choice><Fallback><xf/></Fallback></AlternateContent>"
    (folder / "package").write_bytes(package.replace(b"</cellXfs>", offered_twice + b"</cellXfs>"))
    # A sheet large enough to be unpacked ahead of its reader, on a thread of its own, that still packs small.
    rows = b"<row><c><v>1</v></c></row>" * 40_000
    with zipfile.ZipFile(folder / "large.xlsx", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as large:
        for name in archive.namelist():
            large.writestr(name, archive.read(name).replace(b"</sheetData>", rows + b"</sheetData>"))

# Excel 95's workbooks, as Gnumeric writes them in the C locale: code page 1252, one with a text that a formula gives.
book = openpyxl.Workbook()
book.active.append(["caf\u00e9", 1.5, True, "=\"a\"&\"b\"", datetime.datetime(2024, 2, 29, 9, 30), 1012345678, "#N/A"])
book.active["F1"].number_format = "000-0000-0000"
book.save(folder / "excel95.xlsx")
subprocess.run(["ssconvert", "-T", "Gnumeric_Excel:excel_biff7", folder / "excel95.xlsx", folder / "excel95.xls"],
               check=True, capture_output=True, env=dict(os.environ, LC_ALL="C"))
(folder / "excel95.xlsx").unlink()
compound = xlrd.compdoc.CompDoc((folder / "excel95.xls").read_bytes(), logfile=open(os.devnull, "w"))
(folder / "excel95-records").write_bytes(bytes(compound.get_named_stream("Book")))

# The small workbook under Excel's default password, in RC4 with MD5 and in CryptoAPI RC4 with a 40-bit key: bare, and
# in their container.
for name, (file_pass, block_key) in {
    "rc4": make_encrypted.rc4_file_pass(make_encrypted.DEFAULT_PASSWORD),
    "cryptoapi": make_encrypted.cryptoapi_file_pass(40, 2, make_encrypted.DEFAULT_PASSWORD),
}.items():
    stream = make_encrypted.encrypted_stream((folder / "records").read_bytes(), file_pass, block_key)
    (folder / f"{name}-records").write_bytes(stream)
    xlwt.CompoundDoc.XlsDoc().save(str(folder / f"{name}.xls"), stream)

# The small workbook and Excel 95's obfuscated by XOR under Excel's default password, with the FilePass records of Excel
# 97 and of Excel 95: bare, and in their container.
for name, plain, excel95 in ("xor", "records", False), ("xor95", "excel95-records", True):
    stream = make_obfuscated.obfuscated_stream((folder / plain).read_bytes(), make_obfuscated.DEFAULT_PASSWORD, excel95)
    (folder / f"{name}-records").write_bytes(stream)
    make_obfuscated.save(folder / f"{name}.xls", stream, excel95)

# A text input begins with the eight bytes of a number to format.
for index, text in enumerate(['a,"b""\r\nc"\n\t_x000D_', r'[<=999]0\-#"a";[h]:mm;yyyy_)aaa;General']):
    (folder / f"text{index}").write_bytes(bytes.fromhex("000000000024e640") + text.encode())

# XML in UTF-16, which the first bytes of each part tell, by a byte-order mark or by the zero byte of its first
# character; and in an encoding that is refused by its declaration. The bare packages' parts hold no byte that ends a
# line, and a part's name ends at its first byte that is no ASCII or '<'.
def recoded(content, codec, mark, name):
    text = re.sub(rb"^<\?xml[^>]*\?>\s*", b"", content).decode()
    return mark + f'<?xml version="1.0" encoding="{name}"?>{text}'.encode(codec, "xmlcharrefreplace")


with zipfile.ZipFile(folder / "small.xlsx") as archive:
    names = [name for name in archive.namelist() if name.startswith("xl/") and "theme" not in name]
    for codec, mark, name in [("utf-16-le", b"", "UTF-16"), ("utf-16-be", b"\xfe\xff", "UTF-16BE"),
                              ("iso-8859-1", b"", "ISO-8859-1")]:
        parts = [part.encode() + recoded(archive.read(part).replace(b"\n", b""), codec, mark, name) for part in names]
        assert not any(b"\n" in part for part in parts)
        (folder / f"package-{codec}").write_bytes(b"\n".join(parts))
    # Unpacked ahead of its reader, which decodes it as it comes.
    rows = b"<row><c><v>1</v></c></row>" * 40_000
    with zipfile.ZipFile(folder / "large-utf-16.xlsx", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as large:
        for part in archive.namelist():
            content = archive.read(part).replace(b"</sheetData>", rows + b"</sheetData>")
            large.writestr(part, recoded(content, "utf-16-le", b"\xff\xfe", "UTF-16") if part.endswith(("xml", "rels"))
                           else content)

# .xlsx workbooks encrypted under Excel's default password. The agile one spins its password's hash only a few times,
# so that the fuzzer can afford to reach its package.
package = (folder / "small.xlsx").read_bytes()
(folder / "standard.encrypted").write_bytes(make_encrypted_xlsx.standard(package, make_encrypted.DEFAULT_PASSWORD))
(folder / "agile.encrypted").write_bytes(make_encrypted_xlsx.agile(package, make_encrypted.DEFAULT_PASSWORD, spins=10))

# What web sites send as .xls: a page with a table, in code page 949 and in UTF-8, and an Excel 2003 XML workbook.
page = """<html><head><meta http-equiv="Content-Type" content="text/html; charset=euc-kr"><style>td{}</style>
<script>if (a < b) document.write("<td>")</script></head><body><!-- a comment --><table border=1>
<thead><tr><th>이름<th colspan=2>핸드폰</tr></thead><tbody>
<tr><td rowspan="2">홍&nbsp;길동 &amp; &#44032;&#xAC00;<td>010<br/>5555<td><table><tr><td>안</table>
<tr><td colspan='2'>&eacute;&hellip;&bogus; &#0; < 1</td></tr></tbody></table></body></html>"""
(folder / "page-949.xls").write_bytes(page.encode("cp949"))
(folder / "page-utf8.xls").write_bytes(b"\xef\xbb\xbf" + page.replace("euc-kr", "utf-8").encode())
# Row groups in every order with spans that end with them, preformatted text, and references of every kind.
groups = """<table><caption>t</caption><tfoot><tr><td>f</tfoot><tr><td rowspan=0>a<td>b<tr><td>c</tr><tbody>
<tr><td rowspan=65534 colspan=100>d<td colspan="+2">e</tbody><thead><tr><th>h</thead><colgroup><col></colgroup><tr>
<td><pre>\n  x\r\n y</pre><td><textarea>\n<b>&amp</b></textarea><td>&notit; &copy=1 &#150; &#x80; &#xD800; &nvlt;</table>"""
(folder / "page-groups.xls").write_bytes(groups.encode())
# In gb18030: codes of two bytes, the euro's one, four-byte ones of each plane, and ones that code page 936 has
# private characters for.
(folder / "page-gb18030.xls").write_bytes(b'<meta charset="gb18030"><table><tr><td>\xb5\xe7\xca\xd3\xbb\xfa\x80<td>'
                                          b'\x81\x30\x81\x30\x81\x35\xf4\x37\x90\x30\x81\x30<td>\xa2\xe3\xfe\x50</table>')
workbook = """<?xml version="1.0"?>
<?mso-application progid="Excel.Sheet"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">
<Styles><Style ss:ID="s1"><NumberFormat ss:Format="@"/></Style></Styles><Worksheet ss:Name="a"><Table>
<Row><Cell ss:StyleID="s1"><Data ss:Type="String">01055550102</Data></Cell><Cell ss:Index="3" ss:MergeAcross="1">
<Data ss:Type="Number">1.5E-3</Data></Cell><Cell><Data ss:Type="Boolean">1</Data></Cell></Row>
<Row ss:Index="4" ss:Span="1"><Cell ss:MergeDown="1"><Data ss:Type="DateTime">2024-03-05T13:45:10.000</Data></Cell>
<Cell><Data ss:Type="Error">#N/A</Data></Cell><Cell><ss:Data ss:Type="String" xmlns="http://www.w3.org/TR/REC-html40">
<B>홍</B>&amp;&#10;</ss:Data></Cell></Row></Table></Worksheet></Workbook>"""
(folder / "workbook-2003.xls").write_bytes(workbook.encode())

# Pages in the encodings that they declare, each with a table as the HTML standard builds it: spans bounded by their
# row group, spanning to its end or far past the table, references of every form, and text that keeps its blanks.
laid_out = """<HTML><HEAD><META HTTP-EQUIV=Content-Type CONTENT="text/html; charset={label}"></HEAD><BODY><TABLE BORDER=1>
<THEAD><TR><TH ROWSPAN=3>{text}<TH ROWSPAN=0 COLSPAN=0>h</THEAD><TBODY><TR><TD ROWSPAN=0 COLSPAN=2>&amp &nbsp &not
&notin; &copy 2024 &AMP; &LT; &#128;&#146;&#150;&#x81; &#0;&#xD800;&#x110000;&#99999999999; &fjlig;&ampx &;
&CounterClockwiseContourIntegral;<TR><TD><P>p<DIV>d</DIV><PRE>
  a   b
</PRE><TEXTAREA>
 t  </TEXTAREA><LISTING>x</LISTING></TBODY><TFOOT><TR><TD ROWSPAN=65534 COLSPAN=100>f</TFOOT></TABLE>"""
for codec, label, text in [("gb18030", "gb18030", "电视机 ¥"), ("shift_jis", "shift_jis", "テレビ ｶﾅ"),
                           ("big5", "big5", "電視機"), ("koi8_r", "koi8-r", "Москва"),
                           ("cp1252", "iso-8859-1", "café €"), ("iso-8859-2", "latin2", "Łódź"),
                           ("cp949", "ks_c_5601-1987", "홍길동")]:
    (folder / f"page-{codec}.xls").write_bytes(laid_out.format(label=label, text=text).encode(codec))
latin = workbook.replace("홍", "é").replace("13:45:10.000", "23:59:59.800")
(folder / "workbook-2003-latin-1.xls").write_bytes(
    latin.replace('<?xml version="1.0"?>', '<?xml version = "1.0" encoding = "ISO-8859-1" ?>').encode("latin-1"))
