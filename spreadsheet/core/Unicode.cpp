/*
 * Converts between UTF-8, UTF-16 and character codes, and checks UTF-8 that arrives in pieces.
 * Decoding and checking share ForEachUtf8Run, which tests sizes, trailing bytes and range but
 * leaves surrogates for its callback to refuse. Utf8Checker carries the bytes of a cut character
 * from one call to the next, so the pieces must come in order, and EndsWhole has its meaning after
 * the last of them.
 */
#include "core/Unicode.h"

#include "core/XmlEncoding.h"

#include <algorithm>
#include <utility>

namespace QE
{
namespace
{
constexpr size_t kLongestUtf8 = 4;

// 0 for ASCII, 1 for a trailing byte, else the size of the character that the byte begins.
size_t LeadingOnes(char byte)
{
    return std::countl_one(static_cast<uint8_t>(byte));
}

// Nearly all the bytes of a workbook's XML are ASCII, so they are looked at sixteen at a time.
size_t AsciiRunSize(ByteView bytes)
{
    constexpr uint64_t kHighBits = 0x8080'8080'8080'8080;

    size_t size = 0;
    for (uint64_t sixteen[2]{}; size + sizeof sixteen <= bytes.size(); size += sizeof sixteen)
    {
        std::memcpy(sixteen, bytes.data() + size, sizeof sixteen);
        if ((sixteen[0] | sixteen[1]) & kHighBits)
            break;
    }
    // Finds the exact end of the run within the sixteen bytes that stopped the loop above, and
    // covers a tail of fewer than sixteen.
    while (size < bytes.size() && LeadingOnes(bytes[size]) == 0)
        ++size;
    return size;
}

// Hands each run of ASCII to takeAscii and each other character to takeCode, which may refuse it.
bool ForEachUtf8Run(ByteView bytes, auto takeAscii, auto takeCode)
{
    // Indexed by the size in bytes. A code below its entry has a shorter form, which UTF-8
    // demands: C0 80 gives 0, below 0x80, and is refused.
    constexpr uint32_t kLowestCodeOfSize[] = {0, 0, 0x80, 0x800, kFirstPaired};

    while (!bytes.empty())
    {
        const size_t ascii = AsciiRunSize(bytes);
        takeAscii(bytes.substr(0, ascii));
        bytes.remove_prefix(ascii);
        if (bytes.empty())
            break;

        const size_t size = LeadingOnes(bytes.front());
        // A size of 1 is a trailing byte without a lead, 5 to 8 begin no character, and a size
        // above the bytes left means that the character is cut off.
        if (size == 1 || size > std::min(kLongestUtf8, bytes.size()))
            return false;
        // The mask keeps the lead's own bits, and each trailing byte adds six. For E2 82 AC the
        // mask is 0x0F, and the code grows from 0x2 to 0x82 to 0x20AC.
        uint32_t code = bytes.front() & (0x7F >> size);
        for (const char trailing : bytes.substr(1, size - 1))
        {
            if (LeadingOnes(trailing) != 1)
                return false;
            code = code << 6 | (trailing & 0x3F);
        }
        if (code < kLowestCodeOfSize[size] || code > kLastCharacter || !takeCode(code))
            return false;
        bytes.remove_prefix(size);
    }
    return true;
}

// Needs room for four bytes and a code up to kLastCharacter. It does not test for surrogates, so
// its callers must.
char* WriteUtf8Code(char* out, uint32_t code)
{
    if (code < 0x80)
    {
        *out++ = static_cast<char>(code);
        return out;
    }
    const size_t size = code < 0x800 ? 2 : code < kFirstPaired ? 3 : 4;
    // The cast drops all above the low byte, which leaves as many leading ones as the size: 0xC0
    // for 2, 0xE0 for 3, 0xF0 for 4.
    const auto lead = static_cast<uint8_t>(0xF00 >> size);
    *out++ = static_cast<char>(lead | (code >> (6 * (size - 1))));
    for (size_t shift = 6 * (size - 1); shift > 0; shift -= 6)
        *out++ = static_cast<char>(0x80 | ((code >> (shift - 6)) & 0x3F));
    return out;
}

void AppendUtf8Code(Bytes& bytes, uint32_t code)
{
    char units[kLongestUtf8];
    bytes.append(units, WriteUtf8Code(units, code));
}
} // namespace

char* WriteCodePoint(char* out, uint32_t code)
{
    return code > kLastCharacter || IsSurrogate(code) ? nullptr : WriteUtf8Code(out, code);
}

char16_t* WriteFromUtf8(char16_t* out, ByteView bytes)
{
    const auto widen = [&](ByteView ascii) { out = std::ranges::copy(ascii, out).out; };
    // A refused code leaves out null, but the false ends the run at once, so widen never copies to
    // null.
    const auto write = [&](uint32_t code) { return (out = WriteCodePoint(out, code)) != nullptr; };
    return ForEachUtf8Run(bytes, widen, write) ? out : nullptr;
}

std::optional<Text> DecodeUtf8(ByteView bytes)
{
    Text text;
    text.reserve(bytes.size());
    return AppendFromUtf8(text, bytes) ? std::optional(std::move(text)) : std::nullopt;
}

bool AppendFromUtf8(Text& text, ByteView bytes)
{
    const size_t start = text.size();
    // One unit for each byte is always enough: four bytes become two units, and shorter characters
    // one. The text is then cut to what was written, or to its old size on failure.
    text.resize(start + bytes.size());
    const char16_t* end = WriteFromUtf8(text.data() + start, bytes);
    text.resize(end ? static_cast<size_t>(end - text.data()) : start);
    return end != nullptr;
}

bool IsUtf8(ByteView bytes)
{
    // ED A0 80 has a valid shape and gives 0xD800, so surrogates must be refused here.
    return ForEachUtf8Run(
        bytes, [](ByteView) {}, [](uint32_t code) { return !IsSurrogate(code); });
}

bool AppendAsUtf8(Bytes& bytes, TextView text)
{
    for (size_t at = 0; at < text.size(); ++at)
    {
        uint32_t code = text[at];
        if (IsSurrogate(code))
        {
            // A surrogate at the end of the text gets 0 as its partner, which fails the range test
            // below.
            const char16_t low = at + 1 < text.size() ? text[at + 1] : u'\0';
            if (code >= kLowSurrogates || low < kLowSurrogates || low > kLastSurrogate)
                return false;
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = kFirstPaired + ((code - kHighSurrogates) << 10) + (low - kLowSurrogates);
            ++at;
        }
        AppendUtf8Code(bytes, code);
    }
    return true;
}

size_t WholeUtf8Size(ByteView bytes)
{
    // Three bytes back are enough, as a character begun four back is complete. For a piece that
    // ends in E2 82, the second step finds a lead of size 3 with only two bytes there, and leaves
    // both out.
    for (size_t back = 1; back < kLongestUtf8 && back <= bytes.size(); ++back)
        if (LeadingOnes(bytes[bytes.size() - back]) > back)
            return bytes.size() - back;
    return bytes.size();
}

std::optional<std::endian> Utf16Order(ByteView bytes)
{
    if (bytes.starts_with("\xFF\xFE"))
        return std::endian::little;
    return bytes.starts_with("\xFE\xFF") ? std::optional(std::endian::big) : std::nullopt;
}

bool Utf8Checker::Check(ByteView piece)
{
    // The encoding is judged once, from the first piece alone, and the verdict holds for all later
    // ones.
    if (!std::exchange(m_started, true))
    {
        const std::optional<ByteView> declared = DeclaredEncoding(DeclarationOf(piece));
        m_otherEncoding =
            XmlEncodingOf(piece) != XmlEncoding::Utf8 || (declared && !EqualsNoCase(FromAscii(*declared), u"utf-8"));
    }
    if (m_otherEncoding)
        return true;
    if (m_cutSize > 0)
    {
        const size_t size = LeadingOnes(m_cut.front());
        // WholeUtf8Size also holds back bytes such as 0xFF, whose eight leading ones begin no
        // character. They are refused here, before their size could lead the copy past m_cut.
        if (size > m_cut.size())
            return false;
        const size_t rest = std::min(size - m_cutSize, piece.size());
        std::copy_n(piece.begin(), rest, m_cut.begin() + m_cutSize);
        m_cutSize += rest;
        piece.remove_prefix(rest);
        // The piece was too short to complete the character, so all of it is now in m_cut and the
        // next piece goes on from there.
        if (m_cutSize < size)
            return true;
        if (!IsUtf8({m_cut.data(), size}))
            return false;
        m_cutSize = 0;
    }
    const size_t whole = WholeUtf8Size(piece);
    if (!IsUtf8(piece.substr(0, whole)))
        return false;
    // Keeps the held-back bytes, three at most, for the next call. After a whole character this
    // copies nothing and sets the size to 0.
    m_cutSize = piece.copy(m_cut.data(), m_cut.size(), whole);
    return true;
}

Text DecodeUtf16(ByteView bytes, std::endian order)
{
    Text text;
    text.reserve(bytes.size() / sizeof(char16_t));
    // Rotating by 8 swaps the two bytes of a unit. Surrogates are copied as they come, without a
    // check that they pair.
    for (ByteReader reader(bytes); reader.Left() > 0;)
        text += static_cast<char16_t>(std::rotl(reader.U16(), order == std::endian::big ? 8 : 0));
    return text;
}
} // namespace QE
