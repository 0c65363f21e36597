// QuarnExcel.dll as its callers meet it: loaded at run time, its functions looked up by name.
#include "Fixtures.h"
#include "QuarnExcel.h"
#include "parse/xlsx/ZipArchive.h"
#include "support/Input.h"
#include "support/Leaks.h"
#include "support/Pace.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/Wait.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#define CALL(function, ...) Find<decltype(&function)>(#function)(__VA_ARGS__)

namespace QE
{
namespace
{
namespace fs = std::filesystem;
using namespace test;

const WindowQuery kDialog{.className = kDialogClass};

DWORD NextTlsSlot()
{
    const DWORD slot = TlsAlloc();
    TlsFree(slot);
    return slot;
}

class Library : public testing::Test
{
protected:
    ~Library() override { FreeLibrary(m_library); }

    void Reload()
    {
        FreeLibrary(m_library);
        ASSERT_EQ(GetModuleHandleA(kLibraryName), nullptr);
        m_library = LoadLibraryA(kLibraryName);
    }

    template <class Function>
    Function Find(const char* name) const
    {
        return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(m_library, name)));
    }

    int Set(int row, int column, const char* text, int background = kUnchanged) const
    {
        return CALL(QESetCell, row, column, kTextFormat, text, kUnchanged, background);
    }

    void Begin(std::string_view name) const { ASSERT_EQ(CALL(QEOpenWrite, (m_folder / name).c_str()), kOk); }
    int Open(std::string_view name) const { return CALL(QEOpenReadFile, (m_folder / name).c_str()); }
    ptrdiff_t FileCount() const { return std::distance(fs::directory_iterator(m_folder.Path()), {}); }

    // A row large enough for its sheet to be unpacked ahead of the reader.
    static std::string LargeRow()
    {
        std::string cells = "<row>";
        while (cells.size() < ZipStream::kReadAheadFrom)
            cells += R"(<c t="str"><v>a text</v></c>)";
        return cells + "</row>";
    }

    // Large sheets with bytes that are not UTF-8 in a different piece of each, or in the last a character cut by the
    // end of the sheet. Gives their names.
    std::vector<std::string> WriteDamagedLargeSheets() const
    {
        constexpr int kFiles = 10;

        const std::string cells = LargeRow();
        std::vector<std::string> names;
        for (int file = 0; file < kFiles; ++file)
        {
            std::string damaged = cells;
            if (file + 1 < kFiles)
                damaged.insert(damaged.size() * file / kFiles + 1, "\xFF");
            PackageFiles files = PackageOf(damaged);
            if (file + 1 == kFiles)
                files["data/sheet2.xml"] += "\xE2\x82";
            names.push_back("damaged" + std::to_string(file) + ".xlsx");
            m_folder.Write(names.back(), Zipped(files));
        }
        return names;
    }

    TempFolder m_folder;
    HMODULE m_library = LoadLibraryA(kLibraryName);
};

TEST_F(Library, TheExtensionPicksTheFormatAndTheCellsComeBack)
{
    const std::pair<const char*, const char*> files[] = {
        {"주소록.xls", "\xD0\xCF"}, {"a.XLSX", "PK"}, {"a.csv", "\xEF\xBB\xBF"}, {"no extension", "\xD0\xCF"}};
    for (const auto& [name, signature] : files)
    {
        SCOPED_TRACE(name);
        Begin(name);
        EXPECT_EQ(CALL(QEOpenSheet, 1), kOk);
        Set(2, 28, "홍길동");
        Set(1, 1, "<html>\t_x0041\x01</html>");
        CALL(QESetStyle, 1, 1, 5, 30, kStyleThinBorders);
        ASSERT_EQ(CALL(QESave), kOk);
        EXPECT_TRUE(m_folder.Read(name).starts_with(signature));

        ASSERT_EQ(Open(name), kOk);
        EXPECT_EQ(CALL(QEReadSheet, 2), kReadError);
        EXPECT_EQ(CALL(QEReadRow), -1);
        ASSERT_EQ(CALL(QEReadSheet, 1), kOk);
        EXPECT_EQ(std::pair(CALL(QEReadRow), CALL(QEReadCol)), std::pair(2, 28));
        EXPECT_STREQ(CALL(QEGetCell, 0, 0), L"<html>\t_x0041\x01</html>");
        EXPECT_STREQ(CALL(QEGetCell, 1, 27), L"홍길동");
        for (const auto& [row, column] : {std::pair(0, 1), {2, 0}, {0, 28}, {-1, 0}})
            EXPECT_EQ(CALL(QEGetCell, row, column), nullptr);
    }
}

