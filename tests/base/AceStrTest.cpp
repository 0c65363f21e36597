/*
 * Pins down how CAceStr allocates, assigns, searches, compares and converts text, and how
 * CQuarnStrList splits it. Some tests check exact capacities and leftover bytes, so a new
 * allocation policy can fail here while the text stays right. A string without an array (GetString
 * gives null) is kept apart from an empty one. The Korean literals are expected as code page 949
 * bytes. The tests share no objects.
 */
#include "util/AceStr.h"
#include "util/QuarnStrList.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(AceStr, GrowsToTheExactNeed)
{
    CAceStr text;
    EXPECT_EQ(text.GetString(), nullptr);
    EXPECT_EQ(text.Append("").GetCapacity(), 10);
    // Eleven characters and the '!' need 12, so the capacity leaves out the terminator.
    EXPECT_EQ(text.Append("0123456789ab", 11).AppendChar('!').GetCapacity(), 12);
    EXPECT_STREQ(text.GetString(), "0123456789a!");
    // A string that starts with a single character gets a larger first array than one that starts
    // with Append.
    EXPECT_EQ(CAceStr().AppendChar('x').GetCapacity(), 512);
}

TEST(AceStr, MallocKeepsTheTextOnlyWhenItGrows)
{
    CAceStr text = "abc";
    EXPECT_TRUE(text.Malloc(100, true));
    EXPECT_EQ(text, "abc");
    EXPECT_TRUE(text.Malloc(50, true));
    // 50 fits into the 100 already there, so the text is dropped and the array zeroed: 100
    // characters and the terminator.
    EXPECT_EQ(std::string(text.GetString(), 101), std::string(101, '\0'));
    EXPECT_TRUE(text.IsEmpty());
}

// The source lies in the array being replaced, so growing must copy it before the old array goes.
// Twelve doublings turn 2 characters into 8192.
TEST(AceStr, AppendsItself)
{
    CAceStr text = "ab";
    std::string expected = "ab";
    for (int i = 0; i < 12; ++i)
    {
        const CAceStr neighbour = text; // keeps the array from growing in place
        text.Append(text);
        expected += expected;
    }
    EXPECT_EQ(text, expected);
}

TEST(AceStr, AssigningLeavesNothingOfTheOldText)
{
    const CAceStr none;
    const CAceStr shorter = "xy";
    CAceStr text;
    text = none;
    EXPECT_EQ(text.GetString(), nullptr);

    for (const char* old : {"short", "too long to lie inside the object"})
    {
        text = old;
        EXPECT_STREQ(text.GetString(), old);
        text = shorter;
        EXPECT_STREQ(text.GetString(), "xy");
        text = none;
        // Append would bring back the old text if the assignment had merely reset a pointer or a
        // length.
        EXPECT_STREQ(text.Append("z").GetString(), "z");
    }
}

TEST(AceStr, AppendFCutsOneByteBeforeTheLimit)
{
    // The limit of 5 includes the terminator, which leaves four digits; a limit of 0 adds nothing.
    EXPECT_EQ(CAceStr("n=").AppendF(5, "%d", 123456).AppendF(0, "x"), "n=1234");
}

TEST(AceStr, CutsAndSearches)
{
    const CAceStr text = " a/b/c\r\n";
    EXPECT_EQ(text.Trim(), "a/b/c");
    EXPECT_STREQ(CAceStr(" \t").Trim().GetString(), "");
    EXPECT_EQ(text.Trim().Mid(2, 100), "b/c");
    // Counted from 0, the slashes stand at 2 and 4, so a search from 3 finds the second and one
    // from 5 finds none.
    EXPECT_EQ(text.Find("/", 1, 3), 4);
    for (const int start : {-1, 5, 99})
        EXPECT_EQ(text.Find("/", 1, start), -1);
}

TEST(AceStr, Compares)
{
    // Append("") makes an empty text, and two of these are equal; two strings without text are
    // not.
    EXPECT_TRUE(CAceStr::IsEqual(CAceStr().Append(""), CAceStr().Append("")));
    EXPECT_FALSE(CAceStr::IsEqual({}, {}));
    EXPECT_FALSE(CAceStr::IsEqual("a", "A"));
    EXPECT_TRUE(AceStrEqualNoCase("utf-8x", "UTF-8y", 5));
    EXPECT_FALSE(AceStrEqualNoCase("utf-8x", "UTF-8"));
    // Three characters are asked for and the texts have two, so they do not match.
    EXPECT_FALSE(AceStrEqualNoCase("ab", "ab", 3));
    EXPECT_FALSE(AceStrEqualNoCase(nullptr, ""));
}

TEST(AceStr, ReadsAndWritesNumbers)
{
    constexpr int kDefault = 7;
    // Digits past 64 bits wrap: 18446744073709551617 is 2^64 + 1 and gives 1. A lone minus or an
    // empty text is 0, while stray characters give the default.
    const std::pair<const char*, int64_t> cases[] = {
        {"-9223372036854775808", INT64_MIN},
        {"18446744073709551617", 1},
        {"", 0},
        {"-", 0},
        {"12a", kDefault},
        {" 1", kDefault},
        {"+1", kDefault},
        {nullptr, kDefault},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CAceStr::ToInt64(text, 0, kDefault), value) << ETextView(text);
    EXPECT_EQ(CAceStr::ToInt64("42", 1, kDefault), 4);
    EXPECT_EQ(CAceStr::ToInt64("42", 9, kDefault), 42);
    EXPECT_STREQ(CAceStr::Int64ToText(INT64_MIN), "-9223372036854775808");
}

TEST(AceStr, ConvertsByCharsetName)
{
    EXPECT_EQ(CAceStr("\xEA\xB0\x80!", -1, "utf-8", "EUC-KR"), "가!");
    // Two bytes are the first character alone. It comes out as U+AC00, so it was read as code page
    // 949 despite the name UTF-16; AC 00 in base64 is rAA.
    EXPECT_EQ(CAceStr("가나", 2, "UTF-16", "UTF-7"), "+rAA-");

    CAceStr text = "kept";
    text.Convert("", -1, "UTF-8", "EUC-KR");
    EXPECT_EQ(text, "kept");
}

TEST(AceStr, UrlEncodeEscapesBothBytesOfACharacter)
{
    EXPECT_EQ(CAceStr::UrlEncode("a~b c-._"), "a%7Eb+c-._");
    // 0x41 is an 'A', but after the lead byte 0x81 it is half a character and gets escaped too.
    // The final 0xB0 has no second byte and is escaped alone.
    EXPECT_EQ(CAceStr::UrlEncode("\x81\x41z가z\xB0"), "%81%41z%B0%A1z%B0");
}

TEST(QuarnStrList, SplitSkipsEmptyPiecesAndIgnoresAnEmptyText)
{
    CQuarnStrList list;
    list.Add("old");
    ASSERT_EQ(list.Split("/a//b/"), 2);
    // An empty text returns 0 and leaves the earlier pieces in place, as the next lines show.
    EXPECT_EQ(list.Split(""), 0);
    EXPECT_EQ(*list.GetAt(0), "a");
    EXPECT_EQ(*list.GetAt(1), "b");
    EXPECT_EQ(list.GetAt(2), nullptr);
}
} // namespace
