// Numbers to text and back, whatever the locale.
#pragma once

#include "core/Bytes.h"
#include "core/Text.h"

#include <optional>

namespace QE
{
enum class DateSystem
{
    From1900,
    From1904,
};

std::optional<double> ParseNumber(TextView text);

// Never with an exponent: a whole number with all its digits, a fraction to the 15 digits that Excel keeps.
Text PlainNumber(double value);

// Whether PlainNumber gives the number that the text spells as that very text: a whole number of up to 15 digits,
// written as PlainNumber writes it. Such a number need not be parsed to be shown.
bool IsPlainWholeNumber(TextView text);
bool IsPlainWholeNumber(ByteView text);

// YYYY-MM-DD, with hh:mm:ss when there is a time. Nothing for a count of days outside the calendar.
std::optional<Text> DateText(double dayCount, DateSystem system);

// hh:mm:ss, where the hours may pass 24. Nothing for a negative or absurd count of days.
std::optional<Text> DurationText(double dayCount);

inline TextView BooleanText(bool value)
{
    return value ? u"TRUE" : u"FALSE";
}
} // namespace QE