TEST_F(Library, AFailedOpenLeavesNothingOfTheWorkbookBefore)
{
    m_folder.Write("a.csv", "a");
    ASSERT_EQ(Open("a.csv"), kOk);
    EXPECT_EQ(Set(1, 1, "b"), kBadCall);
    EXPECT_EQ(Open("missing.csv"), kReadError);
    EXPECT_EQ(CALL(QEReadSheet, 1), kBadCall);
    EXPECT_EQ(CALL(QEGetCell, 0, 0), nullptr);
}

TEST_F(Library, WhatDoesNotFitIsAnErrorAndLeavesTheOldFile)
{
    const std::function<void()> excesses[] = {
        [&] { Set(65537, 1, "a"); },
        [&] { Set(1, 257, "a"); },
        [&] { Set(0, 1, "a"); },
        [&] { Set(INT_MAX, INT_MAX, "a"); },
        [&] { Set(1, 1, std::string(32768, 'a').c_str()); },
        [&] {
            for (int colour = 1; colour <= 57; ++colour)
                Set(colour, 1, "a", colour);
        },
    };
    m_folder.Write("a.xls", "old");
    for (const auto& excess : excesses)
    {
        Begin("a.xls");
        excess();
        EXPECT_EQ(CALL(QESave), kWriteError) << &excess - excesses;
        EXPECT_EQ(m_folder.Read("a.xls"), "old");
    }

    Begin("a.xls");
    Set(65536, 1, "a");
    ASSERT_EQ(CALL(QESave), kOk);
    ASSERT_EQ(Open("a.xls"), kOk);
    EXPECT_EQ(CALL(QEReadRow), 65536);
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(Library, AFileInUseCanBeReadButNotWritten)
{
    const std::string path = m_folder.Write("a.csv", "old");
    Begin("a.csv");
    const std::fstream otherProgram(path, std::ios::in | std::ios::out);
    EXPECT_EQ(CALL(QESave), kWriteError);
    EXPECT_EQ(CALL(QEExecute), kBadCall);
    EXPECT_EQ(CALL(QEOpenWrite, path.c_str()), kWriteError);
    EXPECT_EQ(CALL(QEOpenWrite, (m_folder / "no folder\\a.xls").c_str()), kWriteError);
    EXPECT_EQ(FileCount(), 1);

    ASSERT_EQ(Open("a.csv"), kOk);
    EXPECT_STREQ(CALL(QEGetCell, 0, 0), L"old");
}

TEST_F(Library, TheOpenDialogPicksTheFileAndLeavesTheCurrentDirectory)
{
    const fs::path directory = fs::current_path();
    const std::string path = m_folder.Write("a.csv", "a");
    RunModal([&] { EXPECT_EQ(CALL(QEOpenRead), kOk); }, {WhenShown(kDialog, [&](HWND dialog) {
                 SaveScreenshot(dialog, "spreadsheet-open");
                 ChooseFile(dialog, path);
             })});
    EXPECT_STREQ(CALL(QEGetCell, 0, 0), L"a");
    EXPECT_EQ(fs::current_path(), directory);
}

TEST_F(Library, AnUnreadableFileIsNamedToTheUser)
{
    const std::string path = m_folder.Write("웹 %s.xls", "<html></html>");
    RunModal([&] { EXPECT_EQ(CALL(QEOpenRead), kReadError); },
             {WhenShown(kDialog, [&](HWND dialog) { ChooseFile(dialog, path); }),
              WhenShown({.shows = "웹 %s.xls 파일읽기 오류"}, [](HWND box) { Click(FindChild(box, IDOK)); })});
}

TEST_F(Library, ABareNamePresetsTheSaveDialog)
{
    const fs::path directory = fs::current_path();
    const WindowQuery preset{.shows = "A_B 사내 주소록.xls"};
    RunModal([&] { EXPECT_EQ(CALL(QEOpenWrite, "A/B 사내 주소록.xls"), kCancelled); },
             {WhenShown(preset, [](HWND dialog) {
                 SaveScreenshot(dialog, "spreadsheet-save");
                 Click(FindChild(dialog, IDCANCEL));
             })});
    EXPECT_EQ(CALL(QESave), kWriteError);

    RunModal([&] { EXPECT_EQ(CALL(QEOpenWrite, "a.xls"), kOk); },
             {WhenShown(kDialog, [&](HWND dialog) { ChooseFile(dialog, m_folder / "chosen"); })});
    EXPECT_EQ(CALL(QESave), kOk);
    EXPECT_EQ(Open("chosen.xls"), kOk);
    EXPECT_EQ(fs::current_path(), directory);
}

TEST_F(Library, TheSavedFileOpensForTheUserAfterClosing)
{
    // Here the user's program for such a file is one that copies it.
    const std::string command = "cmd.exe /c copy \"%1\" \"" + m_folder / "opened" + '"';
    RegSetValueA(HKEY_CLASSES_ROOT, ".qetest", REG_SZ, "qetest", 0);
    RegSetValueA(HKEY_CLASSES_ROOT, "qetest\\shell\\open\\command", REG_SZ, command.c_str(), 0);

    Begin("a b.qetest");
    ASSERT_EQ(CALL(QESave), kOk);
    CALL(QEClose);
    EXPECT_EQ(CALL(QEExecute), kOk);
    EXPECT_TRUE(PumpUntil([&] { return fs::exists(m_folder / "opened"); }));

    RegDeleteTreeA(HKEY_CLASSES_ROOT, ".qetest");
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "qetest");
}

