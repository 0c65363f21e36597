// The module comes and goes without a trace in its host.

#include "support/ExportDriver.h"
#include "support/Leaks.h"
#include "support/MemberImportDriver.h"
#include "support/Pace.h"
#include "support/Settings.h"
#include "support/StandIn.h"
#include "support/WizardDriver.h"

namespace test
{
namespace
{
// Each import reads what the export before it wrote.
void RunAllEightExports(Host& host)
{
    using namespace exports;

    // Four of the eight calls write a file and four read one. The file formats vary among them, so
    // that a round passes through the code for xls, xlsx and csv alike.
    const Setting syncHost("SyncHost", server::Host(server::Port::Https));
    const TempFolder folder;
    const auto run = [&](const std::function<int64_t()>& call, const std::vector<Step>& steps) {
        EXPECT_EQ(host.Run(call, steps), 1);
    };
    server::Reset();
    server::LoadSampleCompany();

    run(host.ZUP_ExcelExportMember, {SaveAs(folder / "members.xlsx"), DeclineToOpen()});
    run(host.ZUP_ExcelExport, {Start(), SaveAs(folder / "book.xls"), DeclineToOpen()});
    run([&] { return host.ZUP_ExcelExportData(ZUP_KIND_TODOS, ZUP_PERSONAL); },
        {Start(), SaveAs(folder / "todos.csv"), DeclineToOpen()});
    run([&] { return host.ZUP_ExcelExportStatistic(ZUP_KIND_WEEKLY, "", "", "", "", "", "", ""); },
        {SaveAs(folder / "calls.xls"), DeclineToOpen()});

    // The imports start from an empty store, and it is emptied once more before the second import
    // of book.xls, which again has to bring in 4 entries.
    server::Reset();
    EXPECT_EQ(members::ImportSheet(host, folder / "members.xlsx"), 8);
    run(host.ZUP_ExcelImport, WizardUser().ImportAll(folder / "book.xls", 4));
    server::Reset();
    run(host.ZUP_ExcelExternalImport, WizardUser().ChooseSource(IDC_SOURCE_OWN).ImportAll(folder / "book.xls", 4));
    run([&] { return host.ZUP_ExcelImportData(ZUP_KIND_TODOS, ZUP_PERSONAL); },
        WizardUser().ImportAll(folder / "todos.csv", 2));
}

// ExitProcess ends the process while the host still exists, so its destructor never runs. This
// happens in a child process, whose failed expectations the parent cannot see; the exit code
// carries them over.
[[noreturn]] void ExitAfterAllExports()
{
    Host host;
    RunAllEightExports(host);
    ExitProcess(testing::Test::HasFailure() ? 1 : 0);
}

void ExitWhileTheImportShows()
{
    Host host;
    // Exits from inside a step, with the import's window open. If the list never appeared, this
    // function would return and EXPECT_EXIT would fail.
    host.Run(host.ZUP_ExcelImportMember,
             {members::ChooseSheet(members::SampleSheet()), members::WhenListed([] { ExitProcess(0); })});
}

TEST(Lifetime, RoundsOfLoadingAllExportsAndUnloadingLeaveNothingBehind)
{
    Host host;
    EXPECT_TRUE(LeaksNothing(Rounds(20), [&] {
        // Unloading comes first because a new host has the module loaded already; so each round
        // begins and ends in the same state.
        host.Unload();
        // A handle that is not null here would mean that a library is still loaded after the
        // module has gone.
        for (const char* library : {"QuarnExcel.dll", "PirraApi.dll", "ZupAddr.dll", "ZupData.dll"})
            EXPECT_EQ(GetModuleHandleA(library), nullptr) << library;
        host.Load();
        RunAllEightExports(host);
    }));
}

TEST(Lifetime, AHostMayExitWithoutUnloading)
{
    EXPECT_EXIT(ExitAfterAllExports(), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(ExitWhileTheImportShows(), testing::ExitedWithCode(0), "");
}
} // namespace
} // namespace test
