#pragma once

#include "support/ExportDriver.h"
#include "support/Host.h"
#include "support/Input.h"
#include "support/PeerSheets.h"
#include "support/Screenshot.h"
#include "support/Sheets.h"
#include "support/StandIn.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace test::exports
{
// Texts that a careless format, query or markup would mangle.
inline const std::string kAwkwardText = "%s%n 'a' \"b\" <c>&amp; 한글";
inline const std::string kLongText(32'000, 'x');

// The sample company, and a folder for the file.
class ExportTest : public testing::Test
{
protected:
    ExportTest()
    {
        server::Reset();
        server::LoadSampleCompany();
    }

    static std::string Today()
    {
        char date[16];
        GetDateFormatA(LOCALE_INVARIANT, 0, nullptr, "yyyy-MM-dd", date, sizeof date);
        return date;
    }

    // Has the shell answer "open" for an .xls file by making another beside it, which WasOpened waits for.
    static void InstallViewer()
    {
        RegSetValueA(HKEY_CLASSES_ROOT, ".xls", REG_SZ, "TestSheet", 0);
        RegSetValueA(HKEY_CLASSES_ROOT, R"(TestSheet\shell\open\command)", REG_SZ,
                     R"(regedit.exe /E "%1.opened" HKEY_CLASSES_ROOT\.xls)", 0);
    }

    [[nodiscard]] bool WasOpened() const
    {
        return PumpUntil([this] { return !m_folder.Read(kFileName + ".opened").empty(); });
    }

    // Puts an older file in the way, and keeps others from replacing it for as long as the result lives.
    [[nodiscard]] std::shared_ptr<void> LockOlderFile() const
    {
        m_folder.Write(kFileName, kOlderContent);
        return {CreateFileA(m_path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr),
                CloseHandle};
    }

    static inline const std::string kFileName = "내보낸 R&D 100%s.xls";
    static inline const std::string kOlderContent = "an older export";

    const TempFolder m_folder;
    const std::string m_path = m_folder / kFileName;
};
} // namespace test::exports
