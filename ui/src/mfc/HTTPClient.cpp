#include "mfc/HTTPClient.h"

#include "Module.h"
#include "mfc/EHttpWords.h"
#include "util/QuarnLog.h"

#include <algorithm>
#include <array>

namespace
{
constexpr char kUserAgent[] = "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.1; Trident/7.0;)";
constexpr int kTries = 5;

constexpr size_t kPieceSize = 16384;
// An announced length is only a claim, so no more memory than this is set aside for it.
constexpr int64_t kMostRoomOnTrust = 16 << 20;

constexpr DWORD kLongestStatus = 32;
constexpr DWORD kLongestContentType = 1024;
constexpr DWORD kLongestRawHead = 1024 * 1024;

int ToInt(std::string_view text)
{
    const int64_t number = text.empty() ? 0 : CAceStr::ToInt64(text.data(), static_cast<int>(text.size()), 0);
    return static_cast<int>(std::clamp<int64_t>(number, INT_MIN, INT_MAX));
}

// Names the page's folder, and never the port.
CEString RefererHeader(const CHTTPClient::Address& address)
{
    const CEString folder = address.path.View().substr(0, address.path.View().rfind('/'));
    return CEString::Format("Referer:%s%s%s", address.scheme.c_str(), address.host.c_str(), folder.c_str());
}

// False when the body broke off before its announced length or does not fit into memory; GetLastError has the reason.
bool ReadBody(HINTERNET request, int64_t announced, CAceStr& body)
{
    const auto firstRoom = static_cast<size_t>(std::clamp<int64_t>(announced, 0, kMostRoomOnTrust));
    std::array<char, kPieceSize> piece;
    DWORD count = 0;
    while (InternetReadFile(request, piece.data(), piece.size(), &count))
    {
        if (count == 0)
        {
            SetLastError(EHttp::kErrorShortBody);
            return body.GetLength() >= announced;
        }
        // Left to itself a CAceStr grows to the exact need, and would copy the whole answer for every piece.
        const size_t length = body.GetLength();
        if (body.GetCapacity() - length < count && !body.Reserve(std::max<size_t>({count, length, firstRoom})))
        {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return false;
        }
        body.Append(std::string_view(piece.data(), count));
    }
    return false;
}
} // namespace

CHTTPClient::~CHTTPClient()
{
    // A global client may outlive WinINet, which has then taken its handles with it.
    if (AfxIsProcessExiting())
    {
        m_exchange.Release();
        m_connection.Release();
        m_session.Release();
    }
}

bool CHTTPClient::Open()
{
    Close();
    m_status = 0;
    m_session = EHttp::OpenSession(kUserAgent);
    return m_session || Fail();
}

void CHTTPClient::Close()
{
    m_exchange.Reset();
    m_connection.Reset();
    m_session.Reset();
    m_answer.Clear();
    ClearParams();
}

void CHTTPClient::AddParam(const char* name, const char* value)
{
    m_params.AddTail(std::make_unique<HTTPDATA>(HTTPDATA{name, CAceStr::UrlEncode(value)}));
}

void CHTTPClient::AddParam(const char* name, char value)
{
    const std::array text{value, '\0'};
    m_params.AddTail(std::make_unique<HTTPDATA>(HTTPDATA{name, text.data()}));
}

void CHTTPClient::AddParam(const char* name, int64_t value)
{
    m_params.AddTail(std::make_unique<HTTPDATA>(HTTPDATA{name, CAceStr::Int64ToText(value)}));
}

CHTTPClient::Address CHTTPClient::ParseUrl(ETextView url)
{
    constexpr std::string_view kSchemeEnd = "://";
    url = url.Trimmed();
    std::string scheme = "http://";
    // A "://" further on, in the path or the query, ends no scheme.
    if (const size_t end = url.find(kSchemeEnd); end != 0 && end < url.find('/'))
    {
        scheme = url.substr(0, end + kSchemeEnd.size());
        std::ranges::transform(scheme, scheme.begin(), ETextView::ToLower);
        url.remove_prefix(scheme.size());
    }

    const std::string_view authority = url.substr(0, url.find('/'));
    const std::string_view path = url.substr(authority.size());
    const size_t colon = authority.find(':');
    Address address{scheme, authority.substr(0, colon), 0, path.empty() ? "/" : path,
                    EHttp::SchemeNamed(std::string_view(scheme).substr(0, scheme.size() - kSchemeEnd.size()))};
    if (colon != std::string_view::npos)
        address.port = ToInt(authority.substr(colon + 1));
    else
        address.port = address.kind == EHttp::Scheme::Https ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
    return address;
}

