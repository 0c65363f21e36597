#include "support/Pace.h"
#include "util/AceXmlParser.h"
#include "util/Encoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace
{
using namespace std::string_view_literals;

constexpr std::string_view kReply = "<?xml version=\"1.0\" encoding=\"EUC-KR\"?>\r\n<!DOCTYPE item><!-- </item> -->"
                                    "<item><result>1</result><mem_info id='7' note=\"a>b\">"
                                    "<name>홍길동 &amp; 똠</name><memo><![CDATA[</item>]]></memo><fax/>"
                                    "</mem_info></item>";

struct Document : CAceXmlNode
{
    explicit Document(std::string_view text) : result(CAceXmlParser(this, text).Parse()) {}

    [[nodiscard]] std::string Written() const
    {
        CAceStr text;
        Write(text);
        return std::string(text);
    }

    int result;
};

// name(attribute=value;)'text'[children], leaving out what is empty.
std::string Outline(const CAceXmlNode& node)
{
    std::string outline(node.m_name);
    for (const CAceXmlAttr& attribute : node.m_attributes)
        outline.append("(").append(attribute.m_name).append("=").append(attribute.m_value).append(")");
    if (!node.m_text.IsEmpty())
        outline.append("'").append(node.m_text).append("'");
    for (const CAceXmlNode& child : node.Children())
        outline.append("[").append(Outline(child)).append("]");
    return outline;
}

std::string Repeated(std::string_view piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(Xml, BuildsTheTree)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<a><b>1</b><c x='2'/></a>", "[a[b'1'][c(x=2)]]"},
        {"<r> x <s/>\n y </r>dropped", "[r'xy'[s]]"},
        {"<a>a &amp;lt; &apos;&quot;&gt;&</a>", "[a'a &lt; &apos;\">&']"},
        {"<a>x<![CDATA[ <b>&amp; ]]>y</a>", "[a'x<b>&y']"},
        {"<!DOCTYPE a><?pi?><a><!-- <b> ' --></a>", "[a]"},
        {"<?XML a='1'?><?xml b='2'?><r/>", "(a=1)(b=2)[r]"},
        {"<a x=1 y=\" it's &lt; \" lone z='/>' e= w=2/>", "[a(x=1)(y=it's <)(lone z=/>)(e=)(w=2)]"},
        {"<a\r\nx=1\ny = '2'\r\n>t</a\n><b/>", "[a(x=1)(y=2)'t'][b]"},
        // What is wrong is absorbed.
        {"<a></x></A><b/></a>", "[a[b]]"},
        {"<a><b><c></a></b><d/>", "[a[b[c]]][d]"},
        {"<a><a></a><b/></a></a><c/>", "[a[a][b]][c]"},
        {"<a><b></x></b><c></b><d/></a>", "[a[b][c[d]]]"},
        {"<a><lost <b/></a>", "[a[b]]"},
        {"<a><![CDATA[ open", "[a'<![CDATA[ open']"},
        {"<a><!-- open <b/>", "[a]"},
        {"<a><b x='open/></a>", "[a]"},
        {"<a/>\0<b/>"sv, "[a]"},
    };
    for (const auto& [text, outline] : cases)
    {
        const Document document(text);
        EXPECT_EQ(document.result, 0) << text;
        EXPECT_EQ(Outline(document), outline) << text;
    }
}

TEST(Xml, RefusesOnlyAnEmptyTextAndAnOpenDeclaration)
{
    EXPECT_EQ(Document("").result, -1);
    EXPECT_EQ(Document("<?xml version='1.0'><a/>").result, -1);
    EXPECT_EQ(Document("Bad Gateway?").result, 0);
}

TEST(Xml, ConvertsOnlyWhenTheDeclarationSaysUtf8)
{
    const std::string element = ERecode("<이름>똠</이름>", kAnsiCodePage, kUtf8CodePage);
    EXPECT_STREQ(Document("\xEF\xBB\xBF<?xml encoding='utf-8'?>" + element).GetChildText("이름"), "똠");
    EXPECT_EQ(Document("<?xml version='1.0'?>" + element).FindChild("이름"), nullptr);
}

