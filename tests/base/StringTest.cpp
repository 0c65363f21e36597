#include "util/EString.h"
#include "util/EStringList.h"
#include "util/Encoding.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace
{
using namespace std::string_view_literals;
using testing::ElementsAre;

constexpr char kGaInUtf8[] = "\xEA\xB0\x80";

std::vector<std::string> Entries(const CEStringList& list)
{
    std::vector<std::string> entries;
    for (const ETextView entry : list)
        entries.emplace_back(entry);
    return entries;
}

TEST(EString, EmptyTextGivesTheArrayBack)
{
    for (const char* nothing : {"", static_cast<const char*>(nullptr)})
    {
        CEString text = "abc";
        text = nothing;
        EXPECT_EQ(text.m_str, nullptr);
        EXPECT_EQ(text.m_len, 0);
        EXPECT_STREQ(text.c_str(), "");
    }
}

TEST(EString, CopiesAreIndependentAndKeepEmbeddedNuls)
{
    CEString original("a\0b", 3);
    const CEString copy = original;
    original.Delete(0, 1);
    EXPECT_EQ(copy, "a\0b"sv);
    EXPECT_EQ(original, "\0b"sv);
}

TEST(EString, AppendingGrowsWithRoomToSpare)
{
    CEString text;
    std::vector<std::pair<int, int>> growths;
    for (int capacity = 0; text.m_len < 70; capacity = text.m_buf->capacity)
    {
        text += 'x';
        if (text.m_buf->capacity != capacity)
            growths.emplace_back(text.m_len, text.m_buf->capacity);
    }
    EXPECT_THAT(growths, ElementsAre(std::pair(1, 21), std::pair(22, 42), std::pair(43, 64), std::pair(65, 97)));
    EXPECT_EQ(EString::Shrink(text.m_buf)->capacity, 70);
}

TEST(EString, ItsOwnTextIsASafeSource)
{
    CEString text = "ab";
    std::string expected = "ab";
    for (int i = 0; i < 12; ++i)
    {
        const CEString neighbour = text; // keeps the array from growing in place
        text += text;
        expected += expected;
    }
    EXPECT_EQ(text, expected);

    text.Assign(text.m_str + 1, 3);
    EString::Format(text.m_buf, 3, "<%s>", text.m_str);
    EXPECT_EQ(text, "bab<bab>");
}

TEST(EString, MidAndDeleteReadRangesAlike)
{
    const struct
    {
        int start;
        int end;
        const char* inside;
        const char* outside;
    } cases[] = {
        {2, -1, "cdef", "ab"}, {-3, -1, "def", "abc"}, {1, 100, "bcdef", "a"}, {0, -3, "abcd", "ef"},
        {7, -1, "", "abcdef"}, {4, 2, "", "abcdef"},   {-9, 2, "ab", "cdef"},  {0, INT_MIN, "", "abcdef"},
    };
    for (const auto& c : cases)
    {
        CEString text = "abcdef";
        EXPECT_EQ(text.Mid(c.start, c.end), c.inside);
        text.Delete(c.start, c.end);
        EXPECT_EQ(std::string(text.m_str, 6), c.outside + std::string(strlen(c.inside), '\0'));
    }
}

TEST(EString, CutAndTrimKeepTheArray)
{
    CEString text = " \t\r\n a b\n";
    EXPECT_STREQ(text.Trim(), "a b");
    EXPECT_EQ(text.Cut(), "a b");
    EXPECT_STREQ(text.m_str, "");

    text = " \t\r\n";
    EXPECT_EQ(text.Trim(), nullptr);
    EXPECT_EQ(std::string_view(text.m_str, 4), "\0\0\0\0"sv);
}

TEST(EString, EveryChangeClearsTheCachedHash)
{
    void (*const changes[])(CEString&) = {
        [](CEString& s) { s.Assign("x"); },
        [](CEString& s) { s.Empty(); },
        [](CEString& s) { s += "x"; },
        [](CEString& s) { s.Delete(0, 1); },
        [](CEString& s) { s.Cut(); },
        [](CEString& s) { s.Trim(); },
        [](CEString& s) { EString::Format(s.m_buf, 0, "x"); },
        [](CEString& s) { EString::UrlEncode(s.m_buf, "x", 1); },
    };
    for (const auto& change : changes)
    {
        CEString text = " key";
        text.m_buf->hash = 7;
        change(text);
        EXPECT_EQ(text.m_buf->hash, 0U) << "change " << &change - changes;
    }
}

TEST(EString, NothingIsWrittenPastAFixedArray)
{
    void (*const writes[])(EString::_Buffer*) = {
        [](EString::_Buffer* b) { EString::Set(b, "123456", 6); },
        [](EString::_Buffer* b) { EString::Append(EString::Append(b, "123", 3), "456", 3); },
        [](EString::_Buffer* b) { EString::AppendChar(EString::Set(b, "1234", 4), '5'); },
        [](EString::_Buffer* b) { EString::Format(b, 0, "%d", 123456); },
        [](EString::_Buffer* b) { EString::UrlEncode(b, "1234/", 5); },
        [](EString::_Buffer* b) { EString::AppendDouble(b, 123456.5, 2); },
    };
    for (const auto& write : writes)
    {
        char array[] = "\0\0\0\0\0guard";
        {
            const CEString text(new EString::_Buffer{.data = array, .capacity = 4, .fixed = true});
            write(text.m_buf);
        }
        EXPECT_EQ(std::string_view(array, 10), "1234\0guard"sv) << "write " << &write - writes;
    }
}

TEST(EString, FindAgreesWithTheStandardLibrary)
{
    const std::string_view text = "abcabdabcab\xB0\xA1"
                                  "aab";
    for (size_t start = 0; start < text.size(); ++start)
    {
        for (size_t length = 1; start + length <= text.size(); ++length)
        {
            const std::string_view pattern = text.substr(start, length);
            EXPECT_EQ(CEString(text).Find(pattern), static_cast<int>(text.find(pattern)));
        }
    }
    for (const char* absent : {"", "abb", "abcd"})
        EXPECT_EQ(CEString("abc").Find(absent), -1);
}

TEST(EString, ReverseFindSearchesTheStretchBeforeTheOffset)
{
    const CEString path = R"(C:\dir\file.txt)";
    EXPECT_EQ(path.ReverseFind("\\"), 6);
    EXPECT_EQ(path.ReverseFind("\\", 1, -8), 6);
    EXPECT_EQ(path.ReverseFind("\\", 1, -9), 2);
    EXPECT_EQ(path.ReverseFind("\\", 1, -99), -1);
    EXPECT_EQ(path.ReverseFind("\\", 1, 1), -1);
    EXPECT_EQ(path.ReverseFind(""), -1);
}

TEST(EString, IsEqualNeverHoldsForEmptyStrings)
{
    EXPECT_TRUE(CEString::IsEqual("abc", "abc"));
    EXPECT_FALSE(CEString::IsEqual("abc", "abC"));
    EXPECT_FALSE(CEString::IsEqual("", ""));
    EXPECT_FALSE(CEString::IsEqual("\0a"sv, "\0a"sv));
    EXPECT_TRUE(EString::IsEqual(CEString("abc").m_buf, "ABCD", 3, false));
    EXPECT_TRUE(CEString() == "");
}

TEST(EString, WritesIntegers)
{
    EXPECT_EQ(CEString(0, 10, 0), "0");
    EXPECT_EQ(CEString(-42, 10, 5), "-0042");
    EXPECT_EQ(CEString(-42, 10, -5), "-4200");
    EXPECT_EQ(CEString(12345, 10, 2), "12345");
    EXPECT_EQ(CEString(-1, 16, 0), "ffffffffffffffff");
    EXPECT_EQ(CEString(-1, 2, 0), std::string(64, '1'));
    EXPECT_EQ(CEString(INT64_MIN, 10, 0), "-9223372036854775808");
}

TEST(EString, WritesDecimals)
{
    const struct
    {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2.5, 0, "2.5"},    {2.0, 0, "2.0"},    {100.0, -3, "100"},        {2.0, 3, "2.000"},
        {-0.5, 2, "-0.50"}, {0.995, 2, "1.00"}, {0.5, 15, "0.5000000000"}, {1e15, 0, "1000000000000000.0"},
        {NAN, 0, "nan"},
    };
    for (const auto& c : cases)
    {
        const CEString text;
        EXPECT_EQ(EString::AppendDouble(text.m_buf, c.value, c.decimals)->View(), c.text);
    }
}

