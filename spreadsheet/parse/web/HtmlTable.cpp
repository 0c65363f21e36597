#include "parse/web/HtmlTable.h"

#include "core/Unicode.h"
#include "parse/web/HtmlReference.h"
#include "parse/web/HtmlScanner.h"
#include "parse/xml/XmlInput.h"

#include <algorithm>
#include <array>
#include <span>

namespace QE
{
namespace
{
// A browser reads a <meta> in the first 1024 bytes only; a page that a program writes may have a long style before it.
constexpr size_t kCharsetLookedAt = 64 * 1024;
// As long as a text of an .xlsx may be.
constexpr size_t kMaxCellText = XmlInput::kMaxLookAhead;
// Of the tables inside a cell, as of the elements of XML.
constexpr size_t kMaxDepth = 64;
// A browser's bounds on the spans of a cell.
constexpr uint32_t kMaxColumnSpan = 1000;
constexpr uint32_t kMaxRowSpan = 65534;
constexpr char16_t kNoBreakSpace = 0xA0;

// What a tag does to the table, or to the text of a cell.
enum class Role
{
    Other,
    Table,
    Row,
    Cell,
    Head, // a row group
    Body,
    Foot,
    Section, // ends a row group
    Break,
    Block,        // its text stands on lines of its own
    Preformatted, // a block that keeps its blanks and line breaks
    TextArea,     // keeps them too, in a line
};

Role RoleOf(const HtmlScanner& scanner)
{
    constexpr std::pair<TextView, Role> kRoles[] = {{u"table", Role::Table},
                                                    {u"tr", Role::Row},
                                                    {u"td", Role::Cell},
                                                    {u"th", Role::Cell},
                                                    {u"thead", Role::Head},
                                                    {u"tbody", Role::Body},
                                                    {u"tfoot", Role::Foot},
                                                    {u"caption", Role::Section},
                                                    {u"colgroup", Role::Section},
                                                    {u"col", Role::Section},
                                                    {u"textarea", Role::TextArea},
                                                    {u"br", Role::Break},
                                                    {u"p", Role::Block},
                                                    {u"div", Role::Block},
                                                    {u"li", Role::Block},
                                                    {u"ul", Role::Block},
                                                    {u"ol", Role::Block},
                                                    {u"dl", Role::Block},
                                                    {u"dt", Role::Block},
                                                    {u"dd", Role::Block},
                                                    {u"h1", Role::Block},
                                                    {u"h2", Role::Block},
                                                    {u"h3", Role::Block},
                                                    {u"h4", Role::Block},
                                                    {u"h5", Role::Block},
                                                    {u"h6", Role::Block},
                                                    {u"hr", Role::Block},
                                                    {u"pre", Role::Preformatted},
                                                    {u"listing", Role::Preformatted},
                                                    {u"blockquote", Role::Block}};
    const auto* const found = std::ranges::find_if(kRoles, [&](const auto& role) { return scanner.Is(role.first); });
    return found == std::end(kRoles) ? Role::Other : found->second;
}

// The code page of a <meta>'s charset. As the HTML standard has it, a page that declares UTF-16 in bytes that show the
// declaration is not in UTF-16 but in UTF-8, and one in x-user-defined is in windows-1252.
unsigned CodePageOfMeta(TextView charset)
{
    if (EqualsNoCase(Trimmed(charset), u"x-user-defined"))
        return kWesternCodePage;
    const unsigned codePage = CodePageOfCharset(charset);
    return codePage == kUtf16LittleCodePage || codePage == kUtf16BigCodePage ? kUtf8CodePage : codePage;
}

// The code page that the first <meta> before the body names, or kUndeclared. The page is looked at as though each
// byte were a character, which is right for the ASCII of its markup.
unsigned DeclaredCodePage(ByteView page)
{
    constexpr TextView kCharsetIs = u"charset";

    const ByteView start = page.substr(0, kCharsetLookedAt);
    Text widened(start.size(), u'\0');
    std::ranges::transform(start, widened.begin(), [](char c) { return static_cast<uint8_t>(c); });
    HtmlScanner scanner(widened);
    for (HtmlScanner::Token token; (token = scanner.Next()) != HtmlScanner::Token::End;)
    {
        if (token != HtmlScanner::Token::StartTag)
            continue;
        if (scanner.Is(u"body") || scanner.Is(u"table"))
            break;
        if (!scanner.Is(u"meta"))
            continue;
        if (const std::optional<TextView> charset = scanner.Attribute(kCharsetIs))
            return CodePageOfMeta(*charset);
        // <meta http-equiv="Content-Type" content="text/html; charset=euc-kr">, where the HTML standard allows
        // blanks around the '=' and quotes around the name.
        const TextView content = scanner.Attribute(u"content").value_or(u"");
        for (size_t at = 0; at < content.size(); ++at)
        {
            if (!StartsWithNoCase(content.substr(at), kCharsetIs))
                continue;
            TextView rest = content.substr(at + kCharsetIs.size());
            rest.remove_prefix(std::min(rest.find_first_not_of(u" \t\r\n"), rest.size()));
            if (!rest.starts_with(u'='))
                continue;
            rest.remove_prefix(1);
            rest.remove_prefix(std::min(rest.find_first_not_of(u" \t\r\n"), rest.size()));
            if (!rest.starts_with(u'"') && !rest.starts_with(u'\''))
                return CodePageOfMeta(rest.substr(0, rest.find_first_of(u"; \t\r\n")));
            // A quote that is not closed names nothing, and the next <meta> may.
            const size_t closed = rest.find(rest.front(), 1);
            if (closed == TextView::npos)
                break;
            return CodePageOfMeta(rest.substr(1, closed - 1));
        }
    }
    return kUndeclared;
}

// A span as the standard parses it: a number after blanks, with a sign that may be '+'; nothing where there is none,
// or it is negative. References in the value are read as in any value.
std::optional<uint32_t> SpanOf(std::optional<TextView> value, uint32_t most)
{
    Text decoded;
    TextView digits = value.value_or(u"");
    if (digits.find(u'&') != TextView::npos)
    {
        for (size_t at = 0; at < digits.size();)
        {
            const std::optional<HtmlReference> reference =
                digits[at] == u'&' ? ReadHtmlReference(digits.substr(at), ReferencePlace::AttributeValue)
                                   : std::nullopt;
            decoded += reference && reference->character <= u'\x7F' ? static_cast<char16_t>(reference->character)
                       : reference                                  ? u'?'
                                                                    : digits[at];
            at += reference ? reference->size : 1;
        }
        digits = decoded;
    }
    while (!digits.empty() && (IsBlank(digits.front()) || digits.front() == u'\f'))
        digits.remove_prefix(1);
    const bool negative = digits.starts_with(u'-');
    if (negative || digits.starts_with(u'+'))
        digits.remove_prefix(1);
    if (digits.empty() || !IsDigit(digits.front()))
        return std::nullopt;
    uint32_t span = 0;
    for (size_t at = 0; at < digits.size() && IsDigit(digits[at]); ++at)
        span = std::min(span * 10 + (digits[at] - u'0'), most);
    return negative && span > 0 ? std::nullopt : std::optional(span);
}

// The parts of a table whose rows a browser draws apart from the others: the first <thead> above them all, the first
// <tfoot> below, wherever the page writes them.
enum class Part
{
    Body,
    Head,
    Foot,
};

// Reads the cells of a table that the scanner has just entered.
class TableReader
{
public:
    explicit TableReader(HtmlScanner& scanner) : m_scanner(scanner) {}

