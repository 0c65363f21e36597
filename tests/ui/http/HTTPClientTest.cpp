#include "mfc/HTTPClient.h"

#include "Failures.h"
#include "thread/Timing.h"
#include "util/EString.h"

#include <gtest/gtest.h>

namespace
{
namespace server = test::server;
using namespace std::string_literals;
using server::Framing;
using server::Port;

TEST(FormClientAddress, IsSplitIntoSchemeHostPortAndPath)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://host/data/sync.jsp", "https:// host 443 /data/sync.jsp secure"},
        {"HTTPS://host:8443", "https:// host 8443 / secure"},
        {" https://host/x\r\n", "https:// host 443 /x secure"},
        {"HTTP://host:8080/x?y=1", "http:// host 8080 /x?y=1 plain"},
        {"host/x", "http:// host 80 /x plain"},
        {"http://host/at/12:30", "http:// host 80 /at/12:30 plain"},
        {"host/go?to=https://other", "http:// host 80 /go?to=https://other plain"},
        {"http://host:/x", "http:// host 0 /x plain"},
        {"htps://host/x", "htps:// host 80 /x refused"},
    };
    for (const auto& [url, expected] : cases)
    {
        const CHTTPClient::Address address = CHTTPClient::ParseUrl(url);
        constexpr const char* kKinds[] = {"refused", "plain", "secure"};
        EXPECT_EQ(std::string(address.scheme) + ' ' + address.host.c_str() + ' ' + std::to_string(address.port) + ' ' +
                      address.path.c_str() + ' ' + kKinds[static_cast<int>(address.kind)],
                  expected);
    }
}

class FormClient : public testing::Test
{
protected:
    FormClient()
    {
        server::Reset();
        EXPECT_TRUE(m_client.Open());
    }

    bool Post(const std::string& url) { return m_client.Request(url.c_str()); }

    bool ListMembers(const std::string& url)
    {
        m_client.AddParam("mode", "get_company_org");
        return Post(url);
    }

    CHTTPClient m_client;
};

