#include "mfc/EHttpResponse.h"

void CEHttp::Response::SetHeader(ETextView name, ETextView value)
{
    m_headers.SetString(name.Trimmed(), value.Trimmed());
}

CEString CEHttp::Response::GetHeader(ETextView name) const
{
    return m_headers.Get(name).GetString("");
}

CEString CEHttp::Response::GetHeaderParam(ETextView header, ETextView param) const
{
    CEStringList pieces;
    pieces.Split(GetHeader(header), ";", true);
    if (param.empty())
        return pieces.GetAt(0).View();

    for (const ETextView piece : pieces)
    {
        CEStringList sides;
        sides.Split(piece, "=", true);
        if (sides.GetAt(0) == param)
            return sides.GetAt(1).View();
    }
    return {};
}

void CEHttp::XmlResponse::Reset()
{
    EmptyDocument();
    m_text.reset();
}

std::unique_ptr<EHttp::Content> CEHttp::XmlResponse::CreateContent(const Request& /*request*/)
{
    // Nothing of an earlier reply may pass for part of this one, even where this one brings nothing.
    EmptyDocument();
    return std::make_unique<EHttp::XmlContent>(m_text.emplace(), m_document);
}

void CEHttp::XmlResponse::EmptyDocument()
{
    m_document.Clear();
    m_document.m_name.Clear();
    m_document.m_text.Clear();
    m_document.m_attributes.RemoveAll();
}
