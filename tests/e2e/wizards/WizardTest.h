#pragma once

#include "support/Host.h"
#include "support/Input.h"
#include "support/Screenshot.h"
#include "support/Settings.h"
#include "support/Sheets.h"
#include "support/StandIn.h"
#include "support/WizardDriver.h"

#include <gmock/gmock.h>

// An empty store, and a folder for the sheets.
class WizardTest : public testing::Test
{
protected:
    WizardTest() { test::server::Reset(); }

    std::string Sheet(const test::SheetRows& rows) const { return test::WriteSheet(m_folder / "sheet.xls", rows); }

    static test::server::Row Names() { return test::server::Column("SELECT name FROM addr_entry ORDER BY seqno"); }

    static void ExpectRows(const char* checks, const char* screenshot = nullptr)
    {
        EXPECT_EQ(test::wizard::Checks(), checks);
        if (screenshot)
            test::SaveScreenshot(test::wizard::Window(), screenshot);
    }

    // The same, as an action for later.
    static auto RowsAre(const char* checks, const char* screenshot = nullptr)
    {
        return [=] { ExpectRows(checks, screenshot); };
    }

    static auto TitleIs(const char* title)
    {
        return [=] { EXPECT_EQ(test::TextOf(test::wizard::Window()), title); };
    }

    test::TempFolder m_folder;
    test::Setting m_syncHost{"SyncHost", test::server::Host(test::server::Port::Https)};
};