TEST_F(FormClient, APostIsTheFormAndHeadersThatTheServerReliesOn)
{
    const std::string answer = "<item>한글" + std::string(100'000, '.') + "</item>";
    server::Answer("/data/sync.jsp", 200, answer);
    m_client.AddParam("a", "x y~똠");
    m_client.AddParam("b", '2');
    m_client.AddParam("c", int64_t{5'000'000'000});
    m_client.AddParam("d", nullptr);
    ASSERT_TRUE(Post(server::Url("/data/sync.jsp")));
    EXPECT_TRUE(m_client.GetAnswer() == answer);
    EXPECT_STREQ(m_client.GetContentType().c_str(), "text/xml; charset=EUC-KR");

    const server::Request sent = server::Requests().at(0);
    EXPECT_EQ(sent.body, "a=x+y%7E%8C%63&b=2&c=5000000000&d=");
    EXPECT_EQ(sent.Field("a"), "x y~똠");
    EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(sent.Header("Referer"), "http://localhost/data");
    EXPECT_EQ(sent.Header("User-Agent"), "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.1; Trident/7.0;)");
}

TEST_F(FormClient, AnAnswerArrivesWholeInEveryFraming)
{
    // The bytes are the caller's to decode, so neither charset may be touched, nor a NUL end them.
    const std::string answer = "<item>한글 \xED\x95\x9C\xEA\xB8\x80" + std::string(100'000, '.') + '\0' + "</item>";
    const std::pair<const char*, std::string> framings[] = {
        {"length", "Content-Length: " + std::to_string(answer.size()) + "\r\n\r\n" + answer},
        {"chunks", "Transfer-Encoding: chunked\r\n\r\n5\r\n" + answer.substr(0, 5) +
                       CEString::Format("\r\n%zx\r\n", answer.size() - 5).c_str() + answer.substr(5) + "\r\n0\r\n\r\n"},
        {"close", "\r\n" + answer},
    };
    for (const auto& [name, framing] : framings)
    {
        server::AnswerRaw("/raw", "HTTP/1.1 200 OK\r\nConnection: close\r\n" + framing, server::Nth(1));
        EXPECT_TRUE(Post(server::Url("/raw"))) << name;
        EXPECT_TRUE(m_client.GetAnswer() == answer) << name;
    }
}

TEST_F(FormClient, AnXmlAnswerIsWholeInEveryFramingOnlyWhenItsDocumentIs)
{
    server::LoadSampleCompany();
    ASSERT_TRUE(ListMembers(test::MemberPage()));
    const std::string whole(m_client.GetAnswer().View());
    for (const Framing framing : {Framing::Length, Framing::Chunks, Framing::Close})
    {
        server::Send("/member.jsp", framing, server::Nth(1));
        EXPECT_TRUE(ListMembers(test::MemberPage())) << static_cast<int>(framing);
        EXPECT_TRUE(m_client.GetAnswer() == whole) << static_cast<int>(framing);
    }

    for (const auto& [name, framing, bytes] : server::kUnannouncedCuts)
    {
        server::Cut("/member.jsp", bytes, server::Nth(1), framing);
        EXPECT_FALSE(ListMembers(test::MemberPage())) << name;
        EXPECT_EQ(m_client.GetError(), EHttp::kErrorShortBody) << name;
    }
}

TEST_F(FormClient, AnAnswerIsJudgedAsXmlByItsContentType)
{
    const std::pair<const char*, bool> types[] = {
        {"text/xml", true},
        {"Application/XML; charset=UTF-8", true},
        {"application/rss+xml", true},
        {"text/plain; format=xml", false},
        {"text/html", false},
    };
    for (const auto& [type, isXml] : types)
    {
        server::AnswerRaw("/raw", "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: "s + type + "\r\n\r\n<a>1</a",
                          server::Nth(1));
        EXPECT_EQ(Post(server::Url("/raw")), !isXml) << type;
    }
}

TEST_F(FormClient, NothingOfOneRequestCarriesOverToTheNext)
{
    m_client.AddParam("lost", "1");
    EXPECT_FALSE(Post("http://localhost:99999/"));
    ASSERT_TRUE(ListMembers(test::MemberPage()));
    server::Answer("/", 200, "");
    EXPECT_TRUE(Post(server::Url(""))) << "an empty answer is an answer";
    EXPECT_TRUE(m_client.GetAnswer().IsEmpty());

    const auto sent = server::Requests();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].body, "mode=get_company_org");
    EXPECT_EQ(sent[1].body, "");
}

TEST_F(FormClient, ALongLivedClientGathersNoHandles)
{
    // WinINet numbers its handles from the lowest that is free.
    const auto freeHandle = [] { return EHttp::OpenSession("probe").Get(); };
    ASSERT_TRUE(ListMembers(test::MemberPage()));
    const HINTERNET before = freeHandle();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ListMembers(test::MemberPage()));
    EXPECT_EQ(freeHandle(), before);
}

TEST_F(FormClient, OnlyAGatewayTimeOutIsTriedAgainFiveTimesInAll)
{
    const struct
    {
        int status;
        int times;
        bool succeeds;
        size_t requests;
    } cases[] = {{504, 4, true, 5}, {504, 5, false, 5}, {500, 1, false, 1}};
    for (const auto& [status, times, succeeds, requests] : cases)
    {
        SCOPED_TRACE(testing::Message() << times << " x " << status);
        server::Reset();
        server::Answer("/member.jsp", status, "<busy/>", {1, times});
        server::Answer("/member.jsp", 200, "<done/>");
        EXPECT_EQ(ListMembers(test::MemberPage()), succeeds);
        EXPECT_STREQ(m_client.GetAnswer().c_str(), succeeds ? "<done/>" : "<busy/>");
        EXPECT_EQ(server::Requests("get_company_org").size(), requests);
    }
}

TEST_F(FormClient, OnlyATrustedCertificateIsAcceptedWhateverTheExtraFlags)
{
    for (const DWORD flags : {0UL, static_cast<unsigned long>(INTERNET_FLAG_IGNORE_CERT_CN_INVALID |
                                                              INTERNET_FLAG_IGNORE_CERT_DATE_INVALID)})
    {
        m_client.SetExtraFlags(flags);
        for (const Port port : {Port::UnknownIssuer, Port::WrongName, Port::Expired})
            EXPECT_FALSE(ListMembers(test::MemberPage(port))) << flags << ' ' << static_cast<int>(port);
    }
    EXPECT_TRUE(server::Requests().empty());
    EXPECT_TRUE(ListMembers(test::MemberPage(Port::Https)));
}

TEST_F(FormClient, ABrokenExchangeFailsWithinTheTimeOut)
{
    m_client.SetTimeout(test::ShortTimeoutMs() / 2);
    for (const auto& [name, arrange] : test::Failures())
    {
        server::Reset();
        const int64_t start = EGetTimeMs();
        EXPECT_FALSE(ListMembers(arrange())) << name;
        EXPECT_LT(EGetTimeMs() - start, EHttp::kDefaultTimeoutMs) << name;
    }
}
} // namespace
