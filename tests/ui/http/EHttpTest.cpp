#include "Failures.h"
#include "mfc/EHttpRequest.h"
#include "mfc/EHttpResponse.h"
#include "mfc/dlg/EProgressOps.h"
#include "support/TempFolder.h"
#include "thread/Timing.h"
#include "util/QuarnLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
namespace server = test::server;
using server::Port;
using test::MemberPage;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Framing = server::Framing;
using Method = CEHttp::Request::Method;
using Param = CEHttp::_PARAM;
using namespace std::string_literals;

class Http : public testing::Test
{
protected:
    Http() { server::Reset(); }

    int Execute() { return CEHttp::Execute(m_request, m_response); }

    int ListMembers(const std::string& url)
    {
        m_request.ClearParams();
        m_request.SetUrl(url).AddParam("mode", "get_company_org");
        m_response.Reset();
        CEHttp client(m_request, m_response);
        client.SetExtraFlags(m_extraFlags);
        return client.Execute();
    }

    void ExpectRaw(const std::string& reply)
    {
        server::AnswerRaw("/raw", reply, server::Nth(1));
        m_request.SetUrl(server::Url("/raw"));
    }

    CEHttp::Request m_request;
    CEHttp::XmlResponse m_response;
    DWORD m_extraFlags = 0;
};

TEST_F(Http, APostIsTheFormAndHeadersThatTheServerReliesOn)
{
    m_request.SetUrl(server::Url("/pages/member.jsp"))
        .AddParam("mode", "get_company_org")
        .AddParam("cg_name", "개발 1팀");
    EXPECT_EQ(Execute(), 0) << "the status is for the caller to judge";
    EXPECT_EQ(m_response.m_status, 404);

    const server::Request sent = server::Requests().at(0);
    EXPECT_THAT(sent.head, StartsWith("POST /pages/member.jsp HTTP/1.1\r\n"));
    EXPECT_EQ(sent.body, "mode=get_company_org&cg_name=%B0%B3%B9%DF+1%C6%C0");
    EXPECT_EQ(sent.Field("cg_name"), "개발 1팀");
    EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(sent.Header("Referer"), server::Url("/pages/member.jsp"));
    EXPECT_EQ(sent.Header("Accept"),
              "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, */*");
    EXPECT_EQ(sent.Header("User-Agent"), "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 10.0; SV1; .NET CLR 1.1.4322)");
}

TEST_F(Http, AGetCarriesTheFormInItsAddress)
{
    m_request.SetUrl(MemberPage() + "?mode=check_id").AddParam("mi_id", "가@b");
    m_request.m_method = Method::Get;
    CEHttp client(m_request, m_response);
    client.AddHeaderLine("X-Extra: 1");
    ASSERT_EQ(client.Execute(), 0);

    const server::Request sent = server::Requests().at(0);
    EXPECT_THAT(sent.head, StartsWith("GET /member.jsp?mode=check_id&mi_id=%B0%A1%40b HTTP/1."));
    EXPECT_EQ(sent.Header("X-Extra"), "1");
    EXPECT_EQ(sent.Header("Content-Type"), "");
    EXPECT_NE(m_response.FindNode("item"), nullptr);
}