    Sheet Read()
    {
        for (HtmlScanner::Token token; (token = m_scanner.Next()) != HtmlScanner::Token::End;)
        {
            if (token == HtmlScanner::Token::Characters)
            {
                AddText(m_scanner.Characters());
                continue;
            }
            const Role role = RoleOf(m_scanner);
            if (token == HtmlScanner::Token::EndTag && role == Role::Table && m_depth == 0)
                break;
            m_dropLineBreak = false;
            if (token == HtmlScanner::Token::StartTag)
                Open(role);
            else
                Close(role);
        }
        EndGroup();
        return Assembled();
    }

private:
    // A row group ends where another begins, at its own end tag, and before a caption or a column's tag; rows outside
    // any group make one of their own. A span reaches no further than its group.
    static constexpr uint32_t kToTheGroupsEnd = UINT32_MAX;
    // Of the columns that cells spanning rows cover, counted as often as they are covered, for the work they cost.
    static constexpr uint64_t kMaxSpannedColumns = kMaxCells;

    // A table inside a cell gives its text to the cell, a line for each of its rows.
    void Open(Role role)
    {
        if (role == Role::Table)
        {
            Require(++m_depth <= kMaxDepth, "the page's tables are nested too deeply");
            BreakSoftly();
        }
        else if (role == Role::Row)
            m_depth > 0 ? BreakSoftly() : StartRow();
        else if (role == Role::Cell)
            m_depth > 0 ? AddSpace() : StartCell();
        else if (role == Role::Head || role == Role::Body || role == Role::Foot || role == Role::Section)
        {
            // A caption is the table's title, not one of its cells: an import wants the cells alone, so its text
            // is dropped.
            if (m_depth == 0)
                StartGroup(role);
        }
        else if (role == Role::Preformatted || role == Role::TextArea)
            KeepBlanks(role);
        else
            BreakOrNot(role);
    }

