/*
 * Converts between spreadsheet values and their text: numbers, dates, clock times and ISO moments.
 * PlainNumber hands exact whole numbers to WriteExactWhole and takes other finite values through
 * scientific notation and WithoutExponent. DateText and DurationText share ToSeconds, which checks
 * the range and rounds to the second before anything is split into days or hours. IsoDateText
 * rounds in the same way, so a moment looks alike from either source.
 */
#include "parse/NumberText.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace QE
{
namespace
{
using namespace std::chrono;

constexpr double kDaysToYear10000 = 2'958'466;

Text Padded(long long value, size_t width)
{
    const Text digits = FromAscii(std::to_string(value));
    // A value wider than the width keeps all its digits; the min stops the unsigned subtraction
    // from wrapping.
    return Text(width - std::min(width, digits.size()), u'0') + digits;
}

// To the second, as Excel shows a moment: 13:36:28.800 shows as 13:36:29, and a moment half a second before midnight
// as the next day.
seconds ToShownSecond(duration<double> moment)
{
    return round<seconds>(moment);
}

std::optional<seconds> ToSeconds(double dayCount)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(dayCount >= 0 && dayCount < kDaysToYear10000))
        return std::nullopt;
    return ToShownSecond(duration<double, days::period>(dayCount));
}

Text ClockText(seconds time)
{
    // The hours are not wrapped at 24, which lets DurationText show 1.5 days as 36:00:00.
    const hh_mm_ss clock(time);
    return Padded(clock.hours().count(), 2) + u':' + Padded(clock.minutes().count(), 2) + u':' +
           Padded(clock.seconds().count(), 2);
}

year_month_day CalendarDay(days day, DateSystem system)
{
    // The 1900 system counts a 29 February 1900 that never was.
    constexpr days kFalseLeapDay{60};

    if (system == DateSystem::From1904)
        return sys_days(1904y / January / 1) + day;
    if (day == kFalseLeapDay)
        return 1900y / February / 29;
    // Day 59 counts from 31 December and gives 28 February 1900; day 61 counts from the 30th and
    // gives 1 March, which makes up for the false day 60.
    return sys_days(1899y / December / (day < kFalseLeapDay ? 31 : 30)) + day;
}

// The date, with hh:mm:ss when the moment is not its midnight.
Text MomentText(year_month_day date, seconds sinceMidnight)
{
    const Text text = Padded(static_cast<int>(date.year()), 4) + u'-' + Padded(static_cast<unsigned>(date.month()), 2) +
                      u'-' + Padded(static_cast<unsigned>(date.day()), 2);
    return sinceMidnight == seconds{0} ? text : text + u' ' + ClockText(sinceMidnight);
}

// Takes up to `most` leading digits of the text, and answers how many it took.
size_t TakeDigits(TextView& text, size_t most, int& number)
{
    size_t size = 0;
    for (number = 0; size < std::min(most, text.size()) && IsDigit(text[size]); ++size)
        number = number * 10 + (text[size] - u'0');
    text.remove_prefix(size);
    return size;
}

bool TakeMark(TextView& text, char16_t mark)
{
    const bool taken = text.starts_with(mark);
    if (taken)
        text.remove_prefix(1);
    return taken;
}

// "1903-05-18T13:36:28.800", to the part of a second, and what may follow it; nothing where it is not such a moment.
std::optional<sys_time<duration<double>>> ParseIsoMoment(TextView iso)
{
    enum Field : uint8_t
    {
        Year,
        Month,
        Day,
        Hour,
        Minute,
        Second,
        Fields,
    };
    // The digits of each field, and the mark that follows it.
    constexpr std::pair<size_t, char16_t> kLayout[Fields] = {{4, u'-'}, {2, u'-'}, {2, u'T'},
                                                             {2, u':'}, {2, u':'}, {2, u'\0'}};
    // Nine digits are the most that are sure to fit an int.
    constexpr size_t kFractionDigits = 9;

    std::array<int, Fields> value{};
    for (size_t field = 0; field < Fields; ++field)
    {
        const auto [digits, mark] = kLayout[field];
        if (TakeDigits(iso, digits, value[field]) != digits || (mark != u'\0' && !TakeMark(iso, mark)))
            return std::nullopt;
    }
    const year_month_day date{std::chrono::year(value[Year]), std::chrono::month(value[Month]),
                              std::chrono::day(value[Day])};
    // An hour of 24 or a second of 60 is refused here, and IsoDateText then cuts up the text
    // instead.
    if (!date.ok() || value[Hour] > 23 || value[Minute] > 59 || value[Second] > 59)
        return std::nullopt;

    double fraction = 0;
    if (TakeMark(iso, u'.'))
    {
        int part = 0;
        const size_t digits = TakeDigits(iso, kFractionDigits, part);
        if (digits == 0)
            return std::nullopt;
        fraction = part / std::pow(10.0, static_cast<double>(digits));
    }
    // Anything left in the text, such as a Z or an offset, is not read, so the time stays as
    // written.
    return sys_days(date) + hours(value[Hour]) + minutes(value[Minute]) + duration<double>(value[Second] + fraction);
}

