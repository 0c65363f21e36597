#include "util/EDateTime.h"

#include "util/EStringReader.h"

#include <ctime>

namespace
{
constexpr int kSecondsPerDay = 86400;
constexpr int kDaysPerWeek = 7;
constexpr int kFirstYearOfTm = 1900;

// The field that a letter after "%" stands for.
CEString FieldText(const EDateTime& date, char letter)
{
    if (letter == 'Y')
        return {date.year, 10, 4};
    return {letter == 'm' ? date.month + 1 : date.day, 10, 2};
}
} // namespace

void ELocalDate(EDateTime& out, int64_t time)
{
    if (time == 0)
        time = _time64(nullptr);
    std::tm local{};
    if (time < 0 || _localtime64_s(&local, &time) != 0)
    {
        out = {.time = -1};
        return;
    }

    const int64_t localDays = (time - _timezone) / kSecondsPerDay;
    out = {
        .time = time,
        .year = static_cast<int16_t>(local.tm_year + kFirstYearOfTm),
        .month = static_cast<int16_t>(local.tm_mon),
        .day = static_cast<int16_t>(local.tm_mday),
        .hour = static_cast<int16_t>(local.tm_hour),
        .minute = static_cast<int16_t>(local.tm_min),
        .second = static_cast<int16_t>(local.tm_sec),
        .weekday = static_cast<int16_t>(local.tm_wday),
        .week = static_cast<int16_t>((localDays + kDaysPerWeek - local.tm_wday) / kDaysPerWeek),
    };
}

CEString EFormatDate(const EDateTime& date)
{
    CEString text;
    if (date.time < 0)
        return text;
    for (CEStringReader format("%Y-%m-%d"); !format.AtEnd();)
    {
        const char c = format.Read();
        if (c == '%')
            text += FieldText(date, format.Read());
        else
            text += c;
    }
    return text;
}

CEString EToday()
{
    EDateTime now;
    ELocalDate(now);
    return EFormatDate(now);
}
