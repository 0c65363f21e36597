#include "Figure.h"
#include "mfc/EHttpRequest.h"
#include "mfc/EHttpResponse.h"
#include "mfc/EHttpWords.h"
#include "mfc/HTTPClient.h"
#include "support/StandIn.h"
#include "util/AceXmlParser.h"
#include "util/Encoding.h"

#include <array>
#include <stdexcept>

namespace
{
namespace server = test::server;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("a request failed");
}

void CheckId(const std::string& url)
{
    CEHttp::Request request;
    request.SetUrl(url).AddParam("mode", "check_id").AddParam("mi_id", "minjun.kim@hanbit.example");
    CEHttp::XmlResponse response;
    Require(CEHttp::Execute(request, response) == 0 && response.FindNode("item"));
}

// The same request with the fewest WinINet calls, and no look at the reply.
void CheckIdBare(INTERNET_PORT port, const std::string& headers)
{
    std::string body = "mode=check_id&mi_id=minjun.kim%40hanbit.example";
    const UniqueInternet session(InternetOpenA(EHttp::UserAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    const UniqueInternet connection(InternetConnectA(session.Get(), "localhost", port, nullptr, nullptr,
                                                     INTERNET_SERVICE_HTTP,
                                                     INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_KEEP_CONNECTION, 0));
    const UniqueInternet request(HttpOpenRequestA(
        connection.Get(), "POST", "/member.jsp", nullptr, nullptr, nullptr,
        INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_FORMS_SUBMIT, 0));
    Require(HttpSendRequestA(request.Get(), headers.c_str(), headers.size(), body.data(), body.size()));
    std::array<char, 4096> reply;
    for (DWORD count = 1; count > 0;)
        Require(InternetReadFile(request.Get(), reply.data(), reply.size(), &count));
}

void MeasureRequests()
{
    constexpr int kCalls = 1000;
    constexpr int kRounds = 3;
    const std::string url = server::Url("/member.jsp");
    const auto port = static_cast<INTERNET_PORT>(CEUrl(url).m_port);
    const std::string headers = EHttp::AcceptHeader + ("Referer:" + url + "\r\n") + EHttp::FormContentTypeHeader;

    // Call by call in turns, since the server and Wine speed up and slow down within a thousand calls.
    bench::Times best;
    for (int round = 0; round < kRounds; ++round)
    {
        bench::Times sum{0, 0};
        for (int call = 0; call < kCalls; ++call)
        {
            sum.ours += bench::Time([&] { CheckId(url); });
            sum.reference += bench::Time([&] { CheckIdBare(port, headers); });
        }
        if (round == 0 || sum.ours + sum.reference < best.ours + best.reference)
            best = sum;
    }
    bench::ReportRatio("1,000 CEHttp::Execute calls", "a bare WinINet loop", best, 1.15);
}

void MeasureGrowth(const char* what, const char* against, int size)
{
    server::Reset();
    // The server calls every answer XML, which the client then reads through.
    const auto document = [](int length) { return "<a>" + std::string(length - 7, 'x') + "</a>"; };
    server::Answer("/large", 200, document(size));
    server::Answer("/small", 200, document(size / 10));
    CHTTPClient client;
    Require(client.Open());
    const auto read = [&client](const char* page, int expected) {
        return [&client, url = server::Url(page), expected] {
            Require(client.Request(url.c_str()) && client.GetAnswer().GetLength() == expected);
        };
    };
    bench::ReportRatio(what, against, bench::Race(15, read("/large", size), read("/small", size / 10)), 12);
}
// About 10 MB of a reply whose top-level element holds `piece` over and over, in the ANSI code page or in UTF-8.
std::string LargeReply(const char* root, const char* piece, bool utf8)
{
    constexpr size_t kSize = 10'000'000;
    const std::string repeated = utf8 ? ERecode(piece, kAnsiCodePage, kUtf8CodePage) : piece;
    std::string text =
        CEString::Format("<?xml version=\"1.0\" encoding=\"%s\"?>\n<%s>", utf8 ? "UTF-8" : "EUC-KR", root).c_str();
    while (text.size() < kSize)
        text += repeated;
    return text + "</" + root + ">\n";
}

// How both clients tell an XML reply whole, against parsing it for the same verdict. CHTTPClient's callers parse the
// answer after it anyway, so a parse here would be the second.
void MeasureWholeness(const char* what, const char* against, const std::string& reply)
{
    const auto check = [&] { Require(EHttp::IsWholeXml(reply, EHttp::kUnknownLength)); };
    const auto parse = [&] {
        CAceXmlNode document;
        CAceXmlParser(&document, reply).Parse();
        Require(document.IsComplete());
    };
    bench::ReportRatio(what, against, bench::Race(5, check, parse), 0.5);
}
} // namespace

int main()
{
    MeasureWholeness(
        "telling 10 MB of members whole, as both HTTP clients do", "parsing them",
        LargeReply("item",
                   "<mem_info><id>hong.gildong</id><name>홍길동</name><group>본사/영업본부/영업 1팀</group>"
                   "<position>과장</position><mnumber>01012345678</mnumber>"
                   "<email>hong@example.com</email><fnumber/></mem_info>\n",
                   false));
    MeasureWholeness("telling a 10 MB UTF-8 sync reply whole", "parsing it",
                     LargeReply("quarn_data",
                                "<sql cnt=\"1\">UPDATE address SET ad_name = '홍길동', ad_memo = '영업 1팀 &amp; 2팀' "
                                "WHERE ad_seqno = 10234</sql>",
                                true));
    MeasureRequests();
    MeasureGrowth("CHTTPClient reads 1 MB", "100 KB", 1'000'000);
    MeasureGrowth("CHTTPClient reads 10 MB", "1 MB", 10'000'000);
}
