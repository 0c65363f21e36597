/*
 * Turns call counts into a table with one row per hour, day, weekday or month. The date and hour
 * of a count become an integer period, the sums gather in a map ordered by that integer, and the
 * walk from its lowest to its highest key yields the rows. The ends of the range enter the map
 * first, with zero sums, so that the table reaches them even without calls there.
 */
#include "Export/CallStatistics.h"

#include "Data/SiblingLibraries.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <map>

namespace
{
using CalendarDay = std::chrono::sys_days;

constexpr int kHoursOfDay = 24;
constexpr int kMonthsOfYear = 12;
constexpr const char* kWeekdayNames[] = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};

struct CallSums
{
    int64_t received = 0;
    int64_t made = 0;
    int64_t missed = 0;
};

CalendarDay CalendarDayOf(int year, int month, int day)
{
    return std::chrono::year(year) / month / day;
}

// Nothing for a text that is no date, and for the likes of 99991231, which mean "no limit" and not a row for each day.
std::optional<CalendarDay> ParseRangeEnd(const std::string& text)
{
    constexpr int kEarliest = 1971'01'01;
    constexpr int kLatest = 2098'12'31;

    int digits = 0;
    // Text that does not start with a number, or one too large for an int, leaves 0, which falls
    // below kEarliest.
    std::from_chars(text.data(), text.data() + text.size(), digits);
    // 20240131 splits into 2024, 202401 % 100 = 1 and 31. A day that the month lacks, as in
    // 20240231, fails ok() below.
    const auto date = std::chrono::year(digits / 1'00'00) / (digits / 1'00 % 100) / (digits % 100);
    if (digits < kEarliest || digits > kLatest || !date.ok())
        return std::nullopt;
    return date;
}

// A number for the row that a moment belongs to, rising in the order of the rows.
int PeriodOf(StatisticKind kind, CalendarDay day, int hour)
{
    const std::chrono::year_month_day date(day);
    switch (kind)
    {
    case StatisticKind::Hourly:
        return hour;
    case StatisticKind::Weekly:
        // Sunday is 0 and Saturday 6, which is also the order of kWeekdayNames.
        return static_cast<int>(std::chrono::weekday(day).c_encoding());
    case StatisticKind::Monthly:
        // Months are numbered without a gap at the new year: December 2023 is 2023 * 12 + 11 =
        // 24287 and January 2024 is 24288. PeriodName reverses this.
        return int{date.year()} * kMonthsOfYear + static_cast<int>(unsigned{date.month()}) - 1;
    default:
        return static_cast<int>(day.time_since_epoch().count());
    }
}

CEString PeriodName(StatisticKind kind, int period)
{
    switch (kind)
    {
    case StatisticKind::Hourly:
        return CEString::Format("%02d시", period);
    case StatisticKind::Weekly:
        return kWeekdayNames[period];
    case StatisticKind::Monthly:
        return CEString::Format("%04d-%02d", period / kMonthsOfYear, period % kMonthsOfYear + 1);
    default:
        const std::chrono::year_month_day date{CalendarDay(std::chrono::days(period))};
        return CEString::Format("%04d-%02u-%02u", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
    }
}

const char* PeriodHeading(StatisticKind kind)
{
    switch (kind)
    {
    case StatisticKind::Hourly:
        return "시간";
    case StatisticKind::Weekly:
        return "요일";
    case StatisticKind::Monthly:
        return "월";
    default:
        return "날짜";
    }
}

// The periods that have a row whether they had calls or not.
std::vector<int> FixedPeriods(StatisticKind kind, const DayRange& range)
{
    if (kind == StatisticKind::Hourly)
        return {0, kHoursOfDay - 1};
    if (kind == StatisticKind::Weekly)
        return {0, std::ssize(kWeekdayNames) - 1};

    std::vector<int> periods;
    const std::optional<CalendarDay> from = ParseRangeEnd(range.from);
    const std::optional<CalendarDay> to = ParseRangeEnd(range.to);
    // A reversed range fixes no rows. The table then spans just the periods of the counts passed
    // in.
    if (from && to && *from > *to)
        return periods;
    // An open end adds nothing. Two ends in the same month give the same period twice, which the
    // map merges.
    for (const std::optional<CalendarDay>& end : {from, to})
    {
        if (end)
            periods.push_back(PeriodOf(kind, *end, 0));
    }
    return periods;
}
} // namespace

ExportTable TabulateCalls(StatisticKind kind, std::span<const QES::CallCount> calls, const DayRange& range)
{
    std::map<int, CallSums> sums;
    for (const int period : FixedPeriods(kind, range))
        sums.try_emplace(period);
    for (const QES::CallCount& count : calls)
    {
        CallSums& sum = sums[PeriodOf(kind, CalendarDayOf(count.year, count.month, count.day), count.hour)];
        sum.received += count.received;
        sum.made += count.made;
        sum.missed += count.missed;
    }

    ExportTable table{.headings = {PeriodHeading(kind), "수신", "발신", "부재중"}, .rows = {}};
    // Without counts and without a usable end there is no first or last key to read, so the table
    // has headings only.
    if (sums.empty())
        return table;
    for (int period = sums.begin()->first; period <= sums.rbegin()->first; ++period)
    {
        // Looking up a period without calls adds it with zero sums. The new key lies between the
        // first and the last, so the loop's bounds do not move.
        const CallSums& sum = sums[period];
        table.rows.push_back({PeriodName(kind, period).c_str(), std::to_string(sum.received), std::to_string(sum.made),
                              std::to_string(sum.missed)});
    }
    return table;
}

std::optional<ExportTable> ListCallStatistics(StatisticKind kind, const DayRange& range)
{
    // Declared before the list, so the scope ends after the list is destroyed.
    const CDataLibraryScope library;
    CLibraryList<QES::List<QES::CallCount>> calls;
    if (!CALL_DATA(QES_GetCallCounts, calls.Put(), range.from.c_str(), range.to.c_str()).value_or(0))
        return std::nullopt;
    return TabulateCalls(kind, calls.Records(), range);
}
