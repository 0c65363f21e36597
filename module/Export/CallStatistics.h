#pragma once

#include "Export/ExportTable.h"
#include "ZupData.h"

#include <span>

enum class StatisticKind
{
    Unknown,
    Hourly,
    Daily,
    Weekly,
    Monthly,
};

// The first and the last day, as YYYYMMDD. An empty one sets no limit.
struct DayRange
{
    std::string from;
    std::string to;
};

// Sums the calls by hour of the day, day, weekday or month. One without calls has its row too: the days and months run
// through the range, and where that is open, from the first call or to the last.
[[nodiscard]] ExportTable TabulateCalls(StatisticKind kind, std::span<const QES::CallCount> calls,
                                        const DayRange& range);

// The same for the calls that the data library counts in the range. No table when it is missing or fails.
[[nodiscard]] std::optional<ExportTable> ListCallStatistics(StatisticKind kind, const DayRange& range);
