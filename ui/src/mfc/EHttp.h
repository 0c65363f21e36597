#pragma once

#include "mfc/Internet.h"
#include "thread/EThread.h"
#include "util/EStringList.h"

#include <memory>
#include <span>

namespace EHttp
{
class Content;
class MultipartForm;
} // namespace EHttp

// Performs one HTTP exchange over WinINet, on the calling thread.
//
//     CEHttp::Request request;
//     request.SetUrl(address).AddParam("mode", "check_id").AddParam("mi_id", id);
//     CEHttp::XmlResponse response;
//     if (CEHttp::Execute(request, response) == 0) ... response.FindNode("item") ...
class CEHttp : public CEThread
{
public:
    struct _PARAM;     // mfc/EHttpRequest.h
    class Request;     // mfc/EHttpRequest.h
    class Response;    // mfc/EHttpResponse.h
    class XmlResponse; // mfc/EHttpResponse.h

    static constexpr int kCancelled = -1;

    // What a progress window gets through EProgressSetData while the reply is read. Code 0 takes both back.
    static constexpr WPARAM kDataConnection = 0x1001; // the HINTERNET, on loan
    static constexpr WPARAM kDataCancelFlag = 0x1002; // a BOOL* to set in order to cancel

    // 0 when the whole reply arrived, whatever its HTTP status. Otherwise kCancelled or a system error code; the
    // response then holds what did arrive of this reply, and nothing of an earlier one. A body is whole when all of
    // its Content-Length came and, for an XmlResponse, when EHttp::IsWholeXml says so too; a short one gives
    // EHttp::kErrorShortBody. A request whose scheme is neither http nor https gives ERROR_INTERNET_UNRECOGNIZED_SCHEME
    // and is not sent.
    [[nodiscard]] static int Execute(const Request& request, Response& response);

    // For an exchange with any of the options below. Both records outlive the client.
    CEHttp(const Request& request, Response& response);
    ~CEHttp() override;

    // A CEProgressBox to report to. It is closed at the end; after a failure the user closes it.
    void SetProgressWindow(HWND box) { m_progress = box; }
    // Uses the caller's internet handle instead of opening one, and leaves it open.
    void ShareSession(HINTERNET session) { m_sharedSession = session; }
    // OR-ed into the request's flags, but for those that would relax the certificate checks, which are dropped.
    void SetExtraFlags(DWORD flags) { m_extraFlags = flags; }
    void AddHeaderLine(ETextView line) { m_extraHeaders.Add(line); }

    // Answers as the static Execute does.
    [[nodiscard]] int Execute();
    // Timings and the reply's head, when the request asked for a trace.
    [[nodiscard]] const CEStringList& GetTraceLines() const { return m_traceLines; }

    void Close() override;
    int Join() override { return -1; }
    void Stop() override { m_cancelled = TRUE; }
    int Run() override { return Invoke(); }

private:
    static constexpr int kProgressRange = 100;

    struct Header
    {
        ETextView line;
        DWORD mode;
    };

    enum class ReadResult
    {
        Data,
        End,
        Pending,
        Error,
    };

    bool Invoke();
    bool Connect();
    bool Send();
    bool Receive();

    // EHttp.Send.cpp
    bool SendRequestGet();
    bool SendRequestPost();
    bool SendRequestMulti();
    // `function` names the sender in the log.
    bool OpenRequest(const char* function, const char* method, const char* version, DWORD flags);
    // Adds the Accept header, then these, then the extra lines.
    bool AddHeaders(const char* function, std::initializer_list<Header> headers);
    bool Upload(const char* function, const EHttp::MultipartForm& form);
    [[nodiscard]] CEString RefererHeader() const;

    // EHttp.Receive.cpp
    bool ReadResponseHead();
    void StoreHeader(const CEString& line);
    bool ReadResponseBody();
    bool ReadInto(int64_t length);
    ReadResult ReadResponseOfBytes(std::span<char> buffer, DWORD& count);
    void ShowReceived(int64_t received, int64_t length) const;

    // Keeps and logs the reason of a failure. Always false.
    bool Fail(DWORD error = GetLastError());
    static DWORD PrintLastError(DWORD code);
    void ShowFailure(const char* text) const;
    E_PRINTF(2, 3) void Trace(const char* format, ...);
    [[nodiscard]] static int ElapsedMs(int64_t startMs);

    const Request& m_request;
    Response& m_response;
    std::unique_ptr<EHttp::Content> m_content; // null when the body is not wanted
    int m_timeoutMs = EHttp::kDefaultTimeoutMs;
    DWORD m_extraFlags = 0;
    CEStringList m_extraHeaders;
    HWND m_progress = nullptr;

    HINTERNET m_sharedSession = nullptr;
    UniqueInternet m_session;
    UniqueInternet m_connection;
    UniqueInternet m_exchange;
    CEString m_object; // the path asked for, which names the request in the log

    DWORD m_lastError = 0;
    BOOL m_cancelled = FALSE;
    CEStringList m_traceLines;
};
