#include "parse/web/HtmlReference.h"

#include "core/Unicode.h"

#include <algorithm>
#include <array>

namespace QE
{
namespace
{
constexpr uint32_t kReplacementCharacter = 0xFFFD;

struct NamedReference
{
    uint16_t offset; // in kReferenceNames
    uint8_t size;
    bool legacy; // may go without its semicolon
    uint32_t character;
    char16_t combining;
};

#include "parse/web/HtmlReferenceNames.inc"

// The names are ASCII, kept narrow; they compare with the page's characters as their codes.
constexpr int Compare(std::string_view name, TextView text)
{
    const size_t common = std::min(name.size(), text.size());
    for (size_t at = 0; at < common; ++at)
        if (const int difference = int{static_cast<unsigned char>(name[at])} - int{text[at]}; difference != 0)
            return difference;
    return name.size() < text.size() ? -1 : name.size() > text.size() ? 1 : 0;
}

constexpr std::string_view Name(const NamedReference& named)
{
    return std::string_view(kReferenceNames, std::size(kReferenceNames) - 1).substr(named.offset, named.size);
}

static_assert(std::ranges::is_sorted(kNamedReferences, {}, Name));

constexpr size_t kLongestName = std::ranges::max(kNamedReferences, {}, &NamedReference::size).size;
constexpr size_t kLongestLegacyName = std::ranges::max(kNamedReferences, {}, [](const NamedReference& named) {
                                          return named.legacy ? named.size : 0;
                                      }).size;

const NamedReference* Find(TextView name)
{
    const auto* const found = std::lower_bound(
        std::begin(kNamedReferences), std::end(kNamedReferences), name,
        [](const NamedReference& listed, TextView sought) { return Compare(Name(listed), sought) < 0; });
    return found != std::end(kNamedReferences) && Compare(Name(*found), name) == 0 ? found : nullptr;
}

constexpr bool IsAsciiLetterOrDigit(char16_t c)
{
    return IsDigit(c) || (LowerAscii(c) >= u'a' && LowerAscii(c) <= u'z');
}

// The value of a digit in the base, or the base for any other character.
uint32_t DigitValue(char16_t c, uint32_t base)
{
    constexpr uint32_t kTen = 10;

    const uint32_t value = IsDigit(c)                                       ? uint32_t{c} - u'0'
                           : LowerAscii(c) >= u'a' && LowerAscii(c) <= u'f' ? uint32_t{LowerAscii(c)} - u'a' + kTen
                                                                            : base;
    return value < base ? value : base;
}

// What a number of 128 to 159 stands for: the character of windows-1252, or itself where that has none.
constexpr std::array<char16_t, 32> kWindows1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr uint32_t kFirstWindows1252High = 0x80;

std::optional<HtmlReference> ReadNumericReference(TextView text)
{
    constexpr uint32_t kDecimal = 10;
    constexpr uint32_t kHexadecimal = 16;

    const bool hexadecimal = text.size() > 2 && LowerAscii(text[2]) == u'x';
    const uint32_t base = hexadecimal ? kHexadecimal : kDecimal;
    size_t at = hexadecimal ? 3 : 2;
    const size_t digits = at;
    uint32_t code = 0;
    for (uint32_t digit = 0; at < text.size() && (digit = DigitValue(text[at], base)) < base; ++at)
        code = std::min(code * base + digit, kLastCharacter + 1); // however many digits follow
    if (at == digits)
        return std::nullopt;
    if (code == 0 || code > kLastCharacter || IsSurrogate(code))
        code = kReplacementCharacter;
    else if (code >= kFirstWindows1252High && code - kFirstWindows1252High < kWindows1252High.size())
        code = kWindows1252High[code - kFirstWindows1252High];
    return HtmlReference{at + (at < text.size() && text[at] == u';'), code};
}

// The longest name that the text after the '&' begins with: one with its semicolon, which can only be the whole run
// of letters and digits, else a legacy one without.
std::optional<HtmlReference> ReadNamedReference(TextView text, ReferencePlace place)
{
    size_t end = 1;
    while (end < text.size() && end <= kLongestName && IsAsciiLetterOrDigit(text[end]))
        ++end;
    if (end < text.size() && text[end] == u';')
        if (const NamedReference* const named = Find(text.substr(1, end - 1)))
            return HtmlReference{end + 1, named->character, named->combining};
    for (size_t size = std::min(end - 1, kLongestLegacyName); size > 0; --size)
    {
        const NamedReference* const named = Find(text.substr(1, size));
        if (named == nullptr || !named->legacy)
            continue;
        // In a value, "&copy=" and "&copyX" are left as written, as a link's query would be.
        if (place == ReferencePlace::AttributeValue && size + 1 < text.size() &&
            (text[size + 1] == u'=' || IsAsciiLetterOrDigit(text[size + 1])))
            return std::nullopt;
        return HtmlReference{size + 1, named->character, named->combining};
    }
    return std::nullopt;
}
} // namespace

std::optional<HtmlReference> ReadHtmlReference(TextView text, ReferencePlace place)
{
    if (text.starts_with(u"&#"))
        return ReadNumericReference(text);
    return ReadNamedReference(text, place);
}
} // namespace QE
