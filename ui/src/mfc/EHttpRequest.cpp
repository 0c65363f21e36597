#include "mfc/EHttpRequest.h"

#include "mfc/EHttpWords.h"

#include <algorithm>

CEHttp::Request& CEHttp::Request::SetUrl(ETextView url)
{
    m_url = CEUrl(url.Trimmed());
    m_method = Method::Post;
    // Written so, the Referer names the port only where it is not the scheme's own (CEUrl::GetUrl).
    std::string scheme(m_url.m_scheme.View());
    std::ranges::transform(scheme, scheme.begin(), ETextView::ToLower);
    m_url.m_scheme = scheme;
    m_scheme = EHttp::SchemeNamed(scheme);
    if (m_url.m_port == 0)
        m_url.m_port = m_scheme == Scheme::Https ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
    return *this;
}

CEHttp::Request& CEHttp::Request::AddParam(ETextView name, ETextView value, _PARAM::Kind kind, _PARAM::Option option)
{
    const bool encode = kind == _PARAM::Kind::Text && option == _PARAM::Option::UrlEncode;
    m_params.AddTail(std::make_unique<_PARAM>(
        _PARAM{name, encode ? CEString::UrlEncode(value) : CEString(value), kind, option, m_params.GetCount()}));
    return *this;
}

CEHttp::Request& CEHttp::Request::AddParam(ETextView name, int64_t value)
{
    return AddParam(name, std::to_string(value), _PARAM::Kind::Text, _PARAM::Option::None);
}

CEString CEHttp::Request::BuildQuery() const
{
    CEString query = m_url.m_query;
    for (const _PARAM* param : m_params)
    {
        if (param->index > 0 || !m_url.m_query.IsEmpty())
            query += '&';
        if (!param->name.IsEmpty())
            query.Append(param->name).AppendChar('=');
        query += param->value;
    }
    return query;
}