    void Close(Role role)
    {
        if (role == Role::Table)
        {
            --m_depth;
            BreakSoftly();
        }
        else if ((role == Role::Row || role == Role::Cell) && m_depth == 0)
        {
            EndCell();
            m_inRow = m_inRow && role == Role::Cell;
        }
        else if (role == Role::Head || role == Role::Body || role == Role::Foot)
        {
            if (m_depth == 0 && role == m_group)
                EndGroup();
        }
        else if (role == Role::Preformatted || role == Role::TextArea)
        {
            m_keptBlanks -= m_keptBlanks > 0;
            if (role == Role::Preformatted)
                BreakSoftly();
        }
        else
            BreakOrNot(role); // "</br>" is a break too
    }

    void BreakOrNot(Role role)
    {
        if (role == Role::Break)
            Break();
        else if (role == Role::Block)
            BreakSoftly();
    }

    // The line break that follows the start tag at once is the markup's, not the text's.
    void KeepBlanks(Role role)
    {
        if (role == Role::Preformatted)
            BreakSoftly();
        ++m_keptBlanks;
        m_dropLineBreak = true;
    }

    void StartGroup(Role role)
    {
        EndGroup();
        m_group = role == Role::Section ? Role::Other : role;
        m_part = Part::Body;
        if (role == Role::Head && !std::exchange(m_headSeen, true) && m_rows[static_cast<size_t>(Part::Body)] > 0)
            m_part = Part::Head; // drawn above the rows before it
        else if (role == Role::Foot && !std::exchange(m_footSeen, true))
            m_part = Part::Foot;
    }

    void EndGroup()
    {
        EndCell();
        m_inRow = false;
        m_group = Role::Other;
        m_coveredUntil.clear();
    }

    void StartRow()
    {
        EndCell();
        if (m_group == Role::Other)
            StartGroup(Role::Body);
        ++m_pageRow;
        m_rowTaken = false;
        m_inRow = true;
        m_column = 0;
    }

