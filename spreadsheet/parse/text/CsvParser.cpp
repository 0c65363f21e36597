#include "parse/text/CsvParser.h"

namespace QE
{
namespace
{
constexpr char16_t kQuote = u'"';
constexpr char16_t kDosEndOfFile = 0x1A;

bool IsOtherDocument(TextView text)
{
    constexpr TextView kSignatures[] = {u"<!", u"<?xml", u"<html", u"<table", u"MIME-Version:", u"%PDF-", u"{\\rtf"};

    // Servers send blank lines and byte order marks ahead of a page.
    text.remove_prefix(std::min(text.find_first_not_of(u" \t\r\n\uFEFF"), text.size()));
    return text.find(u'\0') != TextView::npos || (text.starts_with(u'<') && text.find(u"</") != TextView::npos) ||
           std::ranges::any_of(kSignatures, [text](TextView signature) { return StartsWithNoCase(text, signature); });
}

// How a character that may be the separator is used outside quotes.
struct SeparatorUse
{
    size_t lines = 0;
    size_t times = 0;

    auto operator<=>(const SeparatorUse&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
};

SeparatorUse FindUse(TextView text, char16_t separator)
{
    SeparatorUse use;
    bool quoted = false;
    bool mayOpen = true; // a quote in the middle of a field opens nothing
    bool seenInLine = false;
    for (const char16_t c : text)
    {
        if (c == kQuote && (quoted || mayOpen))
        {
            quoted = !quoted;
        }
        else if (!quoted)
        {
            const bool lineEnd = c == u'\r' || c == u'\n';
            use.times += c == separator;
            use.lines += c == separator && !seenInLine;
            seenInLine = !lineEnd && (seenInLine || c == separator);
            mayOpen = lineEnd || c == u',' || c == u'\t';
        }
    }
    return use;
}

// The separator is in every line, the other character only where a title or an address happens to have it.
char16_t FindSeparator(TextView text)
{
    constexpr size_t kSampleSize = 0x10000;

    const TextView sample = text.substr(0, text.find_first_of(u"\r\n", kSampleSize));
    const SeparatorUse tabs = FindUse(sample, u'\t');
    return tabs.times > 0 && tabs >= FindUse(sample, u',') ? u'\t' : u',';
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
