/*
 * Checks that the spreadsheet library is loaded and freed together with the module, and that
 * repeated unloading and loading leaves nothing behind.
 */
#include "support/Host.h"
#include "support/Leaks.h"
#include "support/Pace.h"

using namespace test;

TEST(Loading, TheSpreadsheetLibraryComesAndGoesWithTheModule)
{
    Host host;
    EXPECT_NE(GetModuleHandleA("QuarnExcel.dll"), nullptr);
    host.Unload();
    EXPECT_EQ(GetModuleHandleA("QuarnExcel.dll"), nullptr);
}

TEST(Loading, LoadingAndUnloadingLeavesNothingBehind)
{
    Host host;
    EXPECT_TRUE(LeaksNothing(Rounds(10), [&] {
        host.Unload();
        host.Load();
    }));
}
