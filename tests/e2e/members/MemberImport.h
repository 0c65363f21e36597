#pragma once

#include "support/Input.h"
#include "support/MemberImportDriver.h"
#include "support/Pixel.h"
#include "support/Sheets.h"
#include "support/StandIn.h"

#include <gmock/gmock.h>

#include <map>

namespace test::members
{
// The list's columns, and the fields that they show until the user changes that.
enum Column
{
    kStatus,
    kId,
    kName,
    kDepartment,
    kPosition,
    kMobile,
    kOffice,
    kFax,
    kHome,
    kEmail,
    kPostcode,
    kAddress,
    kPassword,
    kDuty,
};

// Text is smoothed, so the strokes of a thin letter may cover no pixel whole.
MATCHER_P(IsNear, colour, "lies within 8 of each channel of " + testing::PrintToString(colour))
{
    constexpr int kSmoothing = 8;
    const auto within = [](int a, int b) { return std::abs(a - b) <= kSmoothing; };
    return within(GetRValue(arg), GetRValue(colour)) && within(GetGValue(arg), GetGValue(colour)) &&
           within(GetBValue(arg), GetBValue(colour));
}

// A host on the sample company.
class MemberImport : public testing::Test
{
protected:
    explicit MemberImport(const Host::Options& options = {.logging = true}) : host(options) { ResetCompany(); }

    static void ResetCompany()
    {
        server::Reset();
        server::LoadSampleCompany();
    }

    // Puts a heading row above the members.
    [[nodiscard]] std::string Sheet(SheetRows members, const std::string& name = "members.csv") const
    {
        members.insert(members.begin(), {"heading"});
        return WriteSheet(folder / name, members);
    }

    int64_t Run(std::vector<Step> steps) { return host.Run(host.ZUP_ExcelImportMember, std::move(steps)); }

    // The members that the sample company did not have, oldest first. `path` is the department's.
    static server::Rows NewMembers(const std::string& columns)
    {
        return server::Query("SELECT " + columns +
                             " FROM member LEFT JOIN department_path ON department_path.seqno = department"
                             " WHERE member.seqno > 8 ORDER BY member.seqno");
    }

    // The row's tooltips by column.
    using Tips = std::map<int, std::string>;
    static Tips TipsOf(int row)
    {
        Tips tips;
        for (int column = kStatus; column <= kDuty; ++column)
        {
            if (std::string tip = CellTip(row, column); !tip.empty())
                tips[column] = std::move(tip);
        }
        return tips;
    }

    static COLORREF BackgroundOf(int row)
    {
        constexpr int kPastTheName = 35;
        const POINT name = CellCentre(row, kName);
        return PixelAt(List(), name.x + kPastTheName, name.y);
    }

    static constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
    static constexpr COLORREF kSalmon = RGB(0xF8, 0xCB, 0xAD);
    static constexpr COLORREF kGrey = RGB(0xCC, 0xCC, 0xCC);

    TempFolder folder;
    Host host;
};
} // namespace test::members
