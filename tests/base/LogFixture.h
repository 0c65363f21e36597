#pragma once

#include "support/TempFolder.h"
#include "util/QuarnLog.h"

#include <gtest/gtest.h>

// Runs a test with the log started in a folder of its own.
class LogFixture : public testing::Test
{
protected:
    LogFixture() { ELogStart(m_folder.Path()); }
    ~LogFixture() override { theLog.Close(); }

    [[nodiscard]] std::string Logged() const { return m_folder.Read("QuarnLog.log"); }

    test::TempFolder m_folder;
};
