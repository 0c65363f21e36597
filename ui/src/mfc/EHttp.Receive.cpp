#include "mfc/EHttp.h"
#include "mfc/EHttpRequest.h"
#include "mfc/EHttpResponse.h"
#include "mfc/EHttpWords.h"
#include "mfc/dlg/EProgressOps.h"
#include "thread/Timing.h"
#include "util/QuarnLog.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace
{
constexpr DWORD kLongestHead = 32 * 1024;
constexpr DWORD kChunkSize = 32 * 1024;

std::optional<int> ParseStatusLine(const CEString& line)
{
    int major = 0;
    int minor = 0;
    int status = 0;
    if (std::sscanf(line.c_str(), "HTTP/%4d.%4d %9d", &major, &minor, &status) != 3)
        return std::nullopt;
    return status;
}

// All of a cookie that may be written down. A cookie without "=" is nothing but value.
CEString CookieName(CEString cookie)
{
    return EStrCutHead(cookie, "=", false);
}

EHttp::Charset CharsetNamed(ETextView name)
{
    if (name.EqualsNoCase(EHttp::CharsetEucKr))
        return EHttp::Charset::EucKr;
    return name.EqualsNoCase(EHttp::CharsetUtf8) ? EHttp::Charset::Utf8 : EHttp::Charset::Unknown;
}
} // namespace

bool CEHttp::ReadResponseHead()
{
    constexpr const char* kFunction = "CEHttp::ReadResponseHead";
    DWORD available = 0;
    if (!InternetQueryDataAvailable(m_exchange.Get(), &available, 0, 0))
    {
        Fail();
        ELOG_ERROR(kFunction, "수신 오류: SIZE:%ld, ERROR:%ld", available, m_lastError);
        return false;
    }
    const auto head = EHttp::QueryText(m_exchange.Get(), HTTP_QUERY_RAW_HEADERS_CRLF, kLongestHead);
    if (!head)
    {
        Fail();
        ELOG_ERROR(kFunction, "수신오류 HEAD[%ld]", m_lastError);
        Trace("수신오류 HEAD[%ld]", m_lastError);
        return false;
    }

    CEStringList lines;
    lines.Split(*head, "\n", true);
    const auto status = ParseStatusLine(lines.GetAt(0));
    if (!status)
        return Fail(ERROR_HTTP_INVALID_SERVER_RESPONSE);
    Trace("HTTP HEAD: [%s]", lines.GetAt(0).c_str());
    for (int i = 1; i < lines.GetCount(); ++i)
        StoreHeader(lines.GetAt(i));
    m_response.m_status = *status;
    return true;
}

void CEHttp::StoreHeader(const CEString& line)
{
    const int colon = line.Find(":");
    if (colon < 1)
        return;
    const CEString name = line.View().Range(0, colon).Trimmed();
    const CEString value = line.View().Range(colon + 1, -1).Trimmed();
    m_response.SetHeader(name, value);

    const bool isCookie = name.View().EqualsNoCase(EHttp::HeaderSetCookie);
    Trace("HTTP HEAD: [%s]", isCookie ? (name + ": " + CookieName(value)).c_str() : line.c_str());
    if (name == EHttp::HeaderSetCookie)
    {
        InternetSetCookieExA(m_request.m_url.m_host.c_str(), nullptr, value.c_str(), INTERNET_COOKIE_HTTPONLY, 0);
        ELOG_ERROR("CEHttp::ReadResponseHead", "### HTTP COOKIE SET [%s][%s]", m_request.m_url.GetFullUrl().c_str(),
                   CookieName(value).c_str());
    }
}

bool CEHttp::ReadResponseBody()
{
    if (!m_content)
        return true;

    const int64_t length = EHttp::AnnouncedLength(m_exchange.Get());
    Trace("CONTENT_LENGTH=[%lld]", length);
    if (m_response.m_bodyCharset == EHttp::Charset::Unknown)
        m_response.m_bodyCharset =
            CharsetNamed(m_response.GetHeaderParam(EHttp::HeaderContentType, EHttp::ParamCharset));

    m_content->Begin(m_response.m_bodyCharset, m_response.m_wantedCharset);
    const bool received = length == 0 || ReadInto(length);
    m_content->End();
    if (received && !m_content->IsWhole(length))
        return Fail(EHttp::kErrorShortBody);
    return received;
}

bool CEHttp::ReadInto(int64_t length)
{
    std::array<char, kChunkSize> buffer;
    int64_t received = 0;
    int64_t lastData = EGetTimeMs();
    while (!m_cancelled)
    {
        DWORD count = 0;
        switch (ReadResponseOfBytes(buffer, count))
        {
        case ReadResult::Data:
            if (!m_content->Write({buffer.data(), count}))
                return Fail(ERROR_NOT_ENOUGH_MEMORY);
            received += count;
            ShowReceived(received, length);
            lastData = EGetTimeMs();
            break;
        case ReadResult::Pending:
            ELOG_ERROR("CEHttp::ReadResponseBody", "PENDING : WAIT");
            if (ElapsedMs(lastData) > m_timeoutMs)
                return Fail(ERROR_INTERNET_TIMEOUT);
            ESleepFrom(EGetTimeMs());
            break;
        case ReadResult::End:
            return received >= length || Fail(EHttp::kErrorShortBody);
        case ReadResult::Error:
            return false;
        }
    }
    return false;
}

CEHttp::ReadResult CEHttp::ReadResponseOfBytes(std::span<char> buffer, DWORD& count)
{
    constexpr const char* kFunction = "CEHttp::ReadResponseOfBytes";
    // The last error is read after calls that succeed too, and those leave an old one standing.
    SetLastError(0);
    DWORD available = 0;
    if (!InternetQueryDataAvailable(m_exchange.Get(), &available, 0, 0))
    {
        Fail();
        ELOG_ERROR(kFunction, "수신 오류: SIZE:%ld, ERROR:%ld", available, m_lastError);
        if (m_lastError == ERROR_INTERNET_TIMEOUT)
            ELOG_ERROR(kFunction, "         : TIMEOUT %d", m_timeoutMs);
        return ReadResult::Error;
    }
    if (available == 0)
        return GetLastError() == ERROR_IO_PENDING ? ReadResult::Pending : ReadResult::End;

    SetLastError(0);
    const auto size = static_cast<DWORD>(buffer.size());
    if (!InternetReadFile(m_exchange.Get(), buffer.data(), std::min(available, size), &count))
    {
        Fail();
        return m_lastError == ERROR_IO_PENDING ? ReadResult::Pending : ReadResult::Error;
    }
    const DWORD error = GetLastError();
    if (error != 0)
        ELOG_ERROR(kFunction, "수신오류 : ERROR=%ld, SIZE=%ld, %ld-> %ld", error, size, available, count);
    Trace("수신 : ERROR=%ld, SIZE=%ld, %ld-> %ld", error, size, available, count);
    return count > 0 ? ReadResult::Data : ReadResult::End;
}

void CEHttp::ShowReceived(int64_t received, int64_t length) const
{
    constexpr int64_t kKilobyte = 1024;
    if (!m_progress)
        return;
    if (length > 0)
        EProgressSet(m_progress, static_cast<int>(received * kProgressRange / length));
    else if (m_response.GetHeader(EHttp::HeaderTransferEncoding) == EHttp::ValueChunked)
        EProgressSet(m_progress, "다운로드 : %lld KB", received / kKilobyte);
    else
        EPumpMessages();
}
