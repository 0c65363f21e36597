/*
 * Pins down how a cell's number becomes text: as data with all its digits, not as a spreadsheet
 * would draw it. Tables of format code, value and expected text go through Check, which builds a
 * NumberFormat for each row and applies it. Two more tests hold the shortcuts IsPlainWholeNumber
 * and IsPlain to the same result as the full path.
 */
#include "parse/NumberFormat.h"
#include "system/Encoding.h"

#include <cmath>
#include <gtest/gtest.h>

namespace QE
{
namespace
{
struct Case
{
    TextView code;
    double value;
    TextView text;
    DateSystem dates = DateSystem::From1900;
};

void Check(std::initializer_list<Case> cases)
{
    for (const auto& [code, value, text, dates] : cases)
        EXPECT_EQ(ToUtf8(NumberFormat(code).Apply(value, dates)), ToUtf8(text)) << ToUtf8(code);
}

// Decimals, grouping, percent and exponents are dropped: 2 under 0% stays 2. Whole numbers keep 16
// digits, as 2^53 - 1 shows, while 0.1 + 0.2, stored as 0.30000000000000004, must come out as 0.3.
TEST(NumberFormat, GivesEveryDigitAndNoExponent)
{
    Check({
        {u"General", 0, u"0"},
        {u"General", -0.0, u"0"},
        {u"General", 9007199254740991, u"9007199254740991"},
        {u"G/표준", 1e23, u"100000000000000000000000"},
        {u"General", 0.1 + 0.2, u"0.3"},
        {u"General", -1.5e-7, u"-0.00000015"},
        {u"General", 0.9999999999999999, u"1"},
        {u"0", NAN, u"#NUM!"},
        {u"0.00E+00", 1012345678, u"1012345678"},
        {u"#,##0", 1234567, u"1234567"},
        {u"0.00", 5, u"5"},
        {u"0%", 2, u"2"},
        {u"@", 15881588, u"15881588"},
    });
}

// A cell's value that is known to come out as written is shown without being parsed.
TEST(NumberFormat, KnowsTheWholeNumbersThatShowAsWritten)
{
    for (const TextView text : {u"0", u"7", u"-15881588", u"999999999999999", u"100000000000000"})
    {
        EXPECT_TRUE(IsPlainWholeNumber(text) && IsPlainWholeNumber(ToUtf8(text))) << ToUtf8(text);
        EXPECT_EQ(PlainNumber(*ParseNumber(text)), text);
    }
    // Each of these would change on the way through a number, as 007 would become 7, or is turned
    // down to be cautious, as 16 digits are.
    for (const TextView text :
         {u"", u"-", u"-0", u"007", u"1234567890123456", u"1e3", u"+1", u"1.0", u" 1", u"1 ", u"#N/A"})
        EXPECT_FALSE(IsPlainWholeNumber(text) || IsPlainWholeNumber(ToUtf8(text))) << ToUtf8(text);
}

// A style of such a format shows whole numbers without looking at its format again.
TEST(NumberFormat, KnowsTheFormatsThatShowThePlainNumber)
{
    for (const TextView code : {u"General", u"G/표준", u"[Red]General", u"General;General", u""})
    {
        EXPECT_TRUE(NumberFormat(code).IsPlain()) << ToUtf8(code);
        for (const double value : {0.0, -3.0, 15881588.0, 0.25, 1e23, -1.5e-7})
            EXPECT_EQ(NumberFormat(code).Apply(value, DateSystem::From1900), PlainNumber(value)) << ToUtf8(code);
    }
    // One section that is not plain is enough: [>5]General;000 leaves 7 alone but pads 3.
    for (const TextView code : {u"000", uR"("0"General)", uR"(General" pcs")", u"[>5]General;000", u"yyyy-mm-dd"})
        EXPECT_FALSE(NumberFormat(code).IsPlain()) << ToUtf8(code);
}

// Digits fill the places from the right and surplus ones go before the first place, so 123456
// under 00-00 gives 1234-56. A value that the places cannot hold, such as 1.5 or -2 under 000,
// comes out plain, and no format may hide a number.
TEST(NumberFormat, FillsDigitPlacesAmongLiterals)
{
    constexpr TextView kPhone = uR"([<=9999999]###\-####;\(0##\)\ ###\-####)";
    Check({
        {u"000-0000-0000", 1012345678, u"010-1234-5678"},
        {uR"(000\-000)", 1234, u"001-234"},
        {u"00-00", 123456, u"1234-56"},
        {uR"("0"#)", 1012345678, u"01012345678"},
        {uR"("0"General)", 1012345678, u"01012345678"},
        {u"00000", 0.07 * 100, u"00007"},
        {uR"(0 "days")", 3, u"3 days"},
        {u"[Red]00000_ ;(0)", 6236, u"06236"},
        {kPhone, 5551234, u"555-1234"},
        {kPhone, 317771234, u"(031) 777-1234"},
        {u"000", 1.5, u"1.5"},
        {u"000", -2, u"-2"},
        {u"###", 0, u"0"},
        {u";;;", 7, u"7"},
    });
}

// Serials 59 and 61 are neighbouring days because the 1900 system counts a 29 February 1900 that
// never was. 45351.9999999 is under a hundredth of a second short of midnight and rounds to the
// next day. Values outside the range of dates stay numbers.
TEST(NumberFormat, GivesDatesInOneForm)
{
    Check({
        {u"d-mmm", 59, u"1900-02-28"},
        {u"d-mmm", 61, u"1900-03-01"},
        {u"[$-412]mmmm", 45351, u"2024-02-29"},
        {u"[$-412]aaaa", 45351, u"2024-02-29"},
        {u"yyyy", 45351.5, u"2024-02-29 12:00:00"},
        {u"yyyy", 45351.9999999, u"2024-03-01"},
        {u"yyyy", 0, u"1904-01-01", DateSystem::From1904},
        {u"h:mm AM/PM", 0.75, u"18:00:00", DateSystem::From1904},
        {u"[h]:mm", 1.5, u"36:00:00"},
        {u"yyyy", -1, u"-1"},
        {u"yyyy", 1012345678, u"1012345678"},
    });
}
} // namespace
} // namespace QE
