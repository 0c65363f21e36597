#include "mfc/Internet.h"

#include "mfc/EHttpWords.h"
#include "util/AceXmlParser.h"
#include "util/Number.h"

#include <algorithm>
#include <array>
#include <limits>

namespace EHttp
{
UniqueInternet OpenSession(const char* userAgent)
{
    return UniqueInternet(InternetOpenA(userAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
}

UniqueInternet Connect(HINTERNET session, const char* host, int port)
{
    // Cut to 16 bits, such a number would reach some other port.
    if (port < 0 || port > std::numeric_limits<INTERNET_PORT>::max())
    {
        SetLastError(ERROR_INTERNET_INVALID_URL);
        return {};
    }
    return UniqueInternet(InternetConnectA(session, host, static_cast<INTERNET_PORT>(port), nullptr, nullptr,
                                           INTERNET_SERVICE_HTTP,
                                           INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_KEEP_CONNECTION, 0));
}

UniqueInternet OpenRequest(HINTERNET connection, const char* method, const char* object, const char* version,
                           DWORD flags, int timeoutMs)
{
    std::array<const char*, 4> acceptTypes{"text/html", "text/xml", "*/*", nullptr};
    flags = (flags & ~kCertificateRelaxingFlags) | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_AUTO_REDIRECT;
    UniqueInternet request(HttpOpenRequestA(connection, method, object, version, "", acceptTypes.data(), flags, 0));
    if (!request)
        return request;
    for (const DWORD option :
         {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT})
        InternetSetOptionA(request.Get(), option, &timeoutMs, sizeof timeoutMs);
    return request;
}

bool AddHeader(HINTERNET request, ETextView line, DWORD mode)
{
    return HttpAddRequestHeadersA(request, line.data(), line.Length(), mode);
}

bool Send(HINTERNET request, ETextView headers, ETextView body)
{
    return HttpSendRequestA(request, headers.empty() ? nullptr : headers.data(), headers.Length(),
                            body.empty() ? nullptr : const_cast<char*>(body.data()), body.Length());
}

std::optional<std::string> QueryText(HINTERNET request, DWORD item, DWORD limit)
{
    constexpr DWORD kUsualSize = 1024;
    std::string text;
    for (DWORD size : {std::min(kUsualSize, limit), limit})
    {
        text.resize(size);
        if (HttpQueryInfoA(request, item, text.data(), &size, nullptr))
        {
            text.resize(size);
            return text;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            break;
    }
    return std::nullopt;
}

bool IsWholeXml(ETextView body, int64_t announcedLength)
{
    return announcedLength == 0 || CAceXmlParser::IsCompleteDocument(body);
}

Scheme SchemeNamed(ETextView name)
{
    if (name.EqualsNoCase(SchemeHttp))
        return Scheme::Http;
    return name.EqualsNoCase(SchemeHttps) ? Scheme::Https : Scheme::Unknown;
}

int64_t AnnouncedLength(HINTERNET request)
{
    constexpr DWORD kLongestNumber = 32;
    DWORD size = 0;
    // Given no room, the query fails for a header of any value, and only a missing one fails as not found.
    if (HttpQueryInfoA(request, HTTP_QUERY_TRANSFER_ENCODING, nullptr, &size, nullptr) ||
        GetLastError() != ERROR_HTTP_HEADER_NOT_FOUND)
        return kUnknownLength;
    const auto text = QueryText(request, HTTP_QUERY_CONTENT_LENGTH, kLongestNumber);
    return text ? std::max(StrToInt64(text->c_str(), 0, kUnknownLength), kUnknownLength) : kUnknownLength;
}

bool IsXmlType(ETextView contentType)
{
    constexpr ETextView kSuffix = "+xml";
    const ETextView type = ETextView(contentType.substr(0, contentType.find(';'))).Trimmed();
    return type.EqualsNoCase("text/xml") || type.EqualsNoCase("application/xml") ||
           (type.size() > kSuffix.size() && ETextView(type.substr(type.size() - kSuffix.size())).EqualsNoCase(kSuffix));
}

int64_t StrToInt64(const char* text, int length, int64_t fallback)
{
    return EAtoi64(ETextView::Counted(text, length), fallback);
}
} // namespace EHttp
