#pragma once

#include "mfc/Internet.h"
#include "util/AceStr.h"
#include "util/QuarnList.h"

// One form parameter of a CHTTPClient.
struct HTTPDATA
{
    CAceStr name;
    CAceStr value; // as it will be sent
};

// Posts URL-encoded forms on the calling thread and keeps each answer as text.
//
//     CHTTPClient client;
//     client.Open();
//     client.AddParam("mode", "AD");
//     if (client.Request(address)) ... client.GetAnswer() ...
class CHTTPClient
{
public:
    struct Address
    {
        CAceStr scheme; // in lower case, with its "://"
        CAceStr host;
        int port = 0;
        CAceStr path; // with the query
        EHttp::Scheme kind = EHttp::Scheme::Unknown;
    };

    ~CHTTPClient();

    // Starts afresh with a new internet handle, which serves every request until Close. Comes before AddParam.
    bool Open();
    // Gives back the handles, and drops the answer and the parameters.
    void Close();

    // A text is URL-encoded; a character and a number are sent as they are, and so is every name.
    void AddParam(const char* name, const char* value);
    void AddParam(const char* name, char value);
    void AddParam(const char* name, int64_t value);
    void ClearParams() { m_params.Clear(); }

    // True when the server answered 200 and the whole answer arrived: all of its Content-Length and, when its
    // Content-Type names XML (EHttp::IsXmlType), as EHttp::IsWholeXml says. A short answer leaves
    // EHttp::kErrorShortBody as the error. Status 504 is tried five times in all. An address whose scheme is neither
    // http nor https is not asked, and leaves ERROR_INTERNET_UNRECOGNIZED_SCHEME. Uses the parameters up, whatever
    // the result.
    bool Request(const char* url);

    [[nodiscard]] const CAceStr& GetAnswer() const { return m_answer; }
    [[nodiscard]] const CAceStr& GetContentType() const { return m_contentType; }
    // 0 when the last request got no answer.
    [[nodiscard]] int GetStatus() const { return m_status; }
    [[nodiscard]] DWORD GetError() const { return m_lastError; }

    // Connecting, each send and each receive may take twice this long.
    void SetTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    // OR-ed into each request's flags, but for those that would relax the certificate checks, which are dropped.
    void SetExtraFlags(DWORD flags) { m_extraFlags = flags; }

    // The blanks around the address are left out. An address without a scheme is an http one; one without a path
    // gets "/".
    [[nodiscard]] static Address ParseUrl(ETextView url);

private:
    [[nodiscard]] std::string BuildBody() const;
    void ForgetAnswer();
    // True when a status came back, whichever.
    bool RequestPost(const Address& address, const std::string& body);
    bool Response();
    // Keeps the reason of a failure. Always false.
    bool Fail(DWORD error = GetLastError());

    int m_timeoutMs = EHttp::kDefaultTimeoutMs;
    DWORD m_extraFlags = 0;
    CQuarnList<HTTPDATA*> m_params;

    UniqueInternet m_session;
    UniqueInternet m_connection;
    UniqueInternet m_exchange;

    DWORD m_lastError = 0;
    int m_status = 0;
    CAceStr m_contentType;
    CAceStr m_answer;
};