TEST_F(Library, UnloadingLeavesNothingBehind)
{
    m_folder.Write("damaged.xls", "\xD0\xCF\x11\xE0");
    const auto round = [&] {
        Reload();
        EXPECT_EQ(Open("damaged.xls"), kReadError);
        for (const char* name : {"a.xls", "a.xlsx", "a.csv"})
        {
            Begin(name);
            Set(1, 1, "a workbook that is left open");
            EXPECT_EQ(CALL(QESave), kOk);
            EXPECT_EQ(Open(name), kOk);
        }
    };
    round();
    const DWORD slot = NextTlsSlot();
    EXPECT_TRUE(LeaksNothing(Rounds(10), round));
    EXPECT_EQ(NextTlsSlot(), slot);
}

// The unpacking thread, and the thread that joins it, must take nothing that outlives the library: a host loads it
// again for each import, and a slot kept at each unload makes the thousandth load abort the host.
TEST_F(Library, UnloadingAfterLargeReadsLeavesNothingBehind)
{
    m_folder.Write("large.xlsx", Zipped(PackageOf(LargeRow())));
    const auto round = [&] {
        Reload();
        EXPECT_EQ(Open("large.xlsx"), kOk);
        int result = kReadError;
        std::thread([&] { result = Open("large.xlsx"); }).join();
        EXPECT_EQ(result, kOk);
        EXPECT_STREQ(CALL(QEGetCell, 0, 0), L"a text");
    };
    round();
    const DWORD slot = NextTlsSlot();
    EXPECT_TRUE(LeaksNothing(Rounds(10), round));
    EXPECT_EQ(NextTlsSlot(), slot);
}

// A large sheet is unpacked on a thread of its own, which ends after throwing when the sheet is damaged: what that
// thread held must go with it, not wait for the library to be unloaded. A batch reads a thousand files.
TEST_F(Library, ThreadsThatFoundDamageLeaveNothingBehind)
{
    constexpr int kReadsOfEach = 10;

    const std::vector<std::string> names = WriteDamagedLargeSheets();
    const auto round = [&] {
        for (const std::string& name : names)
            for (int read = 0; read < kReadsOfEach; ++read)
                EXPECT_EQ(Open(name), kReadError);
    };
    EXPECT_TRUE(LeaksNothing(Rounds(10), round));
}

// A host calls from one thread at a time, though not always from the same one. Each read here comes from a new host
// thread, starts the unpacking thread and fails, so that the first uses of per-thread state on the two threads meet:
// one walks the runtime's lists while the other adds to them, or takes a value that the last thread gave back.
TEST_F(Library, ReadsFromHostThreadsInTurnLeaveNothingBehind)
{
    const std::vector<std::string> names = WriteDamagedLargeSheets();
    const auto round = [&] {
        for (const std::string& name : names)
        {
            int result = kOk;
            std::thread([&] { result = Open(name); }).join();
            EXPECT_EQ(result, kReadError);
        }
    };
    EXPECT_TRUE(LeaksNothing(Rounds(30), round));
}
} // namespace
} // namespace QE
