// Numbers to text and back, whatever the locale.
#pragma once

#include "core/Bytes.h"
#include "core/Text.h"

#include <cmath>
#include <optional>

namespace QE
{
enum class DateSystem
{
    From1900,
    From1904,
};

std::optional<double> ParseNumber(TextView text);

template <typename Char>
constexpr bool IsDigitOf(Char c)
{
    return c >= '0' && c <= '9';
}

// A count or a position, written in up to nine digits; 0 for the empty text.
template <typename Char>
uint32_t ParseIndex(std::basic_string_view<Char> digits)
{
    constexpr size_t kMaxDigits = 9;

    Require(digits.size() <= kMaxDigits, "not an index");
    uint32_t index = 0;
    for (const Char digit : digits)
    {
        Require(IsDigitOf(digit), "not an index");
        index = index * 10 + static_cast<uint32_t>(digit - '0');
    }
    return index;
}

// Never with an exponent: a whole number with all its digits, a fraction to the 15 digits that Excel keeps.
Text PlainNumber(double value);

// Whether the value is whole and below 2^53 in size, where each whole number is a double of its own, so that its
// shortest digits are all its digits.
inline bool IsExactWhole(double value)
{
    constexpr double kExactWholes = 9'007'199'254'740'992.0;
    return std::abs(value) < kExactWholes && value == std::floor(value);
}

// The most characters that PlainNumber gives for an exact whole number: 16 digits and a sign.
inline constexpr size_t kMaxExactWholeSize = 17;

// Writes PlainNumber(value) of an exact whole number from `out` on, and answers where it ends.
char16_t* WriteExactWhole(double value, char16_t* out);

// Whether PlainNumber gives the number that the text spells as that very text: a whole number of up to 15 digits,
// written as PlainNumber writes it. Such a number need not be parsed to be shown.
bool IsPlainWholeNumber(TextView text);
bool IsPlainWholeNumber(ByteView text);

// YYYY-MM-DD, with hh:mm:ss when there is a time. Nothing for a count of days outside the calendar.
std::optional<Text> DateText(double dayCount, DateSystem system);

// "2024-03-01T09:30:00.000Z", as XML writes a date, in the form of DateText.
Text IsoDateText(TextView iso);

// hh:mm:ss, where the hours may pass 24. Nothing for a negative or absurd count of days.
std::optional<Text> DurationText(double dayCount);

inline TextView BooleanText(bool value)
{
    return value ? u"TRUE" : u"FALSE";
}
} // namespace QE