    // A cell takes the first column that no cell above spans into. The cells that it spans stay empty. A span reaches
    // only the rows that the group has, as in a browser, so that it adds no cells; and as a browser draws them, a row
    // or a column that no cell begins in is none.
    void StartCell()
    {
        EndCell();
        if (!m_inRow)
            StartRow();
        if (!std::exchange(m_rowTaken, true))
            m_row = m_rows[static_cast<size_t>(m_part)]++;
        while (m_column < m_coveredUntil.size() && m_coveredUntil[m_column] > m_pageRow)
            ++m_column;
        const uint32_t columns = std::max(SpanOf(m_scanner.Attribute(u"colspan"), kMaxColumnSpan).value_or(1), 1U);
        const uint32_t rows = SpanOf(m_scanner.Attribute(u"rowspan"), kMaxRowSpan).value_or(1);
        if (rows != 1)
        {
            m_spannedColumns += columns;
            Require(m_spannedColumns <= kMaxSpannedColumns && m_column < kMaxCells, "too many cells");
            m_coveredUntil.resize(std::max<size_t>(m_coveredUntil.size(), m_column + columns));
            for (uint32_t& until : std::span(m_coveredUntil).subspan(m_column, columns))
                until = std::max(until, rows == 0 ? kToTheGroupsEnd : m_pageRow + rows);
        }
        Require(m_column < kMaxCells, "too many cells");
        m_begunIn.resize(std::max<size_t>(m_begunIn.size(), m_column + 1));
        m_begunIn[m_column] = true;
        m_cellColumn = m_column;
        m_column += columns;
        m_inCell = true;
    }

    void EndCell()
    {
        m_keptBlanks = 0; // a cell's end closes what it holds
        if (!std::exchange(m_inCell, false))
            return;
        m_parts[static_cast<size_t>(m_part)].Set(m_row, m_cellColumn, Trimmed(m_text));
        m_text.clear();
        m_blankPending = false;
    }

    // The rows as a browser draws them: the head, the others in the page's order, the foot; and the columns that cells
    // begin in.
    Sheet Assembled()
    {
        Sheet& body = m_parts[static_cast<size_t>(Part::Body)];
        const uint32_t headRows = m_rows[static_cast<size_t>(Part::Head)];
        const uint32_t bodyRows = m_rows[static_cast<size_t>(Part::Body)];
        std::vector<uint32_t> columnOf(m_begunIn.size()); // in the sheet, of each column of the table
        uint32_t columns = 0;
        for (size_t column = 0; column < m_begunIn.size(); ++column)
        {
            columnOf[column] = columns;
            columns += m_begunIn[column] ? 1 : 0;
        }
        if (headRows == 0 && columns == m_begunIn.size())
        {
            CopyRows(m_parts[static_cast<size_t>(Part::Foot)], body, bodyRows, columnOf);
            return std::move(body);
        }
        Sheet sheet;
        CopyRows(m_parts[static_cast<size_t>(Part::Head)], sheet, 0, columnOf);
        CopyRows(body, sheet, headRows, columnOf);
        CopyRows(m_parts[static_cast<size_t>(Part::Foot)], sheet, headRows + bodyRows, columnOf);
        return sheet;
    }

    static void CopyRows(const Sheet& from, Sheet& to, uint32_t firstRow, std::span<const uint32_t> columnOf)
    {
        for (uint32_t row = 0; row < from.Rows(); ++row)
            for (uint32_t column = 0; column < from.Columns(); ++column)
                if (const char16_t* const text = from.At(row, column))
                    to.Set(firstRow + row, columnOf[column], text);
    }

    // Runs of blanks show as one space, and none at the start or end of a line.
    void AddText(TextView raw)
    {
        if (!m_inCell)
            return;
        const bool dropLineBreak = std::exchange(m_dropLineBreak, false);
        if (m_keptBlanks > 0)
            return AddKeptText(raw, dropLineBreak);
        for (size_t at = 0; at < raw.size();)
        {
            const std::optional<HtmlReference> reference =
                raw[at] == u'&' ? ReadHtmlReference(raw.substr(at)) : std::nullopt;
            if (!reference)
                AddCharacter(raw[at++]);
            else
            {
                AddReference(*reference, [this](char16_t c) { AddCharacter(c); });
                at += reference->size;
            }
        }
        Require(m_text.size() <= kMaxCellText, "a text is too long");
    }

