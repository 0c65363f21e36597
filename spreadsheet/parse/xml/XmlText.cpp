#include "parse/xml/XmlText.h"

#include "core/Unicode.h"

#include <algorithm>
#include <array>

namespace QE
{
namespace
{
// '&', '\r', which XML reads as a line feed, '_', which is noted, and the bytes of characters beyond ASCII.
constexpr auto kSpecial = [] {
    std::array<bool, 256> special{};
    special['&'] = true;
    special['\r'] = true;
    special['_'] = true;
    for (size_t byte = 0x80; byte < special.size(); ++byte)
        special[byte] = true;
    return special;
}();

bool IsSpecial(char c)
{
    return kSpecial[static_cast<uint8_t>(c)];
}

bool IsHigh(char c)
{
    return static_cast<uint8_t>(c) >= 0x80;
}

// The value of a hexadecimal digit, or 16 for any other character.
uint32_t HexDigitValue(char c)
{
    constexpr uint32_t kNoDigit = 16;
    constexpr uint32_t kTen = 10;

    if (c >= '0' && c <= '9')
        return static_cast<uint32_t>(c - '0');
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'f' ? static_cast<uint32_t>(lower - 'a') + kTen : kNoDigit;
}

constexpr uint32_t kNoCharacter = ~uint32_t{0};

// The code that the hexadecimal digits spell, or kNoCharacter.
uint32_t HexCode(ByteView digits)
{
    constexpr uint32_t kBase = 16;

    uint32_t code = digits.empty() ? kNoCharacter : 0;
    for (const char c : digits)
    {
        const uint32_t digit = HexDigitValue(c);
        code = code * kBase + digit;
        if (digit >= kBase || code > kLastCharacter)
            return kNoCharacter;
    }
    return code;
}

// "#x26". A decimal reference that WriteReferenceAt did not take is no character.
template <typename Char>
Char* WriteCharacterReference(Char* out, ByteView reference)
{
    out = reference.starts_with("#x") ? WriteCodePoint(out, HexCode(reference.substr(2))) : nullptr;
    Require(out != nullptr, "not a character"); // WriteCodePoint refuses kNoCharacter
    return out;
}

constexpr std::pair<ByteView, char> kEntities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};

// What stands between '&' and ';'.
template <typename Char>
Char* WriteReference(Char* out, ByteView reference)
{
    if (reference.starts_with('#'))
        return WriteCharacterReference(out, reference);
    for (const auto& [name, character] : kEntities)
        if (reference == name)
        {
            *out = character;
            return out + 1;
        }
    throw Refusal("an unknown entity");
}

constexpr size_t kFiveDigitReference = ByteView("&#54861;").size();

// The code of the decimal character reference whose '&' stands at `at`, which it moves past the ';', or kNoCharacter.
// Most references in a sheet are such: they spell the text of scripts that an exporter did not write out in UTF-8.
// One of five digits, the form of every Hangul syllable and of the common Chinese characters, is read without a loop.
uint32_t ReadDecimalReference(ByteView raw, size_t& at)
{
    if (const ByteView reference = raw.substr(at, kFiveDigitReference);
        reference.size() == kFiveDigitReference && reference[1] == '#' && reference.back() == ';')
    {
        const auto digit = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(reference[i]) - '0'); };
        const uint32_t first = digit(2), second = digit(3), third = digit(4), fourth = digit(5), fifth = digit(6);
        if (first < 10 && second < 10 && third < 10 && fourth < 10 && fifth < 10)
        {
            at += kFiveDigitReference;
            return (((first * 10 + second) * 10 + third) * 10 + fourth) * 10 + fifth;
        }
    }

    const size_t digits = at + 2;
    if (digits >= raw.size() || raw[at + 1] != '#')
        return kNoCharacter;
    uint32_t code = 0;
    size_t end = digits;
    for (; end < raw.size() && raw[end] >= '0' && raw[end] <= '9' && code <= kLastCharacter; ++end)
        code = code * 10 + static_cast<uint32_t>(raw[end] - '0');
    if (end == digits || end == raw.size() || raw[end] != ';' || code > kLastCharacter)
        return kNoCharacter;
    at = end + 1;
    return code;
}

// Writes the reference whose '&' stands at `at`, and moves `at` past its ';'.
template <typename Char>
Char* WriteReferenceAt(Char* out, ByteView raw, size_t& at)
{
    if (const uint32_t code = ReadDecimalReference(raw, at); code != kNoCharacter)
    {
        out = WriteCodePoint(out, code);
        Require(out != nullptr, "not a character");
        return out;
    }
    const size_t end = FindByte(raw, ';', at + 1);
    Require(end != ByteView::npos, "a reference is cut off");
    out = WriteReference(out, raw.substr(at + 1, end - at - 1));
    at = end + 1;
    return out;
}

// Characters beyond ASCII, which are known to be UTF-8 already.
char* WriteWide(char* out, ByteView run)
{
    return std::ranges::copy(run, out).out;
}

char16_t* WriteWide(char16_t* out, ByteView run)
{
    out = WriteFromUtf8(out, run);
    Require(out != nullptr, "the XML is not Unicode");
    return out;
}

// Writes the text between two pieces of markup, of a CDATA section, where references stand as they are, or of an
// attribute, and answers where it ends. No reference, line end or character of UTF-8 takes fewer bytes than what it
// is read as, so room for as many characters as the raw text has bytes is enough. XML reads every kind of line end
// as a line feed. Tells whether it wrote a '_', which an .xlsx text's escapes begin with.
template <typename Char>
QE_INLINE_PER_CELL Char* WriteText(Char* out, ByteView raw, bool resolveReferences, bool& wroteUnderscore)
{
    for (size_t at = 0;;)
    {
        // Bytes that stand for themselves, which are ASCII and so widen without a sign.
        for (const char* plain = raw.data() + at; at < raw.size() && !IsSpecial(*plain); ++at)
            *out++ = static_cast<uint8_t>(*plain++);
        if (at == raw.size())
            return out;

        const char c = raw[at];
        if (IsHigh(c))
        {
            const size_t start = at;
            while (at < raw.size() && IsHigh(raw[at]))
                ++at;
            out = WriteWide(out, raw.substr(start, at - start));
        }
        else if (c == '\r')
        {
            *out++ = '\n';
            at += raw.substr(at).starts_with("\r\n") ? 2 : 1;
        }
        else if (c == '_' || !resolveReferences)
        {
            *out++ = c;
            ++at;
            wroteUnderscore |= c == '_';
        }
        else
        {
            out = WriteReferenceAt(out, raw, at);
            wroteUnderscore |= out[-1] == '_';
        }
    }
}

template <typename String>
void AppendText(String& out, ByteView raw, bool resolveReferences)
{
    const size_t start = out.size();
    out.resize(start + raw.size());
    bool wroteUnderscore = false;
    out.resize(
        static_cast<size_t>(WriteText(out.data() + start, raw, resolveReferences, wroteUnderscore) - out.data()));
}
} // namespace

char16_t* WriteXmlText(char16_t* out, ByteView raw, bool& wroteUnderscore)
{
    return WriteText(out, raw, true, wroteUnderscore);
}

void AppendXmlText(Text& out, ByteView raw, bool resolveReferences)
{
    AppendText(out, raw, resolveReferences);
}

void AppendXmlText(Bytes& out, ByteView raw, bool resolveReferences)
{
    AppendText(out, raw, resolveReferences);
}
} // namespace QE
