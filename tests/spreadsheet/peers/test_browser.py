"""Web pages read through QuarnExcel.dll beside headless Chromium, cell by cell: test_browser.py SHEETPROBE_EXE.

A copy of each page, with a script appended, tells what the browser draws of its first table: each shown cell's text
and where its box stands. Distinct top edges are the rows, distinct left edges the columns, so a cell is compared at
the place where the browser draws it, after the spans of the cells above and beside it."""

import json
import os
import re
import shutil
import subprocess
import sys
import unittest

import probe

PROGRAM = sys.argv.pop(1)

# Each shown cell of the first table, sent to the page that holds the copies of all pages in frames. A textarea's
# text is drawn in its box, which innerText passes over, so the script puts the text there first, as the box shows it;
# a picture is no text of a cell, and the script takes it away.
ORACLE = r"""<script>(function () {
  const table = document.querySelector("table");
  const shown = (element) => element.getClientRects().length > 0;
  const found = {tops: [], cells: []};
  for (const row of table ? table.rows : [])
    if (shown(row)) {
      found.tops.push(row.getBoundingClientRect().top);
      for (const cell of row.cells)
        if (shown(cell)) {
          const box = cell.getBoundingClientRect();
          found.cells.push({top: box.top, left: box.left, cell: cell});
        }
    }
  if (table) {
    for (const box of table.querySelectorAll("textarea")) {
      const text = document.createElement("span");
      text.style.whiteSpace = "pre";
      text.textContent = box.value;
      box.replaceWith(text);
    }
    for (const picture of table.querySelectorAll("img"))
      picture.remove();
    for (const paragraph of table.querySelectorAll("p")) {
      const block = document.createElement("div");
      block.append(...paragraph.childNodes);
      paragraph.replaceWith(block);
    }
  }
  for (const placed of found.cells) {
    placed.nested = placed.cell.querySelector("table") !== null;
    placed.text = placed.cell.innerText;
    delete placed.cell;
  }
  parent.postMessage({name: NAME, found: found}, "*");
})();</script>"""
# The page of frames writes what they sent into an element of its own, once all have sent it.
FRAMES = r"""<!DOCTYPE html><html><body><script>
  const found = {};
  window.addEventListener("message", (event) => {
    found[event.data.name] = event.data.found;
    if (Object.keys(found).length < COUNT)
      return;
    const out = document.createElement("script");
    out.type = "application/json";
    out.id = "oracle";
    out.textContent = JSON.stringify(found).replace(/</g, "\\u003c");
    document.body.appendChild(out);
  });
</script>FRAMES</body></html>"""
ORACLE_OUTPUT = re.compile(r'<script type="application/json" id="oracle">(.*?)</script>', re.S)

# Where our reader differs from the browser by design, as an import wants its cells. Each is applied to the browser's
# text of a cell, so that nothing else is hidden:
# - a non-breaking space is a blank like any other: runs of blanks show as one, and none at a line's ends;
# - a cell is trimmed at its ends, preformatted or not;
# - a paragraph stands on lines of its own but its margin gives no blank line (the oracle draws each <p> as a <div>);
# - the cells of a table inside a cell are joined by blanks, where the browser puts a tab between them.
# Numbers need nothing: our reader keeps each cell as written, which is what the browser shows.


def by_design(text, nested):
    if nested:
        text = text.replace("\t", " ")
    if "\xa0" in text:
        text = re.sub(r"[ \xa0]*\xa0[ \xa0]*", " ", text)
        text = re.sub(r" *\n *", "\n", text)
    return text.strip(" ")


# Upper case, unquoted attributes, no end tags, and the footer before the body, as HTML 4 had it; a browser draws it
# last.
OLD_MARKUP = """<HTML><HEAD><META HTTP-EQUIV=Content-Type CONTENT="text/html; charset=ks_c_5601-1987">
<TITLE>회원 목록</TITLE></HEAD><BODY BGCOLOR=#FFFFFF>
<TABLE BORDER=1 CELLPADDING=2 WIDTH=100%>
<THEAD><TR BGCOLOR=#C0C0C0><TH>이름<TH>핸드폰<TH ALIGN=CENTER>부서<TH>메모
<TFOOT><TR><TD COLSPAN=3 ALIGN=RIGHT>합계<TD>2명
<TBODY><TR><TD>홍길동<TD NOWRAP>010-5555-0102<TD ROWSPAN=2 VALIGN=TOP>영업1팀<TD><FONT COLOR=RED>신규</FONT>
<TR><TD>김영희<TD>01055550103<TD><B>휴면<BR>(2024)</B>
</TABLE></BODY></HTML>
"""

