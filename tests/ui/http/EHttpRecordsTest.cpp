#include "mfc/EHttpRequest.h"
#include "mfc/EHttpResponse.h"

#include <gtest/gtest.h>

namespace
{
using Scheme = CEHttp::Request::Scheme;
using Param = CEHttp::_PARAM;

TEST(HttpRequest, AnAddressGetsItsSchemesKindAndPortUnlessItNamesOne)
{
    const struct
    {
        const char* url;
        Scheme scheme;
        int port;
    } cases[] = {
        {"https://host/a.jsp", Scheme::Https, 443},     {"http://host/a.jsp", Scheme::Http, 80},
        {"http://host:8080/a.jsp", Scheme::Http, 8080}, {"HTTPS://host/a.jsp", Scheme::Https, 443},
        {"Http://host:8080/a.jsp", Scheme::Http, 8080}, {"ftp://host/a.jsp", Scheme::Unknown, 80},
        {" https://host/a.jsp\t", Scheme::Https, 443},  {"htps://host/a.jsp", Scheme::Unknown, 80},
    };
    // One request for all, as a kind must not stay from the address before.
    CEHttp::Request request;
    for (const auto& expected : cases)
    {
        request.SetUrl(expected.url);
        EXPECT_EQ(request.m_scheme, expected.scheme) << expected.url;
        EXPECT_EQ(request.m_url.m_port, expected.port) << expected.url;
    }
    EXPECT_STREQ(request.SetUrl(" HTTPS://host:8443/a.jsp ").m_url.GetFullUrl().c_str(), "https://host:8443/a.jsp");
}

TEST(HttpRequest, TheQueryIsTheAddressesOwnAndThenTheParameters)
{
    CEHttp::Request request;
    EXPECT_STREQ(request.BuildQuery().c_str(), "");

    request.SetUrl("http://host/a.jsp?a=1").AddParam("b", "A B&C~").AddParam("", "bare").AddParam("n", -5'000'000'000);
    request.AddParam("raw", "A B&C", Param::Kind::Text, Param::Option::None);
    EXPECT_STREQ(request.BuildQuery().c_str(), "a=1&b=A+B%26C~&bare&n=-5000000000&raw=A B&C");

    request.ClearParams();
    EXPECT_STREQ(request.BuildQuery().c_str(), "a=1");
}

TEST(HttpResponse, HeadersAndTheirParametersMatchExactly)
{
    CEHttp::XmlResponse response;
    response.SetHeader("Content-Type", "replaced");
    response.SetHeader(" Content-Type ", " text/xml; flag; charset = UTF-8 ");

    EXPECT_STREQ(response.GetHeader("content-type").c_str(), "");
    for (const auto& [param, value] : {std::pair{"", "text/xml"}, {"charset", "UTF-8"}, {"Charset", ""}, {"flag", ""}})
        EXPECT_STREQ(response.GetHeaderParam("Content-Type", param).c_str(), value) << param;
    EXPECT_STREQ(response.GetHeaderParam("Absent", "").c_str(), "");
}

TEST(HttpNumbers, OnlyBlanksASignAndDigitsAreANumber)
{
    constexpr int64_t kFallback = -7;
    const std::pair<const char*, int64_t> cases[] = {
        {"5000000000", 5'000'000'000},
        {"  -12", -12},
        {"+3", 3},
        {" -", 0},
        {"12a", kFallback},
        {"1 ", kFallback},
        {"", kFallback},
        {nullptr, kFallback},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(EHttp::StrToInt64(text, 0, kFallback), number) << ETextView(text);
    EXPECT_EQ(EHttp::StrToInt64("123x", 2, kFallback), 12);
}
} // namespace