TEST(EString, FormatHasNoLengthLimit)
{
    const std::string longText(70000, 'x');
    EXPECT_EQ(CEString::Format("%s가%lld", longText.c_str(), 1LL << 40), longText + "가1099511627776");
    EXPECT_EQ(CEString::Format("%s", "").m_str, nullptr);
}

TEST(EString, UrlEncodeStopsAtTheLengthOrANul)
{
    EXPECT_EQ(CEString::UrlEncode("a b~c/d-._가"), "a+b~c%2Fd-._%B0%A1");
    EXPECT_EQ(CEString::UrlEncode("//////", 2), "%2F%2F");
    EXPECT_EQ(CEString::UrlEncode("a\0b", 3), "a");
    EXPECT_EQ(CEString::UrlEncode(nullptr), "");
}

TEST(EString, ConvertsFromUtf8)
{
    EXPECT_STREQ(EString::Utf8ToAnsi(CEString(kGaInUtf8).m_buf), "가");
    EXPECT_EQ(EString::Utf8ToAnsi(CEString().m_buf), nullptr);
}

TEST(EString, CutsAtASeparator)
{
    CEString text = "a::b::c::d::e";
    EXPECT_EQ(EStrCutTail(text, "::", false), "e");
    EXPECT_EQ(EStrCutTail(text, "::", true), "d");
    EXPECT_EQ(EStrCutHead(text, "::", false), "a");
    EXPECT_EQ(EStrCutHead(text, "::", true), "b");
    EXPECT_EQ(EStrCutHead(text, "?", false), "");
    EXPECT_EQ(EStrCutTail(text, "", false), "");
    EXPECT_EQ(text, "::c::");
}

