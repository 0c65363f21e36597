#include "parse/PlainCell.h"

#include "core/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace QE
{
namespace
{
bool IsLetter(char c)
{
    constexpr unsigned kAlphabet = 26;
    return static_cast<unsigned char>((c | 0x20) - 'a') < kAlphabet;
}

// What an attribute's value may hold for the XML reader to hand it out as it stands.
constexpr auto kPlainValue = [] {
    std::array<bool, 256> plain{};
    plain.fill(true);
    for (const char c : {'"', '<', '>', '&', '\r'})
        plain[static_cast<uint8_t>(c)] = false;
    return plain;
}();

bool IsPlainValue(char c)
{
    return kPlainValue[static_cast<uint8_t>(c)];
}

// Passes over `text` where the bytes go on with it. It is compared eight bytes at a time, which compiles to a load
// and a comparison each: a longer comparison may call the C library, which costs more than these few bytes.
template <size_t kSize>
bool Accept(ByteView bytes, size_t& at, const char (&text)[kSize])
{
    constexpr size_t kLength = kSize - 1;
    constexpr size_t kWord = 8;

    if (bytes.size() - at < kLength)
        return false;
    for (size_t i = 0; i < kLength; i += kWord)
        if (std::memcmp(bytes.data() + at + i, text + i, std::min(kWord, kLength - i)) != 0)
            return false;
    at += kLength;
    return true;
}
} // namespace

size_t ReadPlainCell(ByteView bytes, PlainCell& cell)
{
    size_t at = 0;
    while (at < bytes.size() && IsBlank(bytes[at]))
        ++at;
    if (!Accept(bytes, at, "<c"))
        return 0;

    cell.attributeCount = 0;
    while (at < bytes.size() && bytes[at] == ' ')
    {
        const size_t name = ++at;
        while (at < bytes.size() && IsLetter(bytes[at]))
            ++at;
        const size_t nameEnd = at;
        if (name == nameEnd || cell.attributeCount == PlainCell::kMaxAttributes || !Accept(bytes, at, "=\""))
            return 0;
        const size_t value = at;
        while (at < bytes.size() && IsPlainValue(bytes[at]))
            ++at;
        const size_t valueEnd = at;
        if (!Accept(bytes, at, "\""))
            return 0;
        cell.attributes[cell.attributeCount++] = {bytes.substr(name, nameEnd - name),
                                                  bytes.substr(value, valueEnd - value)};
    }

    cell.text.reset();
    cell.inlineText = false;
    if (Accept(bytes, at, "/>"))
        return at;
    if (!Accept(bytes, at, ">"))
        return 0;
    if (Accept(bytes, at, "</c>"))
        return at;
    cell.inlineText = Accept(bytes, at, "<is><t>");
    if (!cell.inlineText && !Accept(bytes, at, "<v>"))
        return 0;
    const size_t text = at;
    at = FindByte(bytes, '<', at);
    if (at == ByteView::npos)
        return 0;
    cell.text = bytes.substr(text, at - text);
    const bool closed = cell.inlineText ? Accept(bytes, at, "</t></is></c>") : Accept(bytes, at, "</v></c>");
    return closed ? at : 0;
}
} // namespace QE