# Spans that their row group bounds, and groups that a browser draws elsewhere than the page writes them: the first
# head on top, the first foot at the bottom, and a second of either where it stands.
ROW_GROUPS = """<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>
<table border="1">
<tr><td>outside</td><td rowspan="2">into the head?</td></tr>
<thead><tr><th rowspan="3">head spans three</th><th>h2</th><th>h3</th></tr></thead>
<tfoot><tr><td>first foot</td></tr></tfoot><thead><tr><td>second head</td></tr></thead>
<tbody><tr><td>b1</td><td rowspan="0">to the group's end</td><td>b3</td></tr>
<tr><td>b4</td><td>b5</td></tr><tr><td>b6</td><td rowspan="5">past the group</td></tr></tbody>
<tbody><tr><td>c1</td><td>c2</td><td>c3</td></tr><tr><td rowspan="0" colspan="2">zero and two</td><td>c4</td></tr>
<tr><td>c5</td></tr></tbody>
<tfoot><tr><td colspan="3">second foot</td></tr></tfoot>
</table></body></html>
"""

# As Excel saves a sheet as a web page: x:num and x:str, number formats in the style sheet, conditional comments of
# both kinds, and the hidden row of column widths at the end.
EXCEL_WEB_PAGE = """<html xmlns:o="urn:schemas-microsoft-com:office:office"
xmlns:x="urn:schemas-microsoft-com:office:excel"
xmlns="http://www.w3.org/TR/REC-html40">
<head>
<meta http-equiv=Content-Type content="text/html; charset=ks_c_5601-1987">
<meta name=ProgId content=Excel.Sheet>
<meta name=Generator content="Microsoft Excel 11">
<link rel=File-List href="members_files/filelist.xml">
<style id="members_1234_Styles">
<!--table
	{mso-displayed-decimal-separator:"\\.";
	mso-displayed-thousand-separator:"\\,";}
.xl24
	{mso-style-parent:style0;
	mso-number-format:"\\@";}
.xl25
	{mso-style-parent:style0;
	mso-number-format:"yyyy\\\\-mm\\\\-dd";}
.xl26
	{mso-style-parent:style0;
	mso-number-format:"\\#\\,\\#\\#0";}
-->
</style>
<!--[if gte mso 9]><xml>
 <x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>회원</x:Name>
 </x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>
</xml><![endif]-->
</head>

<body link=blue vlink=purple>
<!--[if !excel]>&nbsp;&nbsp;<![endif]-->
<!--The following information was generated by Microsoft Office Excel's Publish as Web Page wizard.-->
<div id="members_1234" align=center x:publishsource="Excel">

<table x:str border=0 cellpadding=0 cellspacing=0 width=320 style='border-collapse:
 collapse;table-layout:fixed;width:240pt'>
 <col width=64 span=5 style='width:48pt'>
 <tr height=17 style='height:12.75pt'>
  <td height=17 width=64 style='height:12.75pt;width:48pt'>이름</td>
  <td width=64 style='width:48pt'>핸드폰</td>
  <td width=64 style='width:48pt'>가입일</td>
  <td width=64 style='width:48pt'>포인트</td>
  <td width=64 style='width:48pt'>비율</td>
 </tr>
 <tr height=17 style='height:12.75pt'>
  <td height=17 style='height:12.75pt'>홍길동</td>
  <td class=xl24 x:str="'01055550102">01055550102</td>
  <td class=xl25 align=right x:num="45356">2024-03-05</td>
  <td class=xl26 align=right x:num="12345">12,345</td>
  <td align=right x:num="0.25" x:fmla="=D2/49380">0.25</td>
 </tr>
 <tr height=17 style='height:12.75pt'>
  <td height=17 colspan=2 style='height:12.75pt;mso-ignore:colspan'>긴 이름의 회원입니다</td>
  <td class=xl25 align=right x:num="45357">2024-03-06</td>
  <td class=xl26 align=right x:num>-7</td>
  <td x:bool="TRUE" align=center>TRUE</td>
 </tr>
 <![if supportMisalignedColumns]>
 <tr height=0 style='display:none'>
  <td width=64 style='width:48pt'></td>
  <td width=64 style='width:48pt'></td>
  <td width=64 style='width:48pt'></td>
  <td width=64 style='width:48pt'></td>
  <td width=64 style='width:48pt'></td>
 </tr>
 <![endif]>
</table>

</div>
</body>

</html>
"""

