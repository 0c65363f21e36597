#include "parse/XmlInput.h"

#include "core/Unicode.h"

#include <array>
#include <utility>

namespace QE
{
namespace
{
using Piece = std::array<char, 0x4000>;
} // namespace

bool XmlInput::Accept(TextView text)
{
    for (size_t i = 0; i < text.size(); ++i)
        if (Peek(i) != text[i])
            return false;
    Take(text.size());
    return true;
}

TextView XmlInput::Take(size_t count)
{
    const TextView taken = m_rest.substr(0, count);
    m_rest.remove_prefix(taken.size());
    return taken;
}

TextView XmlInput::TakeUntil(TextView end)
{
    size_t size = 0;
    for (size_t from = 0; (size = m_rest.find(end, from)) == TextView::npos; Refill())
        from = m_rest.size() - std::min(m_rest.size(), end.size());
    return Take(size + end.size()).substr(0, size);
}

void XmlInput::Drain()
{
    for (Piece piece; m_stream.Read(piece) > 0;)
    {
    }
}

void XmlInput::Refill()
{
    Require(m_rest.size() <= kMaxLookAhead, "an XML node is too large");
    Piece piece;
    const size_t size = m_stream.Read(piece);
    Require(size > 0, "the XML is cut off");
    m_undecoded.append(piece.data(), size);
    if (!std::exchange(m_started, true))
        m_utf16 = Utf16Order(m_undecoded);

    const ByteView whole = ByteView(m_undecoded).substr(0, m_utf16 ? m_undecoded.size() : WholeUtf8Size(m_undecoded));
    const std::optional<Text> text = m_utf16 ? DecodeUtf16(whole, *m_utf16) : DecodeUtf8(whole);
    Require(text.has_value(), "the XML is not Unicode");
    m_undecoded.erase(0, whole.size());

    m_decoded.erase(0, m_decoded.size() - m_rest.size());
    m_rest = m_decoded.append(*text);
}
} // namespace QE
