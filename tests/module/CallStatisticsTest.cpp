#include "Export/CallStatistics.h"

#include <gmock/gmock.h>

namespace
{
using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// A Sunday, then a Wednesday twice and the Friday after a leap day.
constexpr QES::CallCount kCalls[] = {
    {2023, 12, 31, 23, 1, 0, 0},
    {2024, 2, 28, 0, 2, 20, 200},
    {2024, 2, 28, 23, 4, 40, 400},
    {2024, 3, 1, 9, 8, 80, 800},
};

Row Idle(const char* period)
{
    return {period, "0", "0", "0"};
}

TEST(CallStatistics, EveryHourAndWeekdayHasARow)
{
    const Rows hours = TabulateCalls(StatisticKind::Hourly, kCalls, {}).rows;
    ASSERT_EQ(hours.size(), 24U);
    EXPECT_EQ(hours[0], (Row{"00시", "2", "20", "200"}));
    EXPECT_EQ(hours[1], Idle("01시"));
    EXPECT_EQ(hours[23], (Row{"23시", "5", "40", "400"}));

    EXPECT_EQ(TabulateCalls(StatisticKind::Weekly, kCalls, {}).rows, (Rows{{"일요일", "1", "0", "0"},
                                                                           Idle("월요일"),
                                                                           Idle("화요일"),
                                                                           {"수요일", "6", "60", "600"},
                                                                           Idle("목요일"),
                                                                           {"금요일", "8", "80", "800"},
                                                                           Idle("토요일")}));
}

TEST(CallStatistics, DaysRunThroughTheRange)
{
    EXPECT_EQ(TabulateCalls(StatisticKind::Daily, std::span(kCalls).subspan(1), {"20240227", "20240302"}).rows,
              (Rows{Idle("2024-02-27"),
                    {"2024-02-28", "6", "60", "600"},
                    Idle("2024-02-29"),
                    {"2024-03-01", "8", "80", "800"},
                    Idle("2024-03-02")}));
    EXPECT_EQ(TabulateCalls(StatisticKind::Daily, {}, {}).rows, Rows{});
    EXPECT_EQ(TabulateCalls(StatisticKind::Daily, {}, {"20240302", "20240227"}).rows, Rows{});
}

TEST(CallStatistics, AnOpenRangeEndsAtTheCalls)
{
    const Rows months{
        {"2023-12", "1", "0", "0"}, Idle("2024-01"), {"2024-02", "6", "60", "600"}, {"2024-03", "8", "80", "800"}};
    for (const DayRange& range : {DayRange{}, DayRange{"19000101", "99991231"}, DayRange{"soon", "20241340"}})
        EXPECT_EQ(TabulateCalls(StatisticKind::Monthly, kCalls, range).rows, months) << range.from;
}
} // namespace
