#pragma once

#include "UniqueHandle.h"
#include "util/TextView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <wininet.h>

using UniqueInternet = UniqueHandle<HINTERNET, InternetCloseHandle>;

// The WinINet steps that CEHttp and CHTTPClient share. After a failure GetLastError has the reason.
namespace EHttp
{
constexpr int kDefaultTimeoutMs = 10'000;
constexpr int64_t kUnknownLength = -1;

// The reason when a body ends before its announced length, or an XML body before its document does (IsWholeXml).
constexpr DWORD kErrorShortBody = ERROR_INTERNET_CONNECTION_ABORTED;

// Whether an XML body arrived whole. WinINet ends a chunked or close-delimited body that broke off as if it had
// ended, so only the document can show that it is all there, and it has to in every framing: the body is whole only
// when its top-level element was closed, read as the callers read it (CAceXmlParser, up to a NUL byte). A body
// announced as empty (AnnouncedLength 0) is whole. No tree is made for it, which a parse would cost several times over.
[[nodiscard]] bool IsWholeXml(ETextView body, int64_t announcedLength);

// What an address's scheme asks for. Only Http and Https may be sent: a form meant for TLS must not go out in the
// clear because its scheme was mistyped.
enum class Scheme
{
    Unknown,
    Http,
    Https,
};

// "http" or "https", in any letter case.
[[nodiscard]] Scheme SchemeNamed(ETextView name);

// No flag of ours relaxes the certificate checks. The failure lines of the log say so with this number.
constexpr int kIgnoredCertificateErrors = 0;

// The request flags that would let an exchange past a certificate the platform refused. OpenRequest drops them,
// whoever sets them.
constexpr DWORD kCertificateRelaxingFlags =
    INTERNET_FLAG_IGNORE_CERT_CN_INVALID | INTERNET_FLAG_IGNORE_CERT_DATE_INVALID;

[[nodiscard]] UniqueInternet OpenSession(const char* userAgent);
[[nodiscard]] UniqueInternet Connect(HINTERNET session, const char* host, int port);

// A request that is neither cached nor redirected, and whose certificate is always checked. `timeoutMs` bounds
// connecting, each send and each receive.
[[nodiscard]] UniqueInternet OpenRequest(HINTERNET connection, const char* method, const char* object,
                                         const char* version, DWORD flags, int timeoutMs);

// `mode` is made of HTTP_ADDREQ_FLAG_ bits.
[[nodiscard]] bool AddHeader(HINTERNET request, ETextView line, DWORD mode);
[[nodiscard]] bool Send(HINTERNET request, ETextView headers, ETextView body);

// One HTTP_QUERY_ item of the reply's head. Fails when the text does not fit `limit` bytes.
[[nodiscard]] std::optional<std::string> QueryText(HINTERNET request, DWORD item, DWORD limit);

// The reply's Content-Length, in whatever letter case the header came, or kUnknownLength. Also kUnknownLength when a
// transfer coding follows, which overrides the length (HTTP/1.1): WinINet then reads the chunks all the same.
[[nodiscard]] int64_t AnnouncedLength(HINTERNET request);

// Whether a Content-Type value names an XML document: text/xml, application/xml or a type ending in "+xml", in any
// letter case, whatever its parameters.
[[nodiscard]] bool IsXmlType(ETextView contentType);

// Blanks, one sign, then only digits; anything else, or an empty text, gives `fallback`.
// A length of 0 means up to the NUL.
[[nodiscard]] int64_t StrToInt64(const char* text, int length, int64_t fallback);
} // namespace EHttp
