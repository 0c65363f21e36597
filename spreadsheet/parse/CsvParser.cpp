#include "parse/CsvParser.h"

namespace QE
{
namespace
{
constexpr char16_t kQuote = u'"';
constexpr char16_t kDosEndOfFile = 0x1A;

bool IsOtherDocument(TextView text)
{
    constexpr TextView kSignatures[] = {u"<!", u"<?xml", u"<html", u"<table", u"MIME-Version:", u"%PDF-", u"{\\rtf"};

    text = Trimmed(text);
    return text.find(u'\0') != TextView::npos || (text.starts_with(u'<') && text.find(u"</") != TextView::npos) ||
           std::ranges::any_of(kSignatures, [text](TextView signature) { return StartsWithNoCase(text, signature); });
}

// The first line that has either separator outside quotes decides.
char16_t FindSeparator(TextView text)
{
    size_t commas = 0;
    size_t tabs = 0;
    bool quoted = false;
    for (const char16_t c : text)
    {
        quoted ^= c == kQuote;
        if (quoted)
            continue;
        if ((c == u'\r' || c == u'\n') && commas + tabs > 0)
            break;
        commas += c == u',';
        tabs += c == u'\t';
    }
    return tabs > 0 && tabs >= commas ? u'\t' : u',';
}

// Takes a field off the front of the text, up to its terminator. A quote counts only at the field's start.
Text TakeField(TextView& text, TextView terminators)
{
    Text field;
    for (bool first = true; text.starts_with(kQuote); first = false)
    {
        const size_t close = text.find(kQuote, 1);
        Require(close != TextView::npos, "a quoted field is cut off");
        // Quoted pieces that touch are one piece with a doubled quote.
        field += first ? text.substr(1, close - 1) : text.substr(0, close);
        text.remove_prefix(close + 1);
    }
    const TextView bare = text.substr(0, text.find_first_of(terminators));
    text.remove_prefix(bare.size());
    field += bare;
    return field;
}
} // namespace

Sheet ParseCsv(TextView text)
{
    Require(!IsOtherDocument(text), "not a spreadsheet");
    if (text.ends_with(kDosEndOfFile))
        text.remove_suffix(1);

    const char16_t separator = FindSeparator(text);
    const Text terminators{separator, u'\r', u'\n'};
    Sheet sheet;
    uint32_t row = 0;
    uint32_t column = 0;
    while (!text.empty())
    {
        sheet.Set(row, column++, TakeField(text, terminators));
        if (!text.starts_with(separator))
        {
            ++row;
            column = 0;
        }
        text.remove_prefix(std::min<size_t>(text.starts_with(u"\r\n") ? 2 : 1, text.size()));
    }
    return sheet;
}
} // namespace QE