REFERENCES = """<!DOCTYPE html><html><head><meta charset="utf-8"></head><body><table border="1">
<tr><td>a &amp b</td><td>x&nbspy</td><td>&not &notin; &notit;</td><td>&copy 2024</td></tr>
<tr><td>&AMP; &LT; &GT; &QUOT;</td><td>&#128; &#146; &#150; &#159; &#x81;</td><td>&#0; &#xD800; &#x110000; &#99999999999;</td>
<td>&#65 &#x42; &#X43;</td></tr>
<tr><td>&CounterClockwiseContourIntegral; &fjlig; &NotEqualTilde;</td><td>&bogus; &amp;amp; & x &; &#; &#x;</td>
<td>AT&ampT &ampere &lt3 &gt=</td><td>&nbsp;&nbsp;</td></tr>
<tr><td>&Eacute;&eacute &yuml; &hellip; &euro; &apos;</td><td>&zwnj;&zwj;|&lrm;</td><td>&#x1F600; &#128512;</td>
<td>&#13; &#x0D;</td></tr>
</table></body></html>
"""

TEXT_LAID_OUT = """<!DOCTYPE html><html><head><meta charset="utf-8"></head><body><table border="1">
<tr><td>one<br>two<br/>three</td><td><p>paragraph one</p><p>paragraph two</p>tail</td>
<td><div>line a</div><div><b>bold <i>italic</i></b> end</div></td><td>a <span>b</span><span> c</span>   d</td></tr>
<tr><td><pre>
  keep   blanks

and lines</pre></td><td>before<pre>  inside  </pre>after</td><td><listing>
 first
second</listing></td><td>a<textarea>
one
  two</textarea>b</td></tr>
<tr><td><ul><li>first<li>second</ul></td><td>x<hr>y</td><td>outer <table><tr><td>in1</td><td>in2</td></tr>
<tr><td>in3</td></tr></table> end</td><td><h3>title</h3>body &nbsp;text&nbsp;</td></tr>
</table></body></html>
"""

SITE_PAGE = """<!DOCTYPE html>
<html lang="ko"><head><meta charset="utf-8"><title>주소록 - 우리 회사</title>
<link rel="stylesheet" href="/site.css"><style>nav a { margin: 0 1em } td.num { text-align: right }</style>
<script>
  var template = "<table><tr><td>not this</td></tr></table>";
  document.addEventListener("DOMContentLoaded", function () {
    document.getElementById("greeting").textContent = "안녕하세요" + (1 < 2 ? "!" : "");
  });
</script></head>
<body>
<header><nav><ul><li><a href="/">처음</a></li><li><a href="/members">회원</a></li><li><a href="/help">도움말</a></li>
</ul></nav><p id="greeting"></p></header>
<main><h1>주소록</h1><form action="/search"><input name="q" placeholder="검색"><button>찾기</button></form>
<table class="list">
<caption>2024년 3월</caption>
<thead><tr><th scope="col">이름</th><th scope="col">핸드폰</th><th scope="col">주소</th></tr></thead>
<tbody>
<tr><td><a href="/m/1">홍길동</a></td><td class="num">010-5555-0102</td><td>서울특별시 중구<br>세종대로 110</td></tr>
<tr><td><a href="/m/2">김영희</a> <img src="/new.png" alt="신규"></td><td class="num">010-5555-0103</td>
<td><span class="city">부산</span> <span class="street">해운대로 1</span></td></tr>
</tbody></table>
<noscript><table><tr><td>script off</td></tr></table></noscript>
</main><footer><p>&copy; 2024 우리 회사</p></footer>
<script>document.querySelector("footer").hidden = false;</script>
</body></html>
"""

# Pages as they come: by name, the encoding of their bytes and their markup.
PAGES = {
    "old-markup": ("cp949", OLD_MARKUP),
    "row-groups": ("utf-8", ROW_GROUPS),
    "excel-web-page": ("cp949", EXCEL_WEB_PAGE),
    "references": ("utf-8", REFERENCES),
    "text-laid-out": ("utf-8", TEXT_LAID_OUT),
    "site-page": ("utf-8", SITE_PAGE),
}

