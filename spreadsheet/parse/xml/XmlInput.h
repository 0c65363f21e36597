#pragma once

#include "core/Bytes.h"
#include "core/XmlEncoding.h"
#include "parse/text/TextEncoding.h"
#include "parse/xlsx/ZipArchive.h"

#include <memory>
#include <optional>

namespace QE
{
// The characters of an XML file in an archive, unpacked only as far as they are looked at, or of one in memory. They
// are handed out in UTF-8 whether the file is in UTF-8, UTF-16 or a code page that its declaration names, and only once
// they are known to be Unicode. A file in an archive in another encoding is refused as soon as it is opened, as its
// first bytes and its declaration tell; its declaration is then passed over.
// Refuses the file when it ends before what is asked for. A view that is handed out is good until the next call
// that unpacks more.
class XmlInput
{
public:
    // How far one may look ahead, which bounds the memory that a small archive can unpack to.
    static constexpr size_t kMaxLookAhead = 1024 * 1024;

    // The most that a file in a code page may unpack to, for it is decoded whole.
    static constexpr uint64_t kMaxInCodePage = 64 * 1024 * 1024;

    XmlInput(const ZipArchive& archive, const ZipEntry& entry, StrictDecoder decode);

    // Of UTF-8 that has been checked, which must outlive the input.
    explicit XmlInput(ByteView document) : m_started(true), m_rest(document) {}

    // What is unpacked and not yet taken.
    [[nodiscard]] ByteView Rest() const { return m_rest; }

    char Peek(size_t ahead)
    {
        while (ahead >= m_rest.size())
            Refill();
        return m_rest[ahead];
    }

    // Where the next `c` at or after `from` is, unpacking as far as that.
    size_t Find(char c, size_t from = 0)
    {
        size_t at = 0;
        for (; (at = FindByte(m_rest, c, from)) == ByteView::npos; Refill())
            from = m_rest.size();
        return at;
    }

    // Whether the text comes next.
    bool Sees(ByteView text);

    // Passes over the text if it comes next.
    bool Accept(ByteView text)
    {
        const bool seen = Sees(text);
        if (seen)
            Take(text.size());
        return seen;
    }

    // Takes characters that have been peeked at.
    ByteView Take(size_t count)
    {
        const ByteView taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    // Takes what comes before the end, and passes over the end.
    ByteView TakeUntil(char end)
    {
        // Markup mostly follows markup.
        const size_t size = m_rest.starts_with(end) ? 0 : Find(end);
        return Take(size + 1).substr(0, size);
    }
    ByteView TakeUntil(ByteView end);

    // Work between the pieces of a large file, for whichever thread is ahead; see WorkBetweenPieces.
    void BetweenPieces(std::function<void()> work)
    {
        if (m_stream)
            m_stream->BetweenPieces(std::move(work));
    }

    // Unpacks what is left, for only then is the file's checksum known to be right, and UTF-16 known to be whole.
    void Drain();

private:
    void CheckDeclaredEncoding(uint64_t size, StrictDecoder decode);
    void DecodeWhole(uint64_t size, unsigned codePage, StrictDecoder decode);
    void Refill();
    ByteView UnpackAfter(ByteView kept);
    size_t Unpack(std::span<char> room);
    size_t UnpackNext(std::span<char> room) { return m_utf16 ? UnpackUtf16(room) : m_stream->Read(room); }
    size_t UnpackUtf16(std::span<char> room);

    std::optional<ZipStream> m_stream; // none for a document in memory
    bool m_started = false;
    XmlEncoding m_encoding = XmlEncoding::Utf8; // as the first bytes tell
    std::optional<std::endian> m_utf16;
    Bytes m_undecoded; // UTF-16 unpacked and not yet decoded
    Bytes m_decoded;   // the last piece of UTF-16 as UTF-8, or a file in a code page whole
    // Holds what was taken since the last piece, m_rest, and the start of a UTF-8 character that the last piece cut,
    // unless they are in a piece of the stream that is read in place.
    std::unique_ptr<char[]> m_buffer;
    size_t m_capacity = 0;
    ByteView m_rest;
    size_t m_cutSize = 0; // of a character at the end of the piece, after m_rest
};
} // namespace QE