TEST(Xml, AccessorsReadTheFirstExactMatch)
{
    const Document document("<n id='1' id='2'>-12</n><n>2</n><big>4294967297</big><word>1x</word>");
    EXPECT_EQ(document.GetChildInt("n"), -12);
    EXPECT_EQ(document.GetChildInt("big"), 1);
    EXPECT_EQ(document.GetChildInt("word"), 0);
    EXPECT_STREQ(document.GetChildText("N"), "");
    EXPECT_EQ(document.FindChild("n")->FindAttr("id")->m_value, "1");
    EXPECT_EQ(document.FindChild("n")->FindAttr(nullptr), nullptr);
}

TEST(Xml, WritesIndentedEscapedText)
{
    const Document document("<?xml v='1'?><a>t<b>1&lt;'</b><c x='\"&amp;'/></a><z/>");
    EXPECT_EQ(document.Written(), "<a>\n\t<b>1&lt;'</b>\n\t<c x=\"&quot;&amp;\"/>\nt</a>\n<z/>\n");

    CAceStr subtree = "log:";
    document.GetFirstChild()->GetFirstChild()->Write(subtree, 2);
    EXPECT_EQ(subtree, "log:\t\t<b>1&lt;'</b>\n");
}

TEST(Xml, NoTruncationOfAReplyPassesAsComplete)
{
    for (size_t length = 0; length < kReply.size(); ++length)
        EXPECT_FALSE(Document(kReply.substr(0, length)).IsComplete()) << kReply.substr(0, length);
    EXPECT_TRUE(Document(kReply).IsComplete());
    EXPECT_TRUE(Document("<item/>\r\n").IsComplete());
}

TEST(Xml, TellsADocumentCompleteWithoutMakingItJustAsParseDoes)
{
    const std::string utf8 =
        ERecode("<?xml version='1.0' encoding='UTF-8'?><이름><값>홍</값></이름>", kAnsiCodePage, kUtf8CodePage);
    const std::pair<std::string_view, bool> cases[] = {
        {kReply, true},
        {utf8, true},
        {"<a><a></a>", false}, // only the inner one is closed
        {"<a><b></a>", true},  // which closes both
        {"<a></b></a>", true}, // a stray closing tag closes nothing
        {"<a/><b>", false},    // the last element counts
        {"<a></a> <b/> <!-- -->", true},
        {"<a x='</a>'><![CDATA[</a>]]>", false},
        {"<a/><?xml version='1.0'", false}, // a declaration without its end spoils it all
        {"</a> text", false},
    };
    for (const auto& [text, complete] : cases)
    {
        EXPECT_EQ(CAceXmlParser::IsCompleteDocument(text), complete) << text;
        for (size_t length = 0; length <= text.size(); ++length)
            EXPECT_EQ(CAceXmlParser::IsCompleteDocument(text.substr(0, length)),
                      Document(text.substr(0, length)).IsComplete())
                << text.substr(0, length);
    }
}

TEST(Xml, SurvivesMutatedReplies)
{
    constexpr std::string_view kTroublemakers = "<>/!?-[]&;='\" \n\0\xFF"sv;
    std::mt19937 random(1);
    for (int round = 0; round < test::Rounds(5000); ++round)
    {
        std::string text(kReply);
        if (round % 2 == 0)
            text.replace(text.find("EUC-KR"), 6, "UTF-8");
        for (int edit = 0; edit < 6; ++edit)
        {
            const size_t at = random() % text.size();
            text.replace(at, random() % 3, 1, kTroublemakers[random() % kTroublemakers.size()]);
        }
        const Document document(text);
        ASSERT_EQ(document.Written().find('\0'), std::string::npos) << text;
        ASSERT_EQ(CAceXmlParser::IsCompleteDocument(text), document.IsComplete()) << text;
    }
}

TEST(Xml, AnyDepthIsParsedWrittenAndDestroyed)
{
    constexpr int kDepth = 100'000;
    // Each stray closing tag would cost a climb to the root if the parser looked for its element.
    const std::string text = Repeated("<a>", kDepth) + Repeated("</stray>", kDepth) + Repeated("</a>", kDepth);
    const Document document(text);
    EXPECT_TRUE(document.IsComplete());
    EXPECT_TRUE(CAceXmlParser::IsCompleteDocument(text));

    int depth = 0;
    for (const CAceXmlNode* node = document.GetFirstChild(); node; node = node->GetFirstChild())
        ++depth;
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(std::ranges::count(document.Written(), '\n'), 2 * kDepth - 1);
}
} // namespace
