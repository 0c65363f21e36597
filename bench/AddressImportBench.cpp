// Steps 2 and 3 of the address-book import in the built module, against the same library calls in a plain loop.

#include "Figure.h"
#include "ZupAddr.h"
#include "support/Host.h"
#include "support/Sheets.h"
#include "support/StandIn.h"
#include "support/WizardDriver.h"
#include "util/Library.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int kRows = 10'000;
constexpr int kGroups = 20;
constexpr int kRounds = 5; // the machine may be busy with other work: the best of each comes nearer the truth
constexpr char kBook = MAV::kPersonalBook;

using CallCounts = std::map<std::string, int>;
CallCounts s_plainCalls; // what the last plain loop called

enum Column
{
    Name,
    Group,
    Mobile,
    Company,
    Email
};

test::SheetRows MakeFriends(int count)
{
    test::SheetRows rows{{"이름", "그룹", "이동전화", "회사명", "이메일"}};
    for (int row = 0; row < count; ++row)
    {
        const std::string number = std::to_string(row);
        rows.push_back({"친구" + number, "모임" + std::to_string(row % kGroups), "0105555" + number, "다온유통",
                        "friend" + number + "@example.com"});
    }
    return rows;
}

void ExpectInBook(int count)
{
    if (test::server::Column("SELECT count(*) FROM addr_entry WHERE mobile > 0").at(0) != std::to_string(count))
        throw std::runtime_error("not every row was registered");
}

CallCounts CountLibraryCalls()
{
    CallCounts counts;
    for (const std::string& call : test::server::LibraryCalls())
        ++counts[call];
    return counts;
}

// The floor is honest only if the wizard makes every call of the plain loop, and little besides.
void ExpectSameCalls(const CallCounts& plain, const CallCounts& wizard)
{
    constexpr int kMostExtraCalls = 10; // opening the book again, listing the top groups, the sync
    int extra = 0;
    for (const auto& [call, count] : wizard)
    {
        const auto inPlain = plain.find(call);
        extra += count - (inPlain == plain.end() ? 0 : inPlain->second);
    }
    for (const auto& [call, count] : plain)
    {
        const auto inWizard = wizard.find(call);
        if (inWizard == wizard.end() || inWizard->second < count)
            throw std::runtime_error("the wizard skipped calls of the plain loop: " + call);
    }
    if (extra > kMostExtraCalls)
        throw std::runtime_error("the wizard made " + std::to_string(extra) + " calls more than the plain loop");
}

double TimePlainLoop(const test::SheetRows& rows)
{
    test::server::Reset();
    const UniqueLibrary library(LoadLibraryA(test::BuiltFile(MAV::kLibraryName).c_str()));
    const auto init = E_FIND_FUNCTION(library.Get(), MAV_Init);
    const auto findName = E_FIND_FUNCTION(library.Get(), MAV_FindDataName);
    const auto freeList = E_FIND_FUNCTION(library.Get(), MAV_FreeList);
    const auto newGroup = E_FIND_FUNCTION(library.Get(), MAV_NewGroup);
    const auto newData = E_FIND_FUNCTION(library.Get(), MAV_NewData);
    const auto setExtras = E_FIND_FUNCTION(library.Get(), MAV_SetDataExt);
    const auto getLink = E_FIND_FUNCTION(library.Get(), MAV_GetLink);
    const auto newLink = E_FIND_FUNCTION(library.Get(), MAV_NewLink);
    const auto newPhone = E_FIND_FUNCTION(library.Get(), MAV_NewPhone);
    const auto setNumber = E_FIND_FUNCTION(library.Get(), MAV_SetDataNumber);

    const double time = bench::Time([&] {
        init(MAV::kImportFile);
        for (size_t row = 1; row < rows.size(); ++row)
        {
            MAV::List<MAV::Entry> namesakes;
            findName(&namesakes, rows[row][Name].c_str());
            freeList(&namesakes);
        }
        int64_t groups[kGroups] = {};
        for (size_t row = 1; row < rows.size(); ++row)
        {
            const std::vector<std::string>& cells = rows[row];
            int64_t& group = groups[row % kGroups];
            if (group == 0)
                group = newGroup(kBook, cells[Group].c_str(), MAV::kTopGroup);
            const int64_t entry = newData(kBook, cells[Name].c_str(), nullptr, cells[Email].c_str(),
                                          cells[Company].c_str(), "", "", "", "", "", "");
            setExtras(entry, kBook, "", nullptr, 0, "", "", "");
            MAV::Link link{};
            getLink(&link, kBook, group, entry);
            newLink(kBook, group, entry);
            const int64_t phone = newPhone(entry, MAV::kPhoneOfEntry, MAV::kMobile, nullptr, cells[Mobile].c_str());
            setNumber(entry, kBook, MAV::kMobile, phone);
        }
    });
    ExpectInBook(static_cast<int>(rows.size()) - 1);
    s_plainCalls = CountLibraryCalls();
    return time;
}

// From the first "다음" to the closing message. The user does not wait for the wizard's timers.
double TimeWizard(const std::string& sheet, int rows)
{
    test::server::Reset();
    Clock::time_point start;
    Clock::time_point end;
    test::Host host;
    host.Run(
        host.ZUP_ExcelImport,
        test::WizardUser().Open(sheet).Do([&] { start = Clock::now(); }).Next().Next().Finish("등록 완료 개수", [&] {
            end = Clock::now();
        }));
    ExpectInBook(rows);
    if (rows == kRows)
        ExpectSameCalls(s_plainCalls, CountLibraryCalls());
    return std::chrono::duration<double, std::milli>(end - start).count();
}
} // namespace

int main()
{
    _putenv("ZUP_SLOWDOWN=20"); // a step takes longer than a test would wait
    const test::TempFolder folder;
    const test::SheetRows friends = MakeFriends(kRows);
    const std::string large = test::WriteSheet(folder / "large.xls", friends);
    const std::string small = test::WriteSheet(folder / "small.xls", MakeFriends(kRows / 10));

    bench::Times best;
    double tenth = best.ours;
    for (int round = 0; round < kRounds; ++round)
    {
        best.reference = std::min(best.reference, TimePlainLoop(friends));
        best.ours = std::min(best.ours, TimeWizard(large, kRows));
        tenth = std::min(tenth, TimeWizard(small, kRows / 10));
    }
    bench::ReportRatio("checking and registering 10,000 friends", "the same calls in a plain loop", best, 1.25);
    bench::ReportRatio("checking and registering 10,000 friends", "1,000 friends", {best.ours, tenth}, 12);
}