TEST(Encoding, ConvertsBetweenAnsiUtf16AndUtf8)
{
    EXPECT_EQ(EToWide("a가\0b"sv), L"a가\0b"sv);
    EXPECT_EQ(EFromWide(L"가\u0E01"), "가?");
    EXPECT_EQ(ERecode("가", kAnsiCodePage, kUtf8CodePage), kGaInUtf8);
    EXPECT_EQ(ERecode("a\xFF\xFFz", kUtf8CodePage, kAnsiCodePage), "a??z");
}

TEST(EStringList, SplitKeepsEmptyPieces)
{
    const struct
    {
        const char* text;
        const char* separator;
        bool trim;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,,b,", ",", false, {"a", "", "b", ""}},
        {" a , ,b ", ",", true, {"a", "", "b"}},
        {" a\r\nb", "\r\n", false, {" a", "b"}},
        {"a,b", "", false, {"a,b"}},
        {nullptr, ",", false, {}},
    };
    CEStringList list;
    for (const auto& c : cases)
    {
        EXPECT_EQ(list.Split(c.text, c.separator, c.trim), static_cast<int>(c.pieces.size()));
        EXPECT_EQ(Entries(list), c.pieces);
    }
}

TEST(EStringList, JoinPutsSeparatorsOnlyBetweenEntries)
{
    CEStringList list;
    EXPECT_EQ(list.Join("/"), "");
    EXPECT_EQ(list.Add("").Add("A").Add("").Add("B").Join("//"), "//A////B");
}

TEST(EStringList, GetAtSharesTheEntryAndOutlivesTheList)
{
    CEStringList list;
    list.Split("a,b", ",");
    CEStringPtr shared = list.GetAt(1);
    CEString copy = list.GetAt(1);
    shared += "!";
    copy += "?";
    EXPECT_THAT(Entries(list), ElementsAre("a", "b!"));
    EXPECT_EQ(list.GetAt(2).m_buf, nullptr);

    list.RemoveAll();
    EXPECT_EQ(shared, "b!");
}
} // namespace
