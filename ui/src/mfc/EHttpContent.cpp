#include "mfc/EHttpContent.h"

#include "mfc/Internet.h"
#include "util/AceXmlParser.h"

#include <algorithm>
#include <new>

namespace EHttp
{
void Content::Begin(Charset bodyCharset, Charset wantedCharset)
{
    m_bodyCharset = bodyCharset;
    m_wantedCharset = wantedCharset == bodyCharset ? Charset::Unknown : wantedCharset;
}

bool XmlContent::Write(std::string_view bytes)
{
    try
    {
        m_text += bytes;
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

void XmlContent::End()
{
    std::ranges::replace(m_text, '\0', ' ');
    if (!m_text.empty())
        CAceXmlParser(&m_document, m_text).Parse();
}

bool XmlContent::IsWhole(int64_t announcedLength) const
{
    return IsWholeXml(m_text, announcedLength);
}
} // namespace EHttp
