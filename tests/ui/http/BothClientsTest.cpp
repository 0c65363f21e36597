#include "Failures.h"
#include "mfc/EHttpRequest.h"
#include "mfc/EHttpResponse.h"
#include "mfc/HTTPClient.h"
#include "util/AceXmlParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>

// The cases that the two clients must meet alike, each run through both.
namespace
{
namespace server = test::server;
using server::Port;

// What a caller learns from one exchange.
struct Outcome
{
    int error = 0;       // 0 for success
    std::string text;    // the body as the client hands it over
    bool listed = false; // whether the caller finds the member list's "item" element in it
};

// One long-lived client, used again and again as the module uses it.
class Client
{
public:
    virtual ~Client() = default;
    [[nodiscard]] virtual const char* Name() const = 0;
    virtual Outcome ListMembers(const std::string& url) = 0;
};

class EHttpClient : public Client
{
public:
    [[nodiscard]] const char* Name() const override { return "CEHttp"; }

    // The response is not Reset: each exchange has to stand on its own.
    Outcome ListMembers(const std::string& url) override
    {
        m_request.ClearParams();
        m_request.SetUrl(url).AddParam("mode", "get_company_org");
        m_request.m_timeoutMs = test::ShortTimeoutMs();
        const int error = CEHttp::Execute(m_request, m_response);
        const char* text = m_response.GetText();
        return {error, text ? text : "", m_response.FindNode("item") != nullptr};
    }

private:
    CEHttp::Request m_request;
    CEHttp::XmlResponse m_response;
};

class FormClient : public Client
{
public:
    FormClient()
    {
        EXPECT_TRUE(m_client.Open());
        m_client.SetTimeout(test::ShortTimeoutMs() / 2);
    }

    [[nodiscard]] const char* Name() const override { return "CHTTPClient"; }

    Outcome ListMembers(const std::string& url) override
    {
        m_client.AddParam("mode", "get_company_org");
        const bool succeeded = m_client.Request(url.c_str());
        CAceXmlNode document;
        CAceXmlParser(&document, m_client.GetAnswer()).Parse();
        return {succeeded ? 0 : static_cast<int>(m_client.GetError()), std::string(m_client.GetAnswer().View()),
                document.FindChild("item") != nullptr};
    }

private:
    CHTTPClient m_client;
};

constexpr int kAnyError = -2;
constexpr size_t kAll = std::string::npos;

struct Case
{
    const char* name;
    std::function<std::string(const std::string& list)> arrange; // gives the address to ask
    int error;                                                   // 0, a code, or kAnyError
    size_t kept;                                                 // how much of the member list the client then holds
    bool reachesServer;
};

// Asks for the whole member list, then for the case's reply, and checks both.
void Run(Client& client, const Case& expected)
{
    SCOPED_TRACE(std::string(client.Name()) + ": " + expected.name);
    server::Reset();
    server::LoadSampleCompany();
    const Outcome first = client.ListMembers(test::MemberPage());
    ASSERT_EQ(first.error, 0);
    ASSERT_TRUE(first.listed);

    const Outcome outcome = client.ListMembers(expected.arrange(first.text));
    if (expected.error == kAnyError)
        EXPECT_NE(outcome.error, 0);
    else
        EXPECT_EQ(outcome.error, expected.error);
    const std::string kept = first.text.substr(0, expected.kept);
    EXPECT_TRUE(outcome.text == kept) << "held " << outcome.text.size() << " bytes of " << kept.size();
    EXPECT_EQ(outcome.listed, kept.find("<item>") != std::string::npos) << "the document is this exchange's alone";
    EXPECT_EQ(server::Requests().size(), expected.reachesServer ? 2U : 1U);
}

void RunInBoth(std::span<const Case> cases)
{
    EHttpClient ehttp;
    FormClient form;
    for (Client* client : {static_cast<Client*>(&ehttp), static_cast<Client*>(&form)})
        for (const Case& expected : cases)
            Run(*client, expected);
}

// The reply that the member page gives, but with both a Content-Length of 0 and chunks, of which only `sent` bytes go.
auto EmptyByLengthInChunks(size_t sent)
{
    return [=](const std::string& list) {
        const bool whole = sent == kAll;
        const std::string chunks =
            CEString::Format("%zx\r\n", list.size()).c_str() + list.substr(0, sent) + (whole ? "\r\n0\r\n\r\n" : "");
        server::AnswerRaw("/member.jsp",
                          "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=EUC-KR\r\nContent-Length: 0\r\n"
                          "Transfer-Encoding: chunked\r\n\r\n" +
                              chunks,
                          server::Nth(1));
        return test::MemberPage();
    };
}

auto CutBeforeTheFirstByte(server::Framing framing)
{
    return [=](const std::string& /*list*/) {
        server::Cut("/member.jsp", 0, server::Nth(1), framing);
        return test::MemberPage();
    };
}

TEST(BothClients, CallAReplyWholeOnlyWhenItsFramingOrItsDocumentSaysSo)
{
    const Case cases[] = {
        // A transfer coding overrides the length.
        {"Content-Length 0 over whole chunks", EmptyByLengthInChunks(kAll), 0, kAll, true},
        {"Content-Length 0 over cut chunks", EmptyByLengthInChunks(100), EHttp::kErrorShortBody, 100, true},
        // Nothing of the first reply may stand in for the second.
        {"cut before the first chunk", CutBeforeTheFirstByte(server::Framing::Chunks), EHttp::kErrorShortBody, 0, true},
        {"cut before the first byte, without a length", CutBeforeTheFirstByte(server::Framing::Close),
         EHttp::kErrorShortBody, 0, true},
    };
    RunInBoth(cases);
}

TEST(BothClients, SendAFormOnlyOverTheSchemeThatItsAddressNames)
{
    const auto address = [](const char* scheme, Port port, const char* after = "") {
        return [=](const std::string& /*list*/) { return scheme + server::Host(port) + "/member.jsp" + after; };
    };
    // To a plain port, a client that speaks TLS reaches no page.
    const Case cases[] = {
        {"an https address in capitals", address("HTTPS://", Port::Https), 0, kAll, true},
        {"an https address in capitals, to a plain port", address("HTTPS://", Port::Http), kAnyError, 0, false},
        {"blanks around an https address", address(" https://", Port::Https, "\t"), 0, kAll, true},
        {"blanks around an https address, to a plain port", address(" https://", Port::Http, "\t"), kAnyError, 0,
         false},
        {"a misspelt scheme", address("htps://", Port::Http), ERROR_INTERNET_UNRECOGNIZED_SCHEME, 0, false},
        {"a scheme of another protocol", address("ftp://", Port::Http), ERROR_INTERNET_UNRECOGNIZED_SCHEME, 0, false},
    };
    RunInBoth(cases);
}
} // namespace