// Writes "d.ddde+xx" out in full.
std::string WithoutExponent(std::string_view scientific)
{
    const size_t mark = scientific.find('e');
    int exponent = 0;
    // Starts behind the sign, because from_chars takes no plus.
    std::from_chars(&scientific[mark + 2], scientific.data() + scientific.size(), exponent);
    const auto shift = static_cast<size_t>(exponent);

    std::string digits(scientific.substr(0, mark));
    std::erase(digits, '.');
    // PlainNumber sends no zero here, so at least one digit remains.
    digits.erase(digits.find_last_not_of('0') + 1);

    // 1.5e-07 has the digits 15 and a shift of 7, which gives six zeros after the point:
    // 0.00000015.
    if (scientific[mark + 1] == '-')
        return "0." + std::string(shift - 1, '0') + digits;
    // 1.2345e+02 becomes 123.45, while 1e+20 has too few digits and is filled up with zeros.
    if (digits.size() > shift + 1)
        digits.insert(shift + 1, 1, '.');
    else
        digits.resize(shift + 1, '0');
    return digits;
}
} // namespace

std::optional<double> ParseNumber(TextView text)
{
    const std::string ascii = ToAscii(text);
    const char* const end = ascii.data() + ascii.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(ascii.data(), end, value);
    // The whole text must be used up, so "12 kg" gives nothing rather than 12.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

namespace
{
template <typename Char>
bool IsPlainWholeNumberIn(std::basic_string_view<Char> text)
{
    constexpr size_t kMaxDigits = 15; // so that every such number is a double of its own

    const std::basic_string_view<Char> digits = text.substr(text.starts_with('-') ? 1 : 0);
    const bool allDigits = std::ranges::all_of(digits, [](Char c) { return c >= '0' && c <= '9'; });
    // Testing the size of the text, not of the digits, lets "0" through but not "-0", which
    // PlainNumber would never write; "007" fails as well.
    return allDigits && !digits.empty() && digits.size() <= kMaxDigits && (digits.front() != '0' || text.size() == 1);
}
} // namespace

bool IsPlainWholeNumber(TextView text)
{
    return IsPlainWholeNumberIn(text);
}

bool IsPlainWholeNumber(ByteView text)
{
    return IsPlainWholeNumberIn(text);
}

// The value must pass IsExactWhole, which keeps the cast to int64_t in range, and `out` needs room
// for kMaxExactWholeSize characters. No terminator is written.
char16_t* WriteExactWhole(double value, char16_t* out)
{
    std::array<char, kMaxExactWholeSize> buffer{};
    char* digits = buffer.data();
    if (value < 0)
        *digits++ = '-';
    char* const end = std::to_chars(digits, buffer.data() + buffer.size(), static_cast<int64_t>(std::abs(value))).ptr;
    return std::copy(buffer.data(), end, out);
}

Text PlainNumber(double value)
{
    constexpr int kDigitsAfterFirst = 14;

    if (!std::isfinite(value))
        return u"#NUM!";

    if (IsExactWhole(value))
    {
        std::array<char16_t, kMaxExactWholeSize> whole{};
        return {whole.data(), WriteExactWhole(value, whole.data())};
    }
    std::array<char, 32> buffer{};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    const double size = std::abs(value);
    // A whole number from 2^53 up gets the shortest digits that read back as the same double. A
    // fraction is rounded to 15 digits, so 0.1 + 0.2 is written as 3.00000000000000e-01 and ends
    // as 0.3.
    const std::to_chars_result written =
        size == std::floor(size) ? std::to_chars(first, last, size, std::chars_format::scientific)
                                 : std::to_chars(first, last, size, std::chars_format::scientific, kDigitsAfterFirst);
    return FromAscii((value < 0 ? "-" : "") + WithoutExponent({first, written.ptr}));
}

std::optional<Text> DateText(double dayCount, DateSystem system)
{
    const std::optional<seconds> moment = ToSeconds(dayCount);
    if (!moment)
        return std::nullopt;

    // The moment is already rounded, so 45351.999999 falls on day 45352 and shows as 2024-03-01
    // with no time.
    const days day = floor<days>(*moment);
    const year_month_day date = CalendarDay(day, system);
    // The limit in ToSeconds is not enough: rounding can carry the last moment of 9999 into the
    // next year, and the 1904 system reaches that year at a lower count.
    if (date.year() > 9999y)
        return std::nullopt;
    return MomentText(date, *moment - day);
}

Text IsoDateText(TextView iso)
{
    if (const std::optional<sys_time<duration<double>>> moment = ParseIsoMoment(iso))
    {
        const sys_seconds shown(ToShownSecond(moment->time_since_epoch()));
        const sys_days day = floor<days>(shown);
        const year_month_day date(day);
        if (date.year() <= 9999y)
            return MomentText(date, shown - day);
    }
    // Text that is no full moment, or that rounds past 9999, is only rearranged: a bare date comes
    // back unchanged, "T09:30:00" gives 09:30:00, and a midnight is dropped as in MomentText.
    const size_t timeMark = iso.find(u'T');
    if (timeMark == TextView::npos)
        return Text(iso);
    const TextView date = iso.substr(0, timeMark);
    // Eight characters cut off the fraction and whatever follows it; a shorter time is taken as it
    // is.
    const TextView time = iso.substr(timeMark + 1, TextView(u"hh:mm:ss").size());
    if (date.empty())
        return Text(time);
    return time == u"00:00:00" ? Text(date) : Text(date).append(u" ").append(time);
}

std::optional<Text> DurationText(double dayCount)
{
    const std::optional<seconds> time = ToSeconds(dayCount);
    return time ? std::optional(ClockText(*time)) : std::nullopt;
}
} // namespace QE
