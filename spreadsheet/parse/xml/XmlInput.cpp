#include "parse/xml/XmlInput.h"

#include "core/Unicode.h"

#include <cstring>
#include <utility>

namespace QE
{
namespace
{
// A small entry is unpacked a piece of a large one's size at a time.
constexpr size_t kPieceSize = ReadAhead::kPieceSize;
// Room beyond a piece for what was peeked at before it, which is mostly the start of one tag.
constexpr size_t kPeekRoom = kPieceSize / 16;
} // namespace

XmlInput::XmlInput(const ZipArchive& archive, const ZipEntry& entry, StrictDecoder decode)
    : m_stream(std::in_place, archive, entry, /*checkUtf8*/ true)
{
    Refill();
    CheckDeclaredEncoding(entry.size, decode);
}

bool XmlInput::Sees(ByteView text)
{
    while (m_rest.size() < text.size() && text.starts_with(m_rest))
        Refill();
    return m_rest.starts_with(text);
}

ByteView XmlInput::TakeUntil(ByteView end)
{
    size_t size = 0;
    for (size_t from = 0; (size = m_rest.find(end, from)) == ByteView::npos; Refill())
        from = m_rest.size() - std::min(m_rest.size(), end.size());
    return Take(size + end.size()).substr(0, size);
}

void XmlInput::Drain()
{
    if (!m_stream)
        return;
    for (auto piece = std::make_unique_for_overwrite<char[]>(kPieceSize); UnpackNext({piece.get(), kPieceSize}) > 0;)
    {
    }
}

// The declaration follows the byte-order mark, which UTF-16 has been decoded with.
void XmlInput::CheckDeclaredEncoding(uint64_t size, StrictDecoder decode)
{
    constexpr ByteView kDeclaration = "<?xml";

    Accept(kUtf8Mark);
    ByteView declaration;
    if (Sees(kDeclaration) && IsBlank(Peek(kDeclaration.size())))
    {
        Take(kDeclaration.size());
        declaration = TakeUntil("?>");
    }
    if (const std::optional<ByteView> name = CheckEncoding(m_encoding, declaration))
        DecodeWhole(size, CodePageOfCharset(FromAscii(*name)), decode);
}

// The system decodes a code page only whole, so the file is read as one in memory from here on. The stream has not
// checked it as UTF-8, and its end checks its size and checksum.
void XmlInput::DecodeWhole(uint64_t size, unsigned codePage, StrictDecoder decode)
{
    Require(size <= kMaxInCodePage, "the XML is too large for its encoding");
    // Room for one byte beyond what is left, so that the last read is the one that finds the end.
    Bytes bytes(m_rest.data(), m_rest.size() + m_cutSize);
    size_t read = bytes.size();
    bytes.resize(static_cast<size_t>(size) + 1);
    for (size_t got = 0; (got = m_stream->Read(std::span(bytes).subspan(read))) > 0;)
        read += got;
    bytes.resize(read);
    m_stream.reset();

    m_decoded.clear();
    Require(AppendAsUtf8(m_decoded, DecodeTextFile(bytes, codePage, decode)), "the XML is not Unicode");
    m_rest = m_decoded;
    m_cutSize = 0;
}

// What was peeked at is kept in front of the next piece: just before it, when it is read in place, or at the front
// of the buffer, with the piece unpacked after it. UTF-16 is decoded into the buffer.
void XmlInput::Refill()
{
    Require(m_stream.has_value(), "the XML is cut off");
    Require(m_rest.size() <= kMaxLookAhead, "an XML node is too large");
    const size_t peeked = m_rest.size();
    const ByteView kept(m_rest.data(), peeked + m_cutSize);
    ByteView joined;
    if (m_started && !m_utf16 && m_stream->ReadsAhead() && kept.size() <= ReadAhead::kRoomBefore)
    {
        const std::span<char> piece = m_stream->NextJoinedTo(kept);
        joined = ByteView(piece.data(), piece.size());
        Require(joined.size() > kept.size(), "the XML is cut off");
    }
    else
        joined = UnpackAfter(kept);

    // The stream has checked the UTF-8, on the thread that unpacks a large file. A character that the piece cuts
    // waits for the next.
    const size_t size = peeked + WholeUtf8Size(joined.substr(peeked));
    m_cutSize = joined.size() - size;
    m_rest = joined.substr(0, size);
}

ByteView XmlInput::UnpackAfter(ByteView kept)
{
    if (kept.size() + kPieceSize > m_capacity)
    {
        m_capacity = std::max(2 * m_capacity, kept.size() + kPieceSize + kPeekRoom);
        auto larger = std::make_unique_for_overwrite<char[]>(m_capacity);
        std::ranges::copy(kept, larger.get());
        m_buffer = std::move(larger);
    }
    else if (!kept.empty())
        std::memmove(m_buffer.get(), kept.data(), kept.size());
    const size_t unpacked = Unpack({m_buffer.get() + kept.size(), kPieceSize});
    return {m_buffer.get(), kept.size() + unpacked};
}

// Refuses the end of the file, which comes before what was asked for. The first piece tells the encoding.
size_t XmlInput::Unpack(std::span<char> room)
{
    size_t size = UnpackNext(room);
    if (!std::exchange(m_started, true))
    {
        m_encoding = XmlEncodingOf({room.data(), size});
        if (m_encoding == XmlEncoding::Utf16Little || m_encoding == XmlEncoding::Utf16Big)
        {
            m_utf16 = m_encoding == XmlEncoding::Utf16Little ? std::endian::little : std::endian::big;
            m_undecoded.assign(room.data(), size);
            size = UnpackUtf16(room);
        }
    }
    Require(size > 0, "the XML is cut off");
    return size;
}

// Two bytes of UTF-16 take at most three of UTF-8. A pair of surrogates that a piece cuts waits for the next. Answers
// 0 at the end, which must not cut a character.
size_t XmlInput::UnpackUtf16(std::span<char> room)
{
    const size_t fits = room.size() / 3 * 2;
    for (;;)
    {
        size_t whole = std::min(m_undecoded.size(), fits) & ~size_t{1};
        Text text = DecodeUtf16(ByteView(m_undecoded).substr(0, whole), *m_utf16);
        if (!text.empty() && IsHighSurrogate(text.back()))
        {
            text.pop_back();
            whole -= sizeof(char16_t);
        }
        if (whole > 0)
        {
            m_decoded.clear();
            Require(AppendAsUtf8(m_decoded, text), "the XML is not Unicode");
            m_undecoded.erase(0, whole);
            return m_decoded.copy(room.data(), room.size());
        }

        const size_t start = m_undecoded.size();
        m_undecoded.resize(start + fits);
        const size_t size = m_stream->Read(std::span(m_undecoded).subspan(start));
        m_undecoded.resize(start + size);
        if (size == 0)
        {
            Require(m_undecoded.empty(), "the XML is cut off");
            return 0;
        }
    }
}
} // namespace QE
