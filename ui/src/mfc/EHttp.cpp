#include "mfc/EHttp.h"

#include "mfc/EHttpRequest.h"
#include "mfc/EHttpResponse.h"
#include "mfc/EHttpWords.h"
#include "mfc/dlg/EProgressOps.h"
#include "thread/Timing.h"
#include "util/QuarnLog.h"

int CEHttp::Execute(const Request& request, Response& response)
{
    return CEHttp(request, response).Execute();
}

CEHttp::CEHttp(const Request& request, Response& response)
    : CEThread("CEHttp"), m_request(request), m_response(response)
{
}

CEHttp::~CEHttp()
{
    CEHttp::Close();
}

int CEHttp::Execute()
{
    if (Invoke())
        return 0;
    return m_cancelled ? kCancelled : static_cast<int>(m_lastError);
}

void CEHttp::Close()
{
    m_exchange.Reset();
    m_connection.Reset();
    m_session.Reset();
    CEThread::Close();
}

bool CEHttp::Invoke()
{
    if (m_request.m_timeoutMs != 0)
        m_timeoutMs = m_request.m_timeoutMs;
    // Made first, as it empties the response: whatever becomes of this exchange, nothing of an earlier one stays.
    m_content = m_response.CreateContent(m_request);
    if (m_progress)
        EProgressInit(m_progress, kProgressRange, "다운로드 준비중입니다.");

    const bool sent = Connect() && Send();
    if (!sent)
        ShowFailure("접속 오류");
    const bool received = sent && Receive();

    if (m_progress)
    {
        EProgressSetData(m_progress, 0, 0);
        EProgressHide(m_progress);
    }
    return received;
}

bool CEHttp::Connect()
{
    const CEUrl& url = m_request.m_url;
    if (m_request.m_scheme == Request::Scheme::Unknown)
    {
        Fail(ERROR_INTERNET_UNRECOGNIZED_SCHEME);
        ELOG_ERROR("CEHttp::Invoke", "HTTP 요청 오류 [%s] %lu: scheme [%s]", url.m_file.c_str(), m_lastError,
                   url.m_scheme.c_str());
        return false;
    }
    if (!m_sharedSession && !m_session)
    {
        m_session = EHttp::OpenSession(EHttp::UserAgent);
        if (!m_session)
            return Fail();
    }
    m_exchange.Reset();
    m_connection = EHttp::Connect(m_sharedSession ? m_sharedSession : m_session.Get(), url.m_host.c_str(), url.m_port);
    if (m_connection)
        return true;
    Fail();
    ELOG_ERROR("CEHttp::Invoke", "HTTP 요청 오류 [%s] %lu", url.m_file.c_str(), m_lastError);
    return false;
}

bool CEHttp::Send()
{
    switch (m_request.m_method)
    {
    case Request::Method::Get:
        return SendRequestGet();
    case Request::Method::Post:
        return SendRequestPost();
    case Request::Method::Multipart:
        return SendRequestMulti();
    default:
        return Fail(ERROR_INVALID_PARAMETER);
    }
}

bool CEHttp::Receive()
{
    if (m_progress)
    {
        EProgressSet(m_progress, "다운로드 중입니다.");
        EProgressSetData(m_progress, kDataCancelFlag, reinterpret_cast<LPARAM>(&m_cancelled));
        EProgressSetData(m_progress, kDataConnection, reinterpret_cast<LPARAM>(m_connection.Get()));
    }

    int64_t start = EGetTimeMs();
    const bool headRead = ReadResponseHead();
    Trace("[EHTTP] HEAD 수신 [RESULT:%d]: 처리시간=%d", headRead, ElapsedMs(start));
    if (!headRead)
    {
        ShowFailure("수신 오류");
        return false;
    }

    start = EGetTimeMs();
    const bool bodyRead = ReadResponseBody();
    Trace("[EHTTP] BODY 수신 [RESULT:%d]: 처리시간=%d", bodyRead, ElapsedMs(start));
    if (!bodyRead)
        ShowFailure("다운로드가 중지 되었습니다.");
    return bodyRead;
}

bool CEHttp::Fail(DWORD error)
{
    // Execute answers this code, so it must not read as success.
    m_lastError = error != 0 ? PrintLastError(error) : ERROR_INTERNET_INTERNAL_ERROR;
    return false;
}

DWORD CEHttp::PrintLastError(DWORD code)
{
    if (!ELogIsOn())
        return code;
    UniqueHandle<HLOCAL, LocalFree> text;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(text.Put()), 0, nullptr);
    ELOG_ERROR("CEHttp::PrintLastError", "ECODE=%lu, MESSAGE=%s", code,
               text ? static_cast<const char*>(text.Get()) : "");
    return code;
}

void CEHttp::ShowFailure(const char* text) const
{
    if (!m_progress)
        return;
    EProgressSetData(m_progress, 0, 0);
    EProgressSet(m_progress, "%s", text);
    EProgressStop(m_progress);
    EProgressWait(m_progress);
}

void CEHttp::Trace(const char* format, ...)
{
    if (!m_request.m_trace)
        return;
    va_list arguments;
    va_start(arguments, format);
    m_traceLines.Add(CEString::FormatV(format, arguments));
    va_end(arguments);
}

int CEHttp::ElapsedMs(int64_t startMs)
{
    return static_cast<int>(EGetTimeMs() - startMs);
}
