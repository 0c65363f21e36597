#pragma once

// A test program that includes this runs inside a started CQuarnApp: GDI+, OLE and the common controls are ready.
// No skin is registered.

#include "mfc/ESkin.h"
#include "mfc/app/QuarnApp.h"

#include <gtest/gtest.h>

namespace test
{
class UiApp : public testing::Environment, public CQuarnApp
{
    void SetUp() override { ASSERT_TRUE(InitInstance()); }
    void TearDown() override { ExitInstance(); }
};

inline auto* const g_uiApp = static_cast<UiApp*>(testing::AddGlobalTestEnvironment(new UiApp));

// Gives a test an empty skin registry, and puts back what was there afterwards.
class OwnSkins
{
public:
    OwnSkins() { m_before.swap(g_ESkinList); }
    ~OwnSkins() { m_before.swap(g_ESkinList); }

private:
    std::list<ESkin::_SKIN> m_before;
};
} // namespace test