TEST_F(Http, AMultipartFileArrivesByteForByte)
{
    std::string content;
    for (int i = 0; i < 70'001; ++i)
        content += static_cast<char>(i * 7 + i / 256);
    const test::TempFolder folder;
    const std::string path = folder.Write("photo.JPEG", content);

    m_request.SetUrl(MemberPage()).m_method = Method::Multipart;
    m_request.AddParam("title", "사진 1", Param::Kind::Text, Param::Option::None);
    m_request.AddParam("named", path, Param::Kind::File);
    m_request.AddParam("nameless", path, Param::Kind::File, Param::Option::GeneratedName);
    ASSERT_EQ(Execute(), 0);

    const server::Request sent = server::Requests().at(0);
    EXPECT_EQ(sent.Field("title"), "사진 1");
    EXPECT_TRUE(sent.Field("named") == content);
    EXPECT_TRUE(sent.Field("nameless") == content);
    EXPECT_TRUE(sent.body.ends_with("\r\n----MULTI-PARTS-FORM-DATA-BOUNDARY--\r\n"));
    const auto partHeader = [&](const char* name) { return sent.body.substr(sent.body.find(name), 100); };
    EXPECT_THAT(partHeader("\"named\""), HasSubstr("; filename=\"photo.JPEG\" Content-Type: \"image/jpeg\"\r\n\r\n"));
    EXPECT_THAT(partHeader("\"nameless\""), ContainsRegex("; filename=\"t2_\\d+_70001\\.jpg\""));

    DeleteFileA(path.c_str());
    EXPECT_EQ(Execute(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(server::Requests().size(), 1U) << "no half of a form is sent";
}

TEST_F(Http, RepliesAreReadInEitherCharsetAndEveryFraming)
{
    const std::string padding(100'000, ' ');
    const struct
    {
        const char* name;
        EHttp::Charset charset;
        std::string word;
    } charsets[] = {{"EUC-KR", EHttp::Charset::EucKr, "한\0글"s},
                    {"utf-8", EHttp::Charset::Utf8, "\xED\x95\x9C\0\xEA\xB8\x80"s}};

    for (const auto& [name, charset, word] : charsets)
    {
        const std::string body =
            "<?xml version=\"1.0\" encoding=\""s + name + "\"?>" + padding + "<item><a>" + word + "</a></item>";
        const std::string framings[] = {
            "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
            "Transfer-Encoding: chunked\r\n\r\n3\r\n" + body.substr(0, 3) +
                CEString::Format("\r\n%zx\r\n", body.size() - 3).c_str() + body.substr(3) + "\r\n0\r\n\r\n",
            "\r\n" + body,
        };
        for (const std::string& framing : framings)
        {
            SCOPED_TRACE(name + (' ' + framing.substr(0, 17)));
            ExpectRaw("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: text/xml; charset="s + name + "\r\n" +
                      framing);
            CEHttp::XmlResponse response;
            ASSERT_EQ(CEHttp::Execute(m_request, response), 0);
            EXPECT_EQ(response.m_bodyCharset, charset);
            ASSERT_NE(response.FindNode("item"), nullptr);
            EXPECT_STREQ(response.FindNode("item")->GetChildText("a"), "한 글");
        }
    }
}

TEST_F(Http, AnXmlReplyIsWholeInEveryFramingOnlyWhenItsDocumentIs)
{
    server::LoadSampleCompany();
    ASSERT_EQ(ListMembers(MemberPage()), 0);
    const std::string whole = m_response.GetText();
    for (const Framing framing : {Framing::Length, Framing::Chunks, Framing::Close})
    {
        server::Send("/member.jsp", framing, server::Nth(1));
        EXPECT_EQ(ListMembers(MemberPage()), 0) << static_cast<int>(framing);
        EXPECT_EQ(m_response.GetText(), whole) << static_cast<int>(framing);
    }

    for (const auto& [name, framing, bytes] : server::kUnannouncedCuts)
    {
        server::Cut("/member.jsp", bytes, server::Nth(1), framing);
        EXPECT_EQ(ListMembers(MemberPage()), EHttp::kErrorShortBody) << name;
        const char* kept = m_response.GetText();
        EXPECT_TRUE(kept && *kept && whole.starts_with(kept)) << name << ": what did arrive is kept";
    }
}

TEST_F(Http, AReusedResponseHoldsOnlyTheLatestReply)
{
    server::LoadSampleCompany();
    ASSERT_EQ(ListMembers(MemberPage()), 0);
    ASSERT_NE(m_response.FindNode("item"), nullptr);

    // Shorter than the first reply's Content-Length, which Reset leaves among the headers.
    server::AnswerRaw("/member.jsp", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n<items/>", server::Nth(1));
    EXPECT_EQ(ListMembers(MemberPage()), 0);
    EXPECT_EQ(m_response.FindNode("item"), nullptr);
    EXPECT_STREQ(m_response.GetText(), "<items/>");

    server::Answer("/member.jsp", 200, "");
    EXPECT_EQ(ListMembers(MemberPage()), 0);
    EXPECT_EQ(m_response.GetDocument().GetChildCount(), 0);
}

TEST_F(Http, OnlyATrustedCertificateIsAcceptedWhateverTheExtraFlags)
{
    for (const DWORD flags : {0UL, static_cast<unsigned long>(INTERNET_FLAG_IGNORE_CERT_CN_INVALID |
                                                              INTERNET_FLAG_IGNORE_CERT_DATE_INVALID)})
    {
        m_extraFlags = flags;
        EXPECT_EQ(ListMembers(MemberPage(Port::UnknownIssuer)), ERROR_INTERNET_INVALID_CA) << flags;
        EXPECT_EQ(ListMembers(MemberPage(Port::WrongName)), ERROR_INTERNET_SEC_CERT_CN_INVALID) << flags;
        EXPECT_EQ(ListMembers(MemberPage(Port::Expired)), ERROR_INTERNET_SEC_CERT_DATE_INVALID) << flags;
    }
    EXPECT_TRUE(server::Requests().empty());

    EXPECT_EQ(ListMembers(MemberPage(Port::Https)), 0);
    EXPECT_NE(m_response.FindNode("item"), nullptr);
}

TEST_F(Http, ABrokenExchangeIsAnErrorWithinTheRequestsTimeOut)
{
    m_request.m_timeoutMs = test::ShortTimeoutMs();
    for (const auto& [name, arrange] : test::Failures())
    {
        server::Reset();
        const int64_t start = EGetTimeMs();
        EXPECT_GT(ListMembers(arrange()), 0) << name;
        EXPECT_LT(EGetTimeMs() - start, EHttp::kDefaultTimeoutMs) << name;
    }
}

TEST_F(Http, ARequestWithoutAMethodIsAnError)
{
    m_request.SetUrl(MemberPage()).m_method = Method::None;
    EXPECT_EQ(Execute(), ERROR_INVALID_PARAMETER);
    EXPECT_TRUE(server::Requests().empty());
}

TEST_F(Http, ACookiesValueReachesNeitherTheTraceNorTheLog)
{
    ExpectRaw("HTTP/1.1 200 OK\r\nSet-Cookie: SID=secret1; Path=/raw\r\nset-cookie: low=secret2; Path=/raw\r\n"
              "Set-Cookie: secret3\r\nContent-Length: 0\r\n\r\n");
    m_request.m_trace = true;
    CEHttp client(m_request, m_response);
    const test::TempFolder folder;
    ELogStart(folder.Path());
    EXPECT_EQ(client.Execute(), 0);
    theLog.Close();

    const std::string log = folder.Read("QuarnLog.log");
    EXPECT_THAT(log, HasSubstr("### HTTP COOKIE SET [" + server::Url("/raw") + "][SID]"));
    const std::string trace = client.GetTraceLines().Join("\n").c_str();
    EXPECT_THAT(trace, HasSubstr("HTTP HEAD: [Set-Cookie: SID]"));
    EXPECT_THAT(log + trace, Not(HasSubstr("secret")));
}

// Takes a progress box's place and writes down what it is told.
class HttpProgress : public Http
{
protected:
    HttpProgress()
    {
        SetWindowLongPtrA(m_box.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrA(m_box.Get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Record));
    }

    int Download(const std::string& reply)
    {
        ExpectRaw("HTTP/1.1 200 OK\r\nConnection: close\r\n" + reply);
        return Download();
    }

    int Download()
    {
        CEHttp client(m_request, m_response);
        client.SetProgressWindow(m_box.Get());
        const int result = client.Execute();
        EXPECT_EQ(m_cancelFlag, nullptr) << "the box would keep a pointer into a client that is gone";
        return result;
    }

    std::vector<std::string> m_shown;
    int m_position = 0;
    bool m_cancels = false;

private:
    static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto& test = *reinterpret_cast<HttpProgress*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message == WM_EPROGRESS_SETTEXT)
            test.m_shown.emplace_back(reinterpret_cast<const char*>(lParam));
        else if (message == WM_EPROGRESS_WAIT || message == WM_EPROGRESS_CLOSE)
            test.m_shown.emplace_back(message == WM_EPROGRESS_WAIT ? "wait" : "close");
        else if (message == WM_EPROGRESS_SETDATA && wParam != CEHttp::kDataConnection)
            test.m_cancelFlag = reinterpret_cast<BOOL*>(lParam);
        else if (message == WM_EPROGRESS_SETPOS)
            test.m_position = static_cast<int>(wParam);
        if (test.m_cancels && test.m_position > 0 && test.m_cancelFlag)
            *test.m_cancelFlag = TRUE;
        return DefWindowProcA(window, message, wParam, lParam);
    }

    BOOL* m_cancelFlag = nullptr;
    UniqueHandle<HWND, DestroyWindow> m_box{
        CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
};

constexpr const char* kPreparing = "다운로드 준비중입니다.";
constexpr const char* kLoading = "다운로드 중입니다.";

TEST_F(HttpProgress, ShowsPercentOfAKnownLengthAndKilobytesOfChunks)
{
    EXPECT_EQ(Download("Content-Length: 4\r\n\r\n<a/>"), 0);
    EXPECT_THAT(m_shown, ElementsAre(kPreparing, kLoading, "close"));
    EXPECT_EQ(m_position, 100);

    EXPECT_EQ(
        Download("Transfer-Encoding: chunked\r\n\r\n800\r\n<a>" + std::string(0x800 - 7, ' ') + "</a>\r\n0\r\n\r\n"),
        0);
    EXPECT_THAT(m_shown, testing::Contains("다운로드 : 2 KB"));
}

TEST_F(HttpProgress, AFailureWaitsForTheUser)
{
    m_request.SetUrl(MemberPage(Port::Expired));
    EXPECT_GT(Download(), 0);
    EXPECT_THAT(m_shown, ElementsAre(kPreparing, "접속 오류", "wait", "close"));
}

TEST_F(HttpProgress, TheBoxCanCancelADownload)
{
    m_cancels = true;
    EXPECT_EQ(Download("Content-Length: 200000\r\n\r\n" + std::string(200'000, ' ')), CEHttp::kCancelled);
    EXPECT_LT(m_position, 100);
    EXPECT_THAT(m_shown, ElementsAre(kPreparing, kLoading, "다운로드가 중지 되었습니다.", "wait", "close"));
}
} // namespace