std::string CHTTPClient::BuildBody() const
{
    std::string body;
    for (const HTTPDATA* param : m_params)
    {
        if (!body.empty())
            body += '&';
        body.append(param->name.View()).append("=").append(param->value.View());
    }
    return body;
}

bool CHTTPClient::Request(const char* url)
{
    const std::string body = BuildBody();
    ClearParams();
    ForgetAnswer();

    const Address address = ParseUrl(url);
    m_connection.Reset();
    if (address.kind == EHttp::Scheme::Unknown)
    {
        Fail(ERROR_INTERNET_UNRECOGNIZED_SCHEME);
        ELOG_ERROR("CHTTPClient::Request", "HTTP Scheme Fail : %lu [%s]", m_lastError, address.scheme.c_str());
        return false;
    }
    m_connection = EHttp::Connect(m_session.Get(), address.host.GetString(), address.port);
    if (!m_connection)
        return Fail();

    bool received = false;
    for (int attempt = 0; attempt < kTries; ++attempt)
    {
        ForgetAnswer();
        received = RequestPost(address, body) && Response();
        if (m_status != HTTP_STATUS_GATEWAY_TIMEOUT)
            break;
    }
    return received && m_status == HTTP_STATUS_OK;
}

void CHTTPClient::ForgetAnswer()
{
    m_exchange.Reset();
    m_status = 0;
    m_contentType.Clear();
    m_answer.Clear();
}

bool CHTTPClient::RequestPost(const Address& address, const std::string& body)
{
    constexpr const char* kFunction = "CHTTPClient::RequestPost";
    const auto failIn = [this](const char* step) {
        Fail();
        ELOG_ERROR(kFunction, "HTTP %s Fail : %lu", step, m_lastError);
        return false;
    };
    ELOG_INFO(kFunction, "HTTP OPEN:[%s:%d]%s", address.host.c_str(), address.port, address.path.c_str());

    const DWORD flags =
        INTERNET_FLAG_FORMS_SUBMIT | (address.kind == EHttp::Scheme::Https ? INTERNET_FLAG_SECURE : 0) | m_extraFlags;
    m_exchange = EHttp::OpenRequest(m_connection.Get(), EHttp::MethodPost, address.path.c_str(), nullptr, flags,
                                    2 * m_timeoutMs);
    if (!m_exchange)
        return failIn("SendRequest");
    if (!EHttp::AddHeader(m_exchange.Get(), RefererHeader(address), HTTP_ADDREQ_FLAG_ADD))
        return failIn("HttpAddRequestHeaders");
    if (!EHttp::Send(m_exchange.Get(), EHttp::FormContentTypeHeader, body))
    {
        Fail();
        ELOG_ERROR(kFunction, "HTTP SendRequest Fail : %lu, IGNORE=%d", m_lastError, EHttp::kIgnoredCertificateErrors);
        ELOG_ERROR(kFunction, "\n%s \n%s", EHttp::FormContentTypeHeader, body.c_str());
        return false;
    }

    const auto status = EHttp::QueryText(m_exchange.Get(), HTTP_QUERY_STATUS_CODE, kLongestStatus);
    if (!status)
        return failIn("QueryInfo");
    m_status = ToInt(*status);
    return true;
}

bool CHTTPClient::Response()
{
    const int64_t announced = EHttp::AnnouncedLength(m_exchange.Get());
    const bool complete = ReadBody(m_exchange.Get(), announced, m_answer) || Fail();
    if (!EHttp::QueryText(m_exchange.Get(), HTTP_QUERY_RAW_HEADERS_CRLF, kLongestRawHead))
    {
        Fail();
        ELOG_ERROR("CHTTPClient::Response", "HTTP HEAD READ FAIL : %lu", m_lastError);
        return false;
    }
    m_contentType = EHttp::QueryText(m_exchange.Get(), HTTP_QUERY_CONTENT_TYPE, kLongestContentType).value_or("");
    return complete && (!EHttp::IsXmlType(m_contentType) || EHttp::IsWholeXml(m_answer.View(), announced) ||
                        Fail(EHttp::kErrorShortBody));
}

bool CHTTPClient::Fail(DWORD error)
{
    m_lastError = error;
    return false;
}
