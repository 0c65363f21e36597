#include "mfc/EHttp.h"
#include "mfc/EHttpMultipart.h"
#include "mfc/EHttpRequest.h"
#include "mfc/EHttpWords.h"
#include "thread/Timing.h"
#include "util/QuarnLog.h"

using EHttp::kIgnoredCertificateErrors;

namespace
{
void LogFailedPost(const char* object, DWORD error, int timeoutMs, const char* body)
{
    constexpr const char* kFunction = "CEHttp::SendRequestPost";
    if (error == ERROR_INTERNET_TIMEOUT)
        ELOG_ERROR(kFunction, "HTTP [%s] HttpSendRequest 타임아웃  (%lu)[ IGNORE=%d, TimeOut=%d ]\n%s", object, error,
                   kIgnoredCertificateErrors, timeoutMs, body);
    else if (error == ERROR_INTERNET_SEC_CERT_CN_INVALID)
        ELOG_ERROR(kFunction, "HTTP [%s] HttpSendRequest 인증서오류(%lu)[ IGNORE=%d ]\n%s", object, error,
                   kIgnoredCertificateErrors, body);
    else
        ELOG_ERROR(kFunction, "HTTP [%s] HttpSendRequest 오류      (%lu)[ IGNORE=%d ]\n%s", object, error,
                   kIgnoredCertificateErrors, body);
}

bool WriteAll(HINTERNET request, std::string_view bytes)
{
    while (!bytes.empty())
    {
        DWORD written = 0;
        if (!InternetWriteFile(request, bytes.data(), static_cast<DWORD>(bytes.size()), &written) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}
} // namespace

bool CEHttp::SendRequestGet()
{
    constexpr const char* kFunction = "CEHttp::SendRequestGet";
    const CEString query = m_request.BuildQuery();
    m_object = m_request.m_url.GetUrl(false);
    if (!query.IsEmpty())
        m_object.AppendChar('?').Append(query);

    if (!OpenRequest(kFunction, EHttp::MethodGet, "HTTP/1.0", 0) ||
        !AddHeaders(kFunction, {{RefererHeader(), HTTP_ADDREQ_FLAG_ADD}}))
        return false;
    if (EHttp::Send(m_exchange.Get(), {}, {}))
        return true;
    Fail();
    ELOG_ERROR(kFunction, "HTTP [%s] HttpSendRequest 오류(%lu)[ IGNORE=%d ]\n%s", m_object.c_str(), m_lastError,
               kIgnoredCertificateErrors, query.c_str());
    return false;
}

bool CEHttp::SendRequestPost()
{
    constexpr const char* kFunction = "CEHttp::SendRequestPost";
    const int64_t start = EGetTimeMs();
    const CEString body = m_request.BuildQuery();
    m_object = m_request.m_url.GetUrl(false);

    if (!OpenRequest(kFunction, EHttp::MethodPost, nullptr, INTERNET_FLAG_FORMS_SUBMIT) ||
        !AddHeaders(kFunction, {{RefererHeader(), HTTP_ADDREQ_FLAG_ADD},
                                {EHttp::FormContentTypeHeader, HTTP_ADDREQ_FLAG_REPLACE | HTTP_ADDREQ_FLAG_ADD}}))
        return false;
    if (!EHttp::Send(m_exchange.Get(), {}, body))
    {
        Fail();
        LogFailedPost(m_object.c_str(), m_lastError, m_timeoutMs, body.c_str());
        return false;
    }
    Trace("[EHTTP] POST 처리시간=%d", ElapsedMs(start));
    return true;
}

bool CEHttp::SendRequestMulti()
{
    constexpr const char* kFunction = "CEHttp::SendRequestMulti";
    EHttp::MultipartForm form;
    for (const _PARAM* param : m_request.GetParams())
    {
        if (form.Add(*param))
            continue;
        Fail();
        ELOG_ERROR(kFunction, "%s[%lu] %s", "파일 열기 오류", m_lastError, param->value.c_str());
        return false;
    }

    m_object = m_request.m_url.GetUrl(false);
    const CEString type = CEString::Format("Content-Type: multipart/form-data; boundary=%s", EHttp::MultipartBoundary);
    const CEString length = CEString::Format("%s: %lld", EHttp::HeaderContentLength, form.GetLength());
    return OpenRequest(kFunction, EHttp::MethodPost, nullptr, INTERNET_FLAG_FORMS_SUBMIT) &&
           AddHeaders(kFunction, {{type, HTTP_ADDREQ_FLAG_ADD_IF_NEW},
                                  {length, HTTP_ADDREQ_FLAG_ADD_IF_NEW},
                                  {RefererHeader(), HTTP_ADDREQ_FLAG_ADD_IF_NEW}}) &&
           Upload(kFunction, form);
}

bool CEHttp::Upload(const char* function, const EHttp::MultipartForm& form)
{
    const auto failIn = [&](const char* step) {
        Fail();
        ELOG_ERROR(function, "HTTP [%s] %s 오류(%lu)", m_object.c_str(), step, m_lastError);
        return false;
    };

    INTERNET_BUFFERSA buffers{};
    buffers.dwStructSize = sizeof buffers;
    buffers.dwBufferTotal = form.GetLength() <= MAXDWORD ? static_cast<DWORD>(form.GetLength()) : 0;
    if (!HttpSendRequestExA(m_exchange.Get(), &buffers, nullptr, 0, 0))
        return failIn("HttpSendRequestEx");
    if (!form.WriteTo([this](std::string_view bytes) { return WriteAll(m_exchange.Get(), bytes); }))
        return failIn("InternetWriteFile");
    if (HttpEndRequestA(m_exchange.Get(), nullptr, 0, 0))
        return true;

    failIn("HttpEndRequest");
    if (m_lastError == ERROR_INTERNET_TIMEOUT)
        ELOG_ERROR(function, "    -> 타임아웃 : IGNORE=%d, TimeOut=%d", kIgnoredCertificateErrors, m_timeoutMs);
    return false;
}

bool CEHttp::OpenRequest(const char* function, const char* method, const char* version, DWORD flags)
{
    if (m_request.m_scheme == Request::Scheme::Https)
        flags |= INTERNET_FLAG_SECURE;
    m_exchange =
        EHttp::OpenRequest(m_connection.Get(), method, m_object.c_str(), version, flags | m_extraFlags, m_timeoutMs);
    if (m_exchange)
        return true;
    Fail();
    ELOG_ERROR(function, "HTTP [%s] HttpOpenRequest 오류(%lu)", m_object.c_str(), m_lastError);
    return false;
}

bool CEHttp::AddHeaders(const char* function, std::initializer_list<Header> headers)
{
    bool added = EHttp::AddHeader(m_exchange.Get(), EHttp::AcceptHeader, HTTP_ADDREQ_FLAG_REPLACE);
    for (const Header& header : headers)
        added = added && EHttp::AddHeader(m_exchange.Get(), header.line, header.mode);
    if (!added)
    {
        Fail();
        ELOG_ERROR(function, "HTTP [%s] HttpAddRequestHeaders 오류(%lu)", m_object.c_str(), m_lastError);
        return false;
    }

    for (const ETextView line : m_extraHeaders)
    {
        if (EHttp::AddHeader(m_exchange.Get(), line, HTTP_ADDREQ_FLAG_ADD))
            continue;
        Fail();
        ELOG_ERROR(function, "HTTP [%s] HttpAddRequestHeaders 오류(%lu, %s)", m_object.c_str(), m_lastError,
                   CEString(line).c_str());
        return false;
    }
    return true;
}

CEString CEHttp::RefererHeader() const
{
    return CEString::Format("Referer:%s", m_request.m_url.GetUrl(true).c_str());
}
