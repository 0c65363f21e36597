#include "util/EUrl.h"

#include <gtest/gtest.h>

namespace
{
CEString Parts(const CEUrl& url)
{
    return CEString::Format("%s|%s|%d|%s|%s|%s|%s", url.m_scheme.c_str(), url.m_host.c_str(), url.m_port,
                            url.m_directory.c_str(), url.m_file.c_str(), url.m_query.c_str(), url.m_fragment.c_str());
}

TEST(Url, SplitsAndRebuilds)
{
    const struct
    {
        const char* text;
        const char* parts;
        const char* rebuilt = text;
    } cases[] = {
        {"https://h:8443/a/b/c.jsp?x=/1:2#top", "https|h|8443|/a/b|c.jsp|x=/1:2|top"},
        {"https://h/page.jsp", "https|h|0||page.jsp||"},
        {"https://h/dir/", "https|h|0|/dir|||"},
        {"https://h:80", "https|h|80||||"},
        {"https://h:443/p", "https|h|443||p||", "https://h/p"},
        {"http://h:80/p", "http|h|80||p||", "http://h/p"},
        {"ftp://h:2121/p", "ftp|h|2121||p||", "ftp://h/p"},
        {"http://h:x/p", "http|h|0||p||", "http://h/p"},
        {"//h/p", "|h|0||p||"},
        {"/data/sync.jsp", "||0|/data|sync.jsp||"},
        {"word", "||0|word|||", "/word/"},
        {"", "||0||||"},
    };
    for (const auto& c : cases)
    {
        const CEUrl url(c.text);
        EXPECT_EQ(Parts(url), c.parts);
        EXPECT_EQ(url.GetFullUrl(), c.rebuilt);
    }
}

TEST(Url, WithoutTheHostOnlyThePathIsLeft)
{
    EXPECT_EQ(CEUrl("https://h:1/a/b.jsp?q#f").GetUrl(false), "/a/b.jsp");
}
} // namespace
