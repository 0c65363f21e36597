/*
 * Checks local calendar dates, whole-number parsing, unique ids and the cleaning of phone numbers.
 * The dates are built from local time, so the expected values do not depend on the time zone.
 */
#include "util/EDateTime.h"
#include "util/Number.h"

#include <gtest/gtest.h>

#include <ctime>

namespace
{
// Noon of a day in January 2026, in whatever time zone the test runs.
EDateTime January(int day)
{
    std::tm local{};
    // tm_year counts from 1900, and the month stays 0, which is January.
    local.tm_year = 2026 - 1900;
    local.tm_mday = day;
    local.tm_hour = 12;
    // Lets _mktime64 find out whether daylight saving time applies.
    local.tm_isdst = -1;
    EDateTime date;
    ELocalDate(date, _mktime64(&local));
    return date;
}

TEST(Date, FillsAndFormatsTheLocalCalendar)
{
    const EDateTime friday = January(9);
    EXPECT_EQ(EFormatDate(friday), "2026-01-09");
    EXPECT_EQ(friday.month, 0);
    EXPECT_EQ(friday.hour, 12);
    EXPECT_EQ(friday.weekday, 5);
    // Weeks turn on Sunday, counted from 1970: January 10 is day 20463, and (20463 + 4) / 7 is
    // 2923; a day later it is 2924.
    EXPECT_EQ(January(10).week, 2923);
    EXPECT_EQ(January(11).week, 2924);
}

TEST(Date, ATimeOutsideTheCalendarIsInvalid)
{
    for (const int64_t time : {int64_t{-5}, INT64_MAX})
    {
        // Starts from a valid date to show that a failure invalidates what was there.
        EDateTime date = January(9);
        ELocalDate(date, time);
        EXPECT_EQ(date.time, -1);
        EXPECT_EQ(EFormatDate(date), "");
    }
}

TEST(Number, AtoiAcceptsOnlyWholeNumbers)
{
    constexpr int kDefault = 7;
    // Leading spaces are accepted and trailing ones are not. A lone sign gives 0, but an empty
    // text gives the default.
    const std::pair<const char*, int> cases[] = {
        {"  -12", -12},    {"+3", 3},        {"+", 0},       {"-2147483648", INT32_MIN},
        {"12a", kDefault}, {"1 ", kDefault}, {"", kDefault}, {nullptr, kDefault},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(EAtoi(text, 0, kDefault), value) << ETextView(text);
    EXPECT_EQ(EAtoi("12a", 2, kDefault), 12);
}

TEST(Number, UniqueIdsHoldTheTimeAndACounter)
{
    const auto before = static_cast<uint64_t>(_time64(nullptr));
    const uint64_t first = EUniqueId();
    const uint64_t second = EUniqueId();
    EXPECT_GE(first >> 24, before);
    EXPECT_LE(first >> 24, static_cast<uint64_t>(_time64(nullptr)));
    // The counter fills 16 bits above the lowest 8, and the cast makes a step from 65535 to 0
    // count as 1.
    EXPECT_EQ(static_cast<uint16_t>((second >> 8) - (first >> 8)), 1);
}

TEST(Number, PhoneDigitsDropSeparatorsAndRefuseAnythingElse)
{
    EXPECT_EQ(EPhoneToDigits("*02-123 4567#"), "*021234567#");
    // One unexpected character refuses the whole number instead of being dropped.
    for (const char* refused : {"02-123x", "+82 2", "(02)1", "02가"})
        EXPECT_EQ(EPhoneToDigits(refused), "") << refused;
}
} // namespace
