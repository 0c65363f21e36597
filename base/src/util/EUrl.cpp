#include "util/EUrl.h"

#include "util/Number.h"

namespace
{
constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;

bool ShowsPort(const CEString& scheme, int port)
{
    return port != 0 && ((scheme == "http" && port != kHttpPort) || (scheme == "https" && port != kHttpsPort));
}

void EndWithSlash(CEString& text)
{
    if (!text.View().ends_with('/'))
        text += '/';
}
} // namespace

CEUrl CEUrl::Parse(CEString url)
{
    CEUrl parts;
    parts.m_fragment = EStrCutTail(url, "#", false);
    parts.m_query = EStrCutTail(url, "?", false);
    parts.m_scheme = EStrCutHead(url, ":", false);
    if (url.View().starts_with("//"))
    {
        url.Delete(0, 2);
        parts.m_host = url.Find("/") > 0 ? EStrCutHead(url, "/", true) : url.Cut();
        parts.m_port = EAtoi(EStrCutTail(parts.m_host, ":", false));
    }
    parts.m_file = EStrCutTail(url, "/", true);
    parts.m_directory = url.View().ends_with('/') ? url.Mid(0, url.GetLength() - 1) : url;
    return parts;
}

CEString CEUrl::GetUrl(bool withHost) const
{
    CEString url;
    if (withHost && !m_host.IsEmpty())
    {
        if (!m_scheme.IsEmpty())
            url.Append(m_scheme).Append(":");
        url.Append("//").Append(m_host);
        if (ShowsPort(m_scheme, m_port))
            url.Append(":").Append(CEString(m_port, 10, 0));
    }
    if (!m_directory.IsEmpty())
    {
        if (!m_directory.View().starts_with('/'))
            url += '/';
        EndWithSlash(url.Append(m_directory));
    }
    if (!m_file.IsEmpty())
    {
        if (!url.IsEmpty())
            EndWithSlash(url);
        url += m_file;
    }
    return url;
}

CEString CEUrl::GetFullUrl() const
{
    CEString url = GetUrl(true);
    if (!m_query.IsEmpty())
        url.Append("?").Append(m_query);
    if (!m_fragment.IsEmpty())
        url.Append("#").Append(m_fragment);
    return url;
}