    // As written, but that a line break is one character however the page writes it, and a non-breaking space is a
    // space.
    void AddKeptText(TextView raw, bool dropLineBreak)
    {
        if (dropLineBreak && (raw.starts_with(u'\n') || raw.starts_with(u'\r')))
            raw.remove_prefix(raw.starts_with(u"\r\n") ? 2 : 1);
        if (std::exchange(m_blankPending, false) && !raw.empty())
            m_text += u' ';
        const auto keep = [this](char16_t c) { m_text += c == kNoBreakSpace ? u' ' : c; };
        for (size_t at = 0; at < raw.size();)
        {
            const std::optional<HtmlReference> reference =
                raw[at] == u'&' ? ReadHtmlReference(raw.substr(at)) : std::nullopt;
            if (reference)
            {
                AddReference(*reference, keep);
                at += reference->size;
            }
            else if (raw[at] == u'\r')
            {
                m_text += u'\n';
                at += raw.substr(at).starts_with(u"\r\n") ? 2 : 1;
            }
            else
                keep(raw[at++]);
        }
        Require(m_text.size() <= kMaxCellText, "a text is too long");
    }

    static void AddReference(const HtmlReference& reference, const auto& add)
    {
        std::array<char16_t, 2> units{};
        char16_t* const end = WriteCodePoint(units.data(), reference.character);
        std::for_each(units.data(), end, add);
        if (reference.combining != 0)
            add(reference.combining);
    }

    void AddCharacter(char16_t c)
    {
        if (IsBlank(c) || c == u'\f' || c == kNoBreakSpace)
            return AddSpace();
        if (std::exchange(m_blankPending, false))
            m_text += u' ';
        m_text += c;
    }

    void AddSpace() { m_blankPending = !m_text.empty() && m_text.back() != u'\n'; }

    void Break()
    {
        if (!m_inCell)
            return;
        m_blankPending = false;
        m_text += u'\n';
    }

    // A line break unless one stands there already.
    void BreakSoftly()
    {
        if (!m_text.empty() && m_text.back() != u'\n')
            Break();
    }

    HtmlScanner& m_scanner;
    std::array<Sheet, 3> m_parts; // by Part, each from its own first row
    std::array<uint32_t, 3> m_rows{};
    bool m_headSeen = false;
    bool m_footSeen = false;
    Role m_group = Role::Other; // Head, Body or Foot while a group is open, whose rows go to m_part
    Part m_part = Part::Body;
    uint32_t m_pageRow = 0; // of the <tr>s, which the spans count
    uint32_t m_row = 0;     // in the part, of the row that a cell began in
    bool m_rowTaken = false;
    bool m_inRow = false;
    uint32_t m_column = 0;                // the first that the next cell may take
    std::vector<uint32_t> m_coveredUntil; // by column, the first page row that no cell above spans into
    std::vector<bool> m_begunIn;          // by column, whether a cell begins in it
    uint64_t m_spannedColumns = 0;
    size_t m_depth = 0;      // of the tables inside the cell
    size_t m_keptBlanks = 0; // of the elements inside the cell that keep their blanks
    bool m_dropLineBreak = false;
    // Of the cell being read:
    bool m_inCell = false;
    uint32_t m_cellColumn = 0;
    Text m_text;
    bool m_blankPending = false;
};
} // namespace

Sheet ParseHtmlTable(ByteView page, StrictDecoder decode)
{
    const Text text = DecodeTextFile(page, Utf16Order(page) ? kUndeclared : DeclaredCodePage(page), decode);
    HtmlScanner scanner(text);
    for (HtmlScanner::Token token; (token = scanner.Next()) != HtmlScanner::Token::StartTag || !scanner.Is(u"table");)
        Require(token != HtmlScanner::Token::End, "the page holds no table");
    return TableReader(scanner).Read();
}
} // namespace QE