# A page in each declared encoding, with text of the scripts that it holds: codec, the label declared, and a row.
ENCODED = {
    "949": ("cp949", "euc-kr", ["홍길동", "영업 1팀", "똠방각하 쀍"]),
    "utf-8": ("utf-8", "UTF-8", ["日本語", "Москва", "홍길동 € 😀"]),
    "windows-1252": ("cp1252", "windows-1252", ["café", "“quoted” – naïve", "€ 5 ‰ Œuvre"]),
    "latin1": ("cp1252", "iso-8859-1", ["Grüße", "€ ’ …", "Ærø"]),
    "iso-8859-2": ("iso-8859-2", "ISO-8859-2", ["Łódź", "Žluťoučký kůň", "Gdańsk ő ű"]),
    "gb18030": ("gb18030", "gb18030", ["电视机", "供应商 ¥ €", "𠀀 ẞ"]),
    "big5": ("big5", "big5", ["電視機", "台北市", "供應商"]),
    "shift_jis": ("shift_jis", "shift_jis", ["テレビ", "日本語", "ｶﾀｶﾅ 表示"]),
    "koi8-r": ("koi8_r", "koi8-r", ["Москва", "Ёлка", "Привет, мир"]),
}
for label, (codec, declared, texts) in ENCODED.items():
    PAGES[f"encoding-{label}"] = (codec, f"""<html><head>
<meta http-equiv="Content-Type" content="text/html; charset={declared}"><title>{texts[0]}</title></head><body>
<table border="1"><tr><th>{texts[0]}</th><th>{declared}</th></tr>
<tr><td>{texts[1]}</td><td>{texts[2]}</td></tr></table></body></html>
""")

# Where our reader shows a page otherwise than the browser, and is right to: none, once the differences by design are
# taken out of both.
KNOWN_OTHERWISE = {}


def trimmed(rows):
    """The rows without the empty cells at their ends, nor empty rows at the end."""
    rows = [row[:max([i + 1 for i, cell in enumerate(row) if cell], default=0)] for row in rows]
    while rows and not rows[-1]:
        rows.pop()
    return rows


def chromium():
    found = shutil.which("chromium")
    assert found, "chromium is not installed: scripts/test installs it"
    return found


def drawn_by_chromium(folder, names):
    """The first table of each page, whose copy with the oracle is in folder, as the browser draws it: rows of the
    texts of its shown cells. One browser draws them all, each in a frame."""
    frames = "".join(f'<iframe src="{name}.html" width="1200" height="900"></iframe>' for name in names)
    (folder / "frames.html").write_text(FRAMES.replace("COUNT", str(len(names))).replace("FRAMES", frames))
    # The frames send their tables after the page's own load may have ended: the budget of virtual time lets every
    # task run before the page is dumped, and costs no time where none is waiting.
    arguments = [chromium(), "--headless", "--disable-gpu", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic",
                 "--virtual-time-budget=10000", f"--user-data-dir={folder / 'profile'}", "--dump-dom",
                 (folder / "frames.html").as_uri()]
    if os.geteuid() == 0:
        arguments.insert(1, "--no-sandbox")
    dom = subprocess.run(arguments, check=True, stdin=subprocess.DEVNULL, capture_output=True, timeout=300).stdout
    sent = ORACLE_OUTPUT.search(dom.decode("utf-8"))
    assert sent, "the browser's frames did not all tell their tables"
    return {name: placed(found) for name, found in json.loads(sent.group(1)).items()}


def placed(found):
    tops = sorted(set(found["tops"]) | {cell["top"] for cell in found["cells"]})
    lefts = sorted({cell["left"] for cell in found["cells"]})
    rows = [[""] * len(lefts) for _ in tops]
    for cell in found["cells"]:
        rows[tops.index(cell["top"])][lefts.index(cell["left"])] = by_design(cell["text"], cell["nested"])
    return trimmed(rows)


def differences(ours, theirs):
    """The cells that differ, as (row, column): (ours, the browser's)."""
    if ours is None:
        return {"refused": (None, "read")}
    found = {}
    for row in range(max(len(ours), len(theirs))):
        mine = ours[row] if row < len(ours) else []
        drawn = theirs[row] if row < len(theirs) else []
        for column in range(max(len(mine), len(drawn))):
            pair = (mine[column] if column < len(mine) else "", drawn[column] if column < len(drawn) else "")
            if pair[0] != pair[1]:
                found[(row, column)] = pair
    return found


class BesideChromium(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = probe.temporary_folder(cls)
        (folder / "browser").mkdir()
        for name, (codec, markup) in PAGES.items():
            page = markup.encode(codec)
            (folder / f"{name}.xls").write_bytes(page)
            (folder / "browser" / f"{name}.html").write_bytes(page + ORACLE.replace("NAME", json.dumps(name)).encode())
        probe.run(PROGRAM, "read", folder)
        cls.ours = {name: probe.read_dump(folder / f"{name}.xls") for name in PAGES}
        cls.theirs = drawn_by_chromium(folder / "browser", list(PAGES))

    def test_every_page_shows_the_cells_that_the_browser_draws(self):
        for name in PAGES:
            with self.subTest(name):
                ours = None if self.ours[name] is None else trimmed(self.ours[name])
                self.assertEqual(differences(ours, self.theirs[name]), KNOWN_OTHERWISE.get(name, {}),
                                 f"(row, column): (ours, the browser's) in {name}")


unittest.main()
