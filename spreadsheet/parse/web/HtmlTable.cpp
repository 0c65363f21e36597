#include "parse/web/HtmlTable.h"

#include "core/Unicode.h"
#include "parse/web/HtmlReference.h"
#include "parse/web/HtmlScanner.h"
#include "parse/xml/XmlInput.h"

#include <algorithm>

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
    Section, // ends a row
    Break,
    Block, // its text stands on lines of its own
};

Role RoleOf(const HtmlScanner& scanner)
{
    constexpr std::pair<TextView, Role> kRoles[] = {
        {u"table", Role::Table},   {u"tr", Role::Row},          {u"td", Role::Cell},       {u"th", Role::Cell},
        {u"thead", Role::Section}, {u"tbody", Role::Section},   {u"tfoot", Role::Section}, {u"caption", Role::Section},
        {u"br", Role::Break},      {u"p", Role::Block},         {u"div", Role::Block},     {u"li", Role::Block},
        {u"ul", Role::Block},      {u"ol", Role::Block},        {u"dl", Role::Block},      {u"dt", Role::Block},
        {u"dd", Role::Block},      {u"h1", Role::Block},        {u"h2", Role::Block},      {u"h3", Role::Block},
        {u"h4", Role::Block},      {u"h5", Role::Block},        {u"h6", Role::Block},      {u"hr", Role::Block},
        {u"pre", Role::Block},     {u"blockquote", Role::Block}};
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
        // <meta http-equiv="Content-Type" content="text/html; charset=euc-kr">, where the standard allows blanks
        // around the '=' and quotes around the name.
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
            if (rest.starts_with(u'"') || rest.starts_with(u'\''))
                return CodePageOfMeta(rest.substr(1, rest.find(rest.front(), 1) - 1));
            return CodePageOfMeta(rest.substr(0, rest.find_first_of(u"; \t\r\n")));
        }
    }
    return kUndeclared;
}

// A span's leading digits, as a browser reads them; 1 where there are none, or they say 0.
uint32_t SpanOf(std::optional<TextView> value, uint32_t most)
{
    const TextView digits = Trimmed(value.value_or(u""));
    uint32_t span = 0;
    for (size_t at = 0; at < digits.size() && IsDigit(digits[at]); ++at)
        span = std::min(span * 10 + (digits[at] - u'0'), most);
    return std::max(span, uint32_t{1});
}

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
            if (token == HtmlScanner::Token::StartTag)
                Open(role);
            else
                Close(role);
        }
        EndCell();
        return std::move(m_sheet);
    }

private:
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
        else
            EndOrBreak(role);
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
        else
            EndOrBreak(role); // "</br>" is a break too
    }

    void EndOrBreak(Role role)
    {
        if (role == Role::Section && m_depth == 0)
        {
            EndCell();
            m_inRow = false;
        }
        else if (role == Role::Break)
            Break();
        else if (role == Role::Block)
            BreakSoftly();
    }

    void StartRow()
    {
        EndCell();
        m_row = m_rowStarted ? m_row + 1 : 0;
        m_rowStarted = true;
        m_inRow = true;
        m_column = 0;
    }

    // A cell takes the first column that no cell above spans into. The cells that it spans stay empty.
    void StartCell()
    {
        EndCell();
        if (!m_inRow)
            StartRow();
        while (m_column < m_coveredUntil.size() && m_coveredUntil[m_column] > m_row)
            ++m_column;
        const uint32_t columns = SpanOf(m_scanner.Attribute(u"colspan"), kMaxColumnSpan);
        const uint32_t rows = SpanOf(m_scanner.Attribute(u"rowspan"), kMaxRowSpan);
        m_spanned += uint64_t{columns} * rows;
        Require(m_spanned <= kMaxCells, "too many cells");
        if (rows > 1)
        {
            m_coveredUntil.resize(std::max<size_t>(m_coveredUntil.size(), m_column + columns));
            for (uint32_t& until : std::span(m_coveredUntil).subspan(m_column, columns))
                until = std::max(until, m_row + rows);
        }
        m_cellColumn = m_column;
        m_column += columns;
        m_inCell = true;
    }

    void EndCell()
    {
        if (!std::exchange(m_inCell, false))
            return;
        m_sheet.Set(m_row, m_cellColumn, Trimmed(m_text));
        m_text.clear();
        m_blankPending = false;
    }

    // Runs of blanks show as one space, and none at the start or end of a line.
    void AddText(TextView raw)
    {
        if (!m_inCell)
            return;
        for (size_t at = 0; at < raw.size();)
        {
            const std::optional<HtmlReference> reference =
                raw[at] == u'&' ? ReadHtmlReference(raw.substr(at)) : std::nullopt;
            if (!reference)
                AddCharacter(raw[at++]);
            else
            {
                std::array<char16_t, 2> units{};
                char16_t* const end = WriteCodePoint(units.data(), reference->character);
                std::for_each(units.data(), end, [this](char16_t c) { AddCharacter(c); });
                at += reference->size;
            }
        }
        Require(m_text.size() <= kMaxCellText, "a text is too long");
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
    Sheet m_sheet;
    uint32_t m_row = 0;
    bool m_rowStarted = false;
    bool m_inRow = false;
    uint32_t m_column = 0;                // the first that the next cell may take
    std::vector<uint32_t> m_coveredUntil; // by column, the first row that no cell above spans into
    uint64_t m_spanned = 0;               // cells, counted with those that the spans cover
    size_t m_depth = 0;                   // of the tables inside the cell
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
