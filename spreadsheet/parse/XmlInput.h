#pragma once

#include "core/Bytes.h"
#include "parse/ZipArchive.h"

#include <optional>

namespace QE
{
// The characters of an XML file in an archive, unpacked only as far as they are looked at. They are handed out in
// UTF-8 whether the file is in UTF-8 or UTF-16, and only once they are known to be Unicode.
// Refuses the file when it ends before what is asked for. A view that is handed out is good until the next call.
class XmlInput
{
public:
    // How far one may look ahead, which bounds the memory that a small archive can unpack to.
    static constexpr size_t kMaxLookAhead = 1024 * 1024;

    XmlInput(const ZipArchive& archive, const ZipEntry& entry) : m_stream(archive, entry) {}

    char Peek(size_t ahead)
    {
        while (ahead >= m_rest.size())
            Refill();
        return m_rest[ahead];
    }

    // Passes over the text if it comes next.
    bool Accept(ByteView text);

    // Takes characters that have been peeked at.
    ByteView Take(size_t count);

    // Takes what comes before the end, and passes over the end.
    ByteView TakeUntil(char end);
    ByteView TakeUntil(ByteView end);

    // Unpacks what is left, for only then is the file's checksum known to be right.
    void Drain();

private:
    void Refill();
    void AppendUtf16(ByteView piece);

    ZipStream m_stream;
    bool m_started = false;
    std::optional<std::endian> m_utf16;
    Bytes m_undecoded; // UTF-16 that the last piece cut within a character
    Bytes m_buffer;    // what was taken, m_rest, and the start of a UTF-8 character that the last piece cut
    ByteView m_rest;
    size_t m_unchecked = 0;
};
} // namespace QE
