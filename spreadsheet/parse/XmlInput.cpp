/*
 * Feeds checked UTF-8 out of a byte stream, wherever its pieces are cut. The taking methods look
 * in m_rest, the checked and untaken part of m_buffer, and call Refill until it holds what they
 * seek or the stream ends, which is a failure. Refill shifts and extends that buffer, so a view
 * handed out is good only until a later call refills.
 */
#include "parse/XmlInput.h"

#include "core/Unicode.h"

#include <array>
#include <utility>

namespace QE
{
namespace
{
using Piece = std::array<char, 0x8000>;

constexpr bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c < 0xDC00;
}
} // namespace

// Reads on only while what is left could still become the text: for "<!--", a rest of "<!"
// refills, but "<a" answers false at once and takes nothing.
bool XmlInput::Accept(ByteView text)
{
    while (m_rest.size() < text.size() && text.starts_with(m_rest))
        Refill();
    if (!m_rest.starts_with(text))
        return false;
    Take(text.size());
    return true;
}

ByteView XmlInput::Take(size_t count)
{
    const ByteView taken = m_rest.substr(0, count);
    m_rest.remove_prefix(taken.size());
    return taken;
}

ByteView XmlInput::TakeUntil(char end)
{
    // Markup mostly follows markup.
    if (m_rest.starts_with(end))
        return Take(1).substr(0, 0);
    size_t size = 0;
    for (size_t from = 0; (size = m_rest.find(end, from)) == ByteView::npos; Refill())
        from = m_rest.size();
    return Take(size + 1).substr(0, size);
}

ByteView XmlInput::TakeUntil(ByteView end)
{
    size_t size = 0;
    // The end may straddle two pieces, so the search steps back by its length: for "-->" with 100
    // bytes left, it resumes at 97.
    for (size_t from = 0; (size = m_rest.find(end, from)) == ByteView::npos; Refill())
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
    const ByteView bytes(piece.data(), m_stream.Read(piece));
    Require(!bytes.empty(), "the XML is cut off");
    if (!std::exchange(m_started, true))
        m_utf16 = Utf16Order(bytes);

    // The buffer holds what was taken, then m_rest, then m_unchecked bytes of a cut character;
    // only the first part goes.
    m_buffer.erase(0, m_buffer.size() - m_rest.size() - m_unchecked);
    const size_t checked = m_rest.size();
    if (m_utf16)
        AppendUtf16(bytes);
    else
        m_buffer += bytes;

    const ByteView fresh = ByteView(m_buffer).substr(checked);
    const size_t whole = WholeUtf8Size(fresh);
    Require(IsUtf8(fresh.substr(0, whole)), "the XML is not Unicode");
    m_unchecked = fresh.size() - whole;
    m_rest = ByteView(m_buffer).substr(0, checked + whole);
}

// A pair of surrogates that the piece cuts waits for the next.
void XmlInput::AppendUtf16(ByteView piece)
{
    m_undecoded += piece;
    // An odd byte waits as well: of 7 bytes 6 are decoded, and if the third unit is a high
    // surrogate, 3 bytes stay.
    size_t whole = m_undecoded.size() & ~size_t{1};
    const Text text = DecodeUtf16(ByteView(m_undecoded).substr(0, whole), *m_utf16);
    const bool cut = !text.empty() && IsHighSurrogate(text.back());
    whole -= cut ? sizeof(char16_t) : 0;
    Require(AppendAsUtf8(m_buffer, TextView(text).substr(0, text.size() - (cut ? 1 : 0))), "the XML is not Unicode");
    m_undecoded.erase(0, whole);
}
} // namespace QE
