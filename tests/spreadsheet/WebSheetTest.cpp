// What web sites send with the name of a workbook: an HTML table, or a workbook in Excel 2003's XML.
#include "DeclaredEncodings.h"
#include "Fixtures.h"
#include "core/Unicode.h"
#include "parse/web/HtmlReference.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace QE
{
namespace
{
using namespace std::literals;

// Expected text is written as a grid: '|' parts the cells of a row and '/' parts the rows, so
// "a|b/c|d" is two rows of two cells. A '|' or '/' inside a cell looks the same, which the tests
// of references use to put many samples in one cell.
struct Case
{
    // Raw bytes in whatever encoding the case is about; some tests wrap them in Table() first,
    // others pass them as a whole page.
    std::string input;
    std::u16string shown;
};

// Adds no <tr>, so a case may begin with a bare <td>. The closing tags come right after the rows,
// so a tag left unfinished at the end of a case swallows "</table>" too.
std::string Table(const std::string& rows)
{
    return "<html><body><table>" + rows + "</table></body></html>";
}

// Korean, leading zeros, references, spans, a break and a table inside a cell, and what a browser does not show.
const std::u16string kContacts =
    u"<html><head><title>주소록</title><style>td { color: red }</style>"
    u"<script>document.write('<table><tr><td>no</td></tr></table>')</script></head>"
    u"<body><!-- <table><tr><td>old</td></tr></table> -->\r\n"
    u"<table border=1>\r\n"
    u"<tr><th>이름</th><th>핸드폰</th><th>메모</th></tr>\r\n"
    u"<tr><td> 홍&nbsp;길동 </td><td>01055550102</td><td>산행<br>매월 둘째 주</td></tr>\r\n"
    u"<tr><td colspan=2>&#44608;&#xC601;&amp;&lt;주&gt;</td><td>0012</td></tr>\r\n"
    u"<tr><td>바깥 <table><tr><td>안1</td><td>안2</td></tr><tr><td>안3</td></tr></table> "
    u"끝</td><td>&nbsp;</td><td>1.50</td></tr>\r\n"
    u"</table></body></html>";
// In the third row the cell with colspan=2 leaves an empty place after it, hence "||" before 0012.
// In the fourth, the inner table becomes lines of the outer cell, with its cells joined by a
// blank, and the cell that holds just &nbsp; is empty. Numbers such as 01055550102 and 1.50 stay
// as typed.
constexpr char16_t kContactCells[] = u"이름|핸드폰|메모/홍 길동|01055550102|산행\n매월 둘째 주/"
                                     u"김영&<주>||0012/바깥\n안1 안2\n안3\n끝||1.50";

// Two bytes for each UTF-16 unit are the most that code page 949 needs, and the result is then cut
// to the count written. A character that the code page lacks would be replaced without an error,
// so the text must hold none.
std::string InKoreanCodePage(std::u16string_view text)
{
    const int size = static_cast<int>(text.size());
    std::string bytes(size * 2, '\0');
    bytes.resize(WideCharToMultiByte(949, 0, AsWide(text.data()), size, bytes.data(), size * 2, nullptr, nullptr));
    return bytes;
}

// The mark FF FE announces little-endian units, which is how they lie in memory on Windows. The
// length is given in bytes because ASCII characters leave zero bytes that would end a C string.
std::string InUtf16(std::u16string_view text)
{
    return "\xFF\xFE"s + std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
}

// Case holds UTF-16, so the refusal is widened character by character, without its terminating
// null; this works for ASCII text.
const std::u16string kRefusedText(std::begin(kRefused), std::end(kRefused) - 1);

// The page must contain "<title>" as single bytes: if find() fails, insert() throws
// std::out_of_range. It therefore suits the Korean and UTF-8 pages but not the UTF-16 one.
std::string Declaring(std::string page, const std::string& meta)
{
    return page.insert(page.find("<title>"), meta);
}

TEST(HtmlTable, ReadsAPortalsPageInEveryEncodingAsABrowserShowsIt)
{
    const std::string korean = InKoreanCodePage(kContacts);
    const std::string utf8 = ToUtf8(kContacts);
    const Text withMark = u"\uFEFF" + kContacts;
    // The Korean and the UTF-8 page each appear once with no declaration and no mark, so there the
    // bytes alone must tell the encoding. The three Korean labels differ in name but must lead to
    // the same decoding, and a blank line before <html> must not hide the page.
    const std::string cases[] = {
        Declaring(korean, "<meta charset=euc-kr>"),
        Declaring(korean, "<META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=ks_c_5601-1987'>"),
        korean,
        "\xEF\xBB\xBF" + utf8,
        Declaring(utf8, "<meta charset=\"UTF-8\">"),
        utf8,
        InUtf16(kContacts),
        "\r\n" + Declaring(korean, "<meta charset=windows-949 />"),
    };
    for (const std::string& page : cases)
        EXPECT_EQ(Show(page), ToUtf8(kContactCells)) << page.substr(0, 120);
    // The two bytes are "é" in UTF-8 and a syllable in code page 949.
    EXPECT_EQ(Show("<meta charset=euc-kr>" + Table("<td>\xC3\xA9")), ToUtf8(u"챕"));
    // With no declaration, bytes that are valid UTF-8 are read as UTF-8 before Korean is
    // considered.
    EXPECT_EQ(Show(Table("<td>\xC3\xA9")), ToUtf8(u"é"));
}

// Any label that browsers know names the encoding of the page, in either form of <meta>. As the HTML standard has it,
// UTF-16 declared in bytes that show the declaration is UTF-8, and x-user-defined is windows-1252.
TEST(HtmlTable, ReadsAPageInTheEncodingThatItsMetaNames)
{
    // The shared table also serves the XML test, so labels with a meaning of their own in HTML are
    // added to a copy: a workbook that declares x-user-defined is refused, while a page is read.
    std::vector<DeclaredText> cases(std::begin(kDeclaredTexts), std::end(kDeclaredTexts));
    cases.push_back({"x-user-defined", "\x80", u"€"});
    cases.push_back({"UTF-16LE", "\xC3\xA9", u"é"});
    for (const auto& [label, bytes, text] : cases)
    {
        const std::string table = "<body><table><td>" + bytes + "</td></table></body></html>";
        // The second form puts blanks around '=' and the label in quotes within the quoted value.
        // In the third, taking the unclosed 'utf-8 as a name would decode the cell as UTF-8 and
        // ignore the label that follows.
        const std::string pages[] = {
            "<html><head><meta charset=\"" + label + "\"><title>t</title></head>" + table,
            "<HTML><HEAD><META HTTP-EQUIV=Content-Type CONTENT=\"text/html; charset = '" + label + "'\"></HEAD>" +
                table,
            // A quote that is not closed names nothing.
            "<meta content=\"text/html; charset='utf-8\"><meta content=\"charset=" + label + "\">" + table,
        };
        for (const std::string& page : pages)
            EXPECT_EQ(Show(page), ToUtf8(text)) << page;
    }
}

// Never as another encoding, and never by the bytes alone where the page names one.
TEST(HtmlTable, RefusesAPageInAnEncodingThatIsNotReadByItsName)
{
    for (const auto& [label, bytes, reason] : kRefusedTexts)
    {
        const std::string page = "<meta charset=" + label + "><table><td>" + bytes;
        // The reason is compared with the end of the message, so whatever words come before it may
        // change freely.
        EXPECT_TRUE(RefusalOf(page).ends_with(ToUtf8(reason))) << page << ": " << RefusalOf(page);
    }
}

TEST(HtmlTable, LaysOutCellsAsABrowserDoes)
{
    // In the second case "a" holds column 1 for two rows, so "d" starts in column 2; rowspan 0
    // carries "e" to the last row, leaving "g" with three empty places. In the third, "a" covers
    // two columns but no cell begins in the second, so it is not shown and the result is two
    // columns wide. A span of "x" counts as 1 and "2px" as 2. Rows of a second table are left out.
    const Case cases[] = {
        {Table("<td>a<td>b<tr><td>c<th>d</table><table><tr><td>second"), u"a|b/c|d"},
        {Table("<tr><td rowspan=2>a<td colspan=\"2\">b<td>c<tr><td>d<td rowspan='0'>e<td>f<tr><td>g"),
         u"a|b||c/|d|e|f/g|||"},
        {Table("<tr><td rowspan=3 colspan=2>a</td><td>b</td></tr><tr><td>c</td></tr><tr><td>d</td></tr><tr><td>e"),
         u"a|b/|c/|d/e|"},
        {Table("<td colspan=x>a<td colspan=2px>b<td>c<tr><td>1<td>2<td>3<td>4"), u"a|b||c/1|2|3|4"},
        {Table("<caption>Title</caption><thead><tr><th>h</thead><tbody><td>a</tbody><tfoot><td>f"), u"h/a/f"},
        {Table("<tr>between<td>a</td>and</tr>after"), u"a"},
        {Table("<td>a</td></tr><td>b"), u"a/b"},
        {Table(""), u""},
        {Table("<td><table><tr><td>x</table>y<table><td>z</table>"), u"x\ny\nz"},
    };
    for (const auto& [input, shown] : cases)
        EXPECT_EQ(Show(input), ToUtf8(shown)) << input;
}

TEST(HtmlTable, ShowsTextAsABrowserDoes)
{
    // A quoted '>' as in 'x>y' does not end a tag, while one right after "c=" does, which is why
    // "d" shows as text. Numbers for zero, a surrogate, or anything past U+10FFFF become U+FFFD,
    // including 99999999999, which does not fit in 32 bits; a reference with no digits stays as
    // written. Both <!---> and <!--> are complete comments, so the "f" and "g" after them show.
    const Case cases[] = {
        {"<td>\t a \r\n  b&#32;&#10;c&nbsp; </td>", u"a b c"},
        {"<td>a <br> b<br/><br>c<BR>d</br>e</td>", u"a\nb\n\nc\nd\ne"},
        {"<td><br>a<br></td>", u"a"},
        {"<td><p>a</p><p>b</p>c<div>d</div></td>", u"a\nb\nc\nd"},
        {"<td><b>bo</b>ld <a href='x>y'>link</a> <img src=x alt=img></td>", u"bold link"},
        {"<td>&amp;lt; &bogus; &#0; &#xD800; &#x110000; &#99999999999; &#x; &#65&#x42;</td>",
         u"&lt; &bogus; \uFFFD \uFFFD \uFFFD \uFFFD &#x; AB"},
        {"<td>&eacute;&euro;&hellip;&thetasym;&apos;&#x1F600;</td>", u"é€…ϑ'😀"},
        {"<td>a<script>x</td><td>'</script>b<style>c</STYLE >d<!-- e --><!--->f<!-->g<?php h ?>i<!x></td>", u"abdfgi"},
        {"<td>1 < 2 <3 </ 4</td>", u"1 < 2 <3 </ 4"},
        {"<td title=\"a\"b c=>\"d\">e</td>", u"\"d\">e"},
        {"<td>x</td><td>cut <b", u"x|cut"},
        {"<td>x</td><td><script>never closed</td>", u"x"},
    };
    for (const auto& [input, shown] : cases)
        EXPECT_EQ(Show(Table(input)), ToUtf8(shown)) << input;
}

// Each as headless Chromium shows it.
TEST(HtmlTable, ReadsReferencesAsTheStandardDoes)
{
    // The longest known name wins: &notin; is one character, but &notit; is &not followed by
    // "it;". Some names need their semicolon, so &zwnj stays as written. Decoded text is not read
    // again, so &ampamp; gives "&amp;". Numbers from 128 to 159 go through windows-1252, making
    // 128 a euro sign, while 129 has no character there and stays U+0081.
    const Case cases[] = {
        {"&amp|&amp;|&AMP;|&LT;|&GT|&COPY|&lt|&LTX", u"&|&|&|<|>|©|<|<X"},
        {"&copy 2024|&not|&notin;|&notit;|&ampx|&ampamp;|&frac34 &frac345 &middotx",
         u"© 2024|¬|∉|¬it;|&x|&amp;|¾ ¾5 ·x"},
        {"&Aacute;&Aacutex&aacute|&zwnj|&xyz;|&;", u"ÁÁxá|&zwnj|&xyz;|&;"},
        {"&NotEqualTilde;|&nvlt;|&fjlig;|&Afr;|&CounterClockwiseContourIntegral;", u"≂̸|<⃒|fj|𝔄|∳"},
        {"&#x80;&#128;|&#146;|&#150;|&#x81;|&#159;|&#x41 &#65x &#X42;", u"€€|’|–|\u0081|Ÿ|A Ax B"},
        {"&#0;|&#xD800;|&#xDFFF;|&#x110000;|&#1114111;|&#xFFFE;", u"\uFFFD|\uFFFD|\uFFFD|\uFFFD|\U0010FFFF|\uFFFE"},
    };
    for (const auto& [input, shown] : cases)
        EXPECT_EQ(Show(Table("<td>" + input + "</td>")), ToUtf8(shown)) << input;
}

// In a value a name without its semicolon stays as written before '=' or a letter or digit, as in a link's query.
TEST(HtmlTable, ReadsReferencesInAValueAsTheStandardDoes)
{
    // No value means that the text stays as written. A blank after &copy lets it be read, and a
    // semicolon settles it even before '='. The rule is for names: &#150= is still read, and
    // becomes U+2013 as it would in text.
    const std::pair<TextView, std::optional<uint32_t>> cases[] = {
        {u"&copy=2", std::nullopt}, {u"&copyx", std::nullopt}, {u"&notin", std::nullopt}, {u"&lt3", std::nullopt},
        {u"&copy x", 0xA9},         {u"&copy;x", 0xA9},        {u"&amp;=", u'&'},         {u"&#150=", 0x2013},
    };
    for (const auto& [value, character] : cases)
    {
        const std::optional<HtmlReference> reference = ReadHtmlReference(value, ReferencePlace::AttributeValue);
        EXPECT_EQ(reference ? std::optional(reference->character) : std::nullopt, character) << ToUtf8(value);
    }
    // References in an attribute are resolved before the span is parsed: &#50; is the digit 2, and
    // "2&" counts as 2. So "a" and "b" take two columns each and "c" stands in the fifth.
    EXPECT_EQ(Show(Table("<td colspan='&#50;'>a<td colspan=\"2&amp\">b<td>c<tr><td>1<td>2<td>3<td>4<td>5")),
              "a||b||c/1|2|3|4|5");
}

TEST(HtmlTable, KeepsTheBlanksOfPreformattedText)
{
    // One line break right after <pre>, <listing> or <textarea> is dropped and a second is kept,
    // so "x<pre>\n\nkept" shows an empty line. CR LF and a lone CR each become one line break. A
    // <textarea> decodes references but shows tags as text. A <pre> left open ends with its cell,
    // so the next cell folds its blanks again.
    const Case cases[] = {
        {"<pre>\n  a  b\n\n c</pre>", u"a  b\n\n c"},
        {"<pre>\r\nx\ty\r\nz\rw</pre>after", u"x\ty\nz\nw\nafter"},
        {"x<pre>\n\nkept</pre>", u"x\n\nkept"},
        {"<PRE><b>a</b>\n  b</PRE>", u"a\n  b"},
        {"<listing>\nl  1\nl  2</listing>", u"l  1\nl  2"},
        {"a <textarea>\n t &amp;  <b>x</b>\n</textarea> b", u"a  t &  <b>x</b>\nb"},
        {"a <pre>b&nbsp; c</pre>", u"a\nb  c"},
        {"<pre>a  b</td><td>c  d", u"a  b|c d"},
    };
    for (const auto& [input, shown] : cases)
        EXPECT_EQ(Show(Table("<td>" + input + "</td>")), ToUtf8(shown)) << input;
}

// A span reaches no further than its row group; a browser draws the first <thead> first and the first <tfoot> last, and
// no row or column that no cell begins in.
TEST(HtmlTable, LaysOutRowGroupsAsABrowserDoes)
{
    // In the first case "A" asks for three rows but its group has two, so "x" starts in the first
    // column. A second <thead> or <tfoot> stays where it is written, hence h3 and f2 among the
    // body rows. An empty row is not shown yet uses up a span: "a" with rowspan=2 ends in it, and
    // "c" goes to the first column. With "x" three wide above "a" and "b" two wide, cells begin in
    // columns 1, 3 and 4, so three columns are shown.
    const Case cases[] = {
        {"<tfoot><tr><td>F</td></tr></tfoot><tbody><tr><td rowspan=3>A<td>b</tr><tr><td>c</tr></tbody>"
         "<tbody><tr><td>x<td>y</tr></tbody><thead><tr><td>H</td></tr></thead>"
         "<tr><td rowspan=0>z<td>1<tr><td>2<tr><td>3",
         u"H|/A|b/|c/x|y/z|1/|2/|3/F|"},
        {"<tr><td rowspan=2>a<td>b</tr><tbody><tr><td>c<td>d</tbody><tr><td>e<td>f", u"a|b/c|d/e|f"},
        {"<tbody><tr><td>a<td rowspan=\"0\">b<tr><td>c<tr><td>d<td>e</tbody><tr><td>f<td>g", u"a|b|/c||/d||e/f|g|"},
        {"<tr><td>b1</tr><thead><tr><td>h1</tr><tr><td>h2</tr></thead><tbody><tr><td>b2</tbody>"
         "<thead><tr><td>h3</thead><tfoot><tr><td>f1</tfoot><tfoot><tr><td>f2</tfoot><tr><td>b3",
         u"h1/h2/b1/b2/h3/f2/b3/f1"},
        {"<tr><td rowspan=2>a<td>b<caption>c</caption><tr><td>d<td>e<colgroup><col></colgroup><tr><td rowspan=2>f<td>g"
         "<col><tr><td>h",
         u"a|b/d|e/f|g/h|"},
        {"<thead><tr><td rowspan=2>a</tbody><tr><td>b</thead><tr><td>c", u"a|/|b/c|"},
        {"<tr><td rowspan=2>a<td>b<tr><tr><td>c<td>d<tr></tr><tr><td>e", u"a|b/c|d/e|"},
        {"<tr><td colspan=3>x<td>y<tr><td colspan=2>a<td colspan=2>b", u"x||y/a|b|"},
        {"<tr><td colspan=0>a<td colspan=\"+2\">b<td>c<tr><td colspan=\" 3\">d<td>e<tr><td colspan=-1>f<td rowspan=-1>g"
         "<td>h",
         u"a|b||c/d|||e/f|g|h|"},
    };
    for (const auto& [input, shown] : cases)
        EXPECT_EQ(Show(Table(input)), ToUtf8(shown)) << input;
}

TEST(HtmlTable, TellsAPageFromOtherTextByItsStart)
{
    // An unknown tag such as <name> does not make a page, so that input is split at its comma like
    // any delimited text. Once the start is taken for markup there is no falling back to plain
    // text: a page with no table, a cell outside a table, other XML and a comment that hides the
    // rest are refused.
    const Case cases[] = {
        {"<!DOCTYPE html>\n<p>intro</p><table><td>a", u"a"},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0//EN\" \"x\">\n<html><table><td>a",
         u"a"},
        {"\r\n\xEF\xBB\xBF\r\n\xEF\xBB\xBF<!-- saved --><TABLE><TD>a", u"a"},
        {"<meta charset=euc-kr><table><td>\xC8\xAB", u"홍"},
        {"<div><table><td>a", u"a"},
        {"<name>,b", u"<name>|b"},
        {"<?>", u"<?>"},
        {"\r\n<HTML><body>no table</body></HTML>", kRefusedText},
        {"<meta charset=euc-kr><td>1</td>", kRefusedText},
        {"<?xml version=\"1.0\"?><list><a>1</a></list>", kRefusedText},
        {"<!-- a comment that never ends <table><td>a", kRefusedText},
    };
    for (const auto& [input, shown] : cases)
        EXPECT_EQ(Show(input), ToUtf8(shown)) << input;
    EXPECT_EQ(Show(Table("<td>a"), 1), kRefused) << "a page has one sheet";
}

std::string Repeat(std::string_view piece, size_t count)
{
    // The test comes before the decrement, so a count of zero gives an empty string.
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

TEST(HtmlTable, BoundsWhatAPageCanCost)
{
    // The outer table is not among the 64: that many nested inside its cell are read, and one more
    // is refused.
    EXPECT_EQ(Show(Table("<td>" + Repeat("<table><tr><td>", 64) + "a")), "a");
    EXPECT_EQ(Show(Table("<td>" + Repeat("<table><tr><td>", 65) + "a")), kRefused);
    EXPECT_EQ(Show(Table("<td>" + Repeat("x", 1024 * 1024) + "</td>")).size(), 1024U * 1024);
    // Six bytes of input give one character here, so the cell ends up one character over the
    // length accepted above.
    EXPECT_EQ(Show(Table("<td>" + Repeat("&#120;", 1024 * 1024 + 1) + "</td>")), kRefused);
    // "b" lands 1000 columns to the right, but the columns between have no cell of their own and
    // are not shown.
    EXPECT_EQ(Show(Table("<td colspan=1000 rowspan=4999>a<td>b")), "a|b");
    // A span reaches only the rows and columns that cells take, so that the cells, not what they cover, are counted.
    EXPECT_EQ(Show(Table("<td colspan=1000 rowspan=5001>a")), "a");
    EXPECT_EQ(Show(Table("<td rowspan=65534 colspan=100>a</td></tr></tbody><tr><td>b")), "a/b");
    // Here 5001 groups hold a row each, 1000 columns wide, which makes 5,001,000 places; this is
    // refused even though cells begin in a single column.
    EXPECT_EQ(Show(Table(Repeat("<tbody><td colspan=1000 rowspan=2>", 5001))), kRefused);
    // The second row has a cell in each of the first 1001 columns, so the columns show where "b"
    // falls: directly above "c", which means that a span of 99999 was cut to 1000.
    EXPECT_EQ(Show(Table("<td colspan=99999>a<td>b<tr>" + Repeat("<td>", 1000) + "<td>c")),
              "a" + Repeat("|", 1000) + "b/" + Repeat("|", 1000) + "c");
    // After 5000 cells of 1000 columns, "a" would stand in column 5,000,001.
    EXPECT_EQ(Show(Table(Repeat("<td colspan=1000>", 5000) + "<td>a")), kRefused);
}

// A workbook as Excel saves it, with the namespaces that it declares.
std::string Workbook(const std::string& worksheets, const std::string& declaration = "<?xml version=\"1.0\"?>")
{
    // The default namespace and the ss prefix have the same URI, so <Data> and <ss:Data> are the
    // same element. The properties and styles ahead of the worksheets hold text and settings that
    // must not show up as cells.
    return declaration +
           "\r\n<?mso-application progid=\"Excel.Sheet\"?>\r\n"
           "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\""
           " xmlns:o=\"urn:schemas-microsoft-com:office:office\""
           " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
           " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\""
           " xmlns:html=\"http://www.w3.org/TR/REC-html40\">\r\n"
           "<DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\"><Author>a</Author>"
           "</DocumentProperties><Styles><Style ss:ID=\"s21\"><NumberFormat ss:Format=\"@\"/></Style>"
           "</Styles>\r\n" +
           worksheets + "</Workbook>";
}

std::string Worksheet(const std::string& rows)
{
    // The declared count of 9 columns does not set the width: the first test below expects seven,
    // as far as its cells reach. All worksheets share one name, so tests tell them apart by
    // position.
    return "<Worksheet ss:Name=\"a\"><Table ss:ExpandedColumnCount=\"9\"><Column ss:Width=\"50\"/>" + rows +
           "</Table><WorksheetOptions xmlns=\"urn:schemas-microsoft-com:office:excel\"/></Worksheet>\r\n";
}

std::string Data(const std::string& type, const std::string& value, const std::string& cell = "")
{
    // The value goes in unescaped, so a case can pass references, markup or bytes of any encoding.
    // Extra attributes in "cell" must begin with a blank.
    return "<Cell" + cell + "><Data ss:Type=\"" + type + "\">" + value + "</Data></Cell>";
}

TEST(XmlSpreadsheet, ReadsEveryKindOfDataInPlace)
{
    const std::string rows =
        "<Row>" + Data("String", "01055550102", " ss:StyleID=\"s21\"") + Data("Number", "1.5E-3", " ss:Index=\"4\"") +
        Data("Number", "1012345678") + "</Row>\r\n<Row ss:Index=\"3\" ss:Height=\"20\">" +
        Data("String", "merged", " ss:MergeAcross=\"1\" ss:MergeDown=\"1\"") + Data("Boolean", "1") +
        Data("Boolean", "0") + Data("DateTime", "2024-03-05T00:00:00.000") +
        Data("DateTime", "2024-03-05T13:45:10.000") + Data("Error", "#N/A") + "</Row>\r\n<Row>" +
        Data("String", " two&#10;lines &amp; more ") +
        "<Cell><ss:Data ss:Type=\"String\" xmlns=\"http://www.w3.org/TR/REC-html40\"><B>bo</B>ld <Font "
        "html:Color=\"#FF0000\">red</Font></ss:Data><Comment><ss:Data>a note</ss:Data></Comment></Cell>"
        "<Cell ss:Formula=\"=1+1\"><Data ss:Type=\"Number\">2</Data></Cell><Cell/>" +
        Data("Number", "not a number") + Data("Other", "as written") + "</Row>\r\n<Row ss:Span=\"1\"/><Row>" +
        Data("String", "after the span") + "</Row>";
    // ss:Index counts from 1 and skips places: the second cell moves to column 4, and row 2 is
    // left empty. Unlike an HTML rowspan, ss:MergeDown does not push cells aside, so " two" stands
    // in column 1 right under "merged". Blanks at the ends of a string are kept, the comment's
    // text is left out, and ss:Span="1" makes two empty rows, not one.
    const std::u16string shown = u"01055550102|||0.0015|1012345678||/||||||/"
                                 u"merged||TRUE|FALSE|2024-03-05|2024-03-05 13:45:10|#N/A/"
                                 u" two\nlines & more |bold red|2||not a number|as written|/"
                                 u"||||||/||||||/after the span||||||";
    EXPECT_EQ(Show(Workbook(Worksheet(rows))), ToUtf8(shown));
}

TEST(XmlSpreadsheet, ReadsTheWorksheetAskedForInTheEncodingThatItIsIn)
{
    const std::string sheets = Worksheet("<Row>" + Data("String", "\xED\x99\x8D") + "</Row>") +
                               Worksheet("<Row>" + Data("String", "second") + "</Row>");
    const std::u16string wide = DecodeUtf8(Workbook(sheets)).value();
    // Without a named encoding, bytes that are not valid UTF-8 are read as Korean, while a
    // declared euc-kr wins even where the bytes would also pass as UTF-8. The last case has
    // neither an XML declaration nor a declared ss prefix and must still be read.
    const Case cases[] = {
        {Workbook(sheets), u"홍"},
        {"\xEF\xBB\xBF" + Workbook(sheets, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), u"홍"},
        {Workbook(Worksheet("<Row>" + Data("String", "\xC3\xA9") + "</Row>"),
                  "<?xml version=\"1.0\" encoding=\"euc-kr\"?>"),
         u"챕"},
        {Workbook(Worksheet("<Row>" + Data("String", "\xC8\xAB\xB1\xE6\xB5\xBF") + "</Row>")), u"홍길동"},
        {InUtf16(wide), u"홍"},
        {"<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"><ss:Worksheet><ss:Table><ss:Row>" +
             Data("String", "bare") + "</ss:Row></ss:Table></ss:Worksheet></Workbook>",
         u"bare"},
    };
    for (const auto& [input, shown] : cases)
        EXPECT_EQ(Show(input), ToUtf8(shown)) << input;
    // Worksheets are numbered from 0, so 1 is the second, and 2 is past the end and refused.
    EXPECT_EQ(Show(Workbook(sheets), 1), "second");
    EXPECT_EQ(Show(Workbook(sheets), 2), kRefused);
}

// By any label that browsers know, and with blanks around the declaration's '=', as the XML standard allows.
TEST(XmlSpreadsheet, ReadsAWorkbookInTheEncodingThatItsDeclarationNames)
{
    const auto workbookIn = [](const std::string& label, const std::string& bytes) {
        return Workbook(Worksheet("<Row>" + Data("String", bytes) + "</Row>"),
                        "<?xml version=\"1.0\" encoding = \"" + label + "\"?>");
    };
    for (const auto& [label, bytes, text] : kDeclaredTexts)
        EXPECT_EQ(Show(workbookIn(label, bytes)), ToUtf8(text)) << label;
    for (const auto& [label, bytes, reason] : kRefusedTexts)
        EXPECT_TRUE(RefusalOf(workbookIn(label, bytes)).ends_with(ToUtf8(reason)))
            << RefusalOf(workbookIn(label, bytes));
    // The data is plain ASCII, so the label alone causes the refusal.
    EXPECT_TRUE(RefusalOf(workbookIn("x-user-defined", "a")).ends_with("an encoding that is not read"));
}

// A moment is shown to the second as Excel shows it, the same as when an .xlsx holds it as a number in a date's style
// or as a date.
TEST(XmlSpreadsheet, ShowsAMomentAsAnXlsxShowsIt)
{
    struct Moment
    {
        std::string iso;
        // The same moment as a count of days, kept as text because it is pasted into the cell's
        // XML.
        std::string dayCount;
        std::u16string_view shown;
    };
    // Fractions are rounded, not cut: 0.567 of a day is 48,988.8 seconds, or 13:36:28.8, shown as
    // 13:36:29. Rounding can carry into the next day, as 23:59:59.6 does. A moment that rounds to
    // midnight is shown as a date without a time.
    const Moment moments[] = {
        {"1903-05-18T13:36:28.800", "1234.567", u"1903-05-18 13:36:29"},
        {"2024-03-05T23:59:59.600", "45356.99999537037", u"2024-03-06"},
        {"2024-02-29T00:00:00.400", "45351.00000462963", u"2024-02-29"},
        {"1999-12-31T09:05:00.499", "36525.378477997685", u"1999-12-31 09:05:00"},
    };
    for (const auto& [iso, dayCount, shown] : moments)
    {
        PackageFiles xlsx =
            PackageOf(R"(<row><c s="1"><v>)" + dayCount + R"(</v></c><c t="d"><v>)" + iso + "</v></c></row>");
        std::string& links = xlsx["doc/_rels/book.xml.rels"];
        links.insert(links.find("</R>"), R"(<Relationship Id="e" Type="x/styles" Target="styles.xml"/>)");
        // Styles count from 0, so s="1" picks the second <xf>, whose format makes the day count
        // show as a moment. The part is found through the relationship added above.
        xlsx["doc/styles.xml"] = R"(<styleSheet><cellXfs><xf/><xf numFmtId="22"/></cellXfs></styleSheet>)";

        EXPECT_EQ(Show(Workbook(Worksheet("<Row>" + Data("DateTime", iso) + "</Row>"))), ToUtf8(shown)) << iso;
        EXPECT_EQ(Show(Zipped(xlsx)), ToUtf8(Text(shown) + u"|" + Text(shown))) << iso;
    }
}

TEST(XmlSpreadsheet, RefusesAWorkbookThatCannotBeReadWhole)
{
    // The first input is cut inside <WorksheetOptions>, after its table has closed: having read
    // all the cells does not excuse a broken end. An unknown reference is refused here, whereas
    // HTML shows it as written. Six cells that each merge 999,999 more columns would take
    // 6,000,000, so the width is bounded for merged cells as well as for a large ss:Index. The
    // last case nests 70 rows in one another.
    const std::string cases[] = {
        Workbook(Worksheet("<Row>" + Data("String", "a") + "</Row>")).substr(0, 700),
        Workbook(Worksheet("<Row>" + Data("String", "&custom;") + "</Row>")),
        "<?xml version=\"1.0\"?><?mso-application progid=\"Excel.Sheet\"?><!DOCTYPE Workbook SYSTEM \"a.dtd\">"
        "<Workbook/>",
        Workbook(Worksheet("<Row ss:Index=\"0\"/>")),
        Workbook(Worksheet("<Row>" + Data("String", "a", " ss:Index=\"5000001\"") + "</Row>")),
        Workbook(Worksheet("<Row>" + Repeat(Data("String", "a", " ss:MergeAcross=\"999999\""), 6) + "</Row>")),
        Workbook(Worksheet(Repeat("<Row>", 70) + Repeat("</Row>", 70))),
    };
    for (const std::string& input : cases)
        EXPECT_EQ(Show(input), kRefused) << input;
}
} // namespace
} // namespace QE
