#pragma once

#include "core/Text.h"
#include "parse/ZipArchive.h"

#include <optional>

namespace QE
{
// The characters of an XML file in an archive, UTF-8 or UTF-16, unpacked only as far as they are looked at.
// Refuses the file when it ends before what is asked for. A view that is handed out is good until the next call.
class XmlInput
{
public:
    // How far one may look ahead, which bounds the memory that a small archive can unpack to.
    static constexpr size_t kMaxLookAhead = 1024 * 1024;

    XmlInput(const ZipArchive& archive, const ZipEntry& entry) : m_stream(archive, entry) {}

    char16_t Peek(size_t ahead)
    {
        while (ahead >= m_rest.size())
            Refill();
        return m_rest[ahead];
    }

    // Passes over the text if it comes next.
    bool Accept(TextView text);

    // Takes characters that have been peeked at.
    TextView Take(size_t count);

    // Takes what comes before the end, and passes over the end.
    TextView TakeUntil(TextView end);

    // Unpacks what is left, for only then is the file's checksum known to be right.
    void Drain();

private:
    void Refill();

    ZipStream m_stream;
    Bytes m_undecoded; // the start of a character that the last piece cut
    bool m_started = false;
    std::optional<std::endian> m_utf16;
    Text m_decoded;
    TextView m_rest; // the end of m_decoded
};
} // namespace QE
