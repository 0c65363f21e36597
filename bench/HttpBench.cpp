#include "Figure.h"
#include "mfc/EHttpRequest.h"
#include "mfc/EHttpResponse.h"
#include "mfc/EHttpWords.h"
#include "mfc/HTTPClient.h"
#include "support/StandIn.h"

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
} // namespace

int main()
{
    MeasureRequests();
    MeasureGrowth("CHTTPClient reads 1 MB", "100 KB", 1'000'000);
    MeasureGrowth("CHTTPClient reads 10 MB", "1 MB", 10'000'000);
}
