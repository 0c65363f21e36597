/*
 * Checks which copy of a library ELoadLibrary picks, how typed functions are found in it, and how
 * one library's presence switches off the file log. PATH and the current directory belong to the
 * whole process, so the fixture saves them before each test and restores them afterwards.
 */
#include "util/Library.h"
#include "support/TempFolder.h"
#include "util/Path.h"
#include "util/QuarnLog.h"

#include <gtest/gtest.h>

#include <array>

// Supplies the name and type for E_FIND_FUNCTION; the tests call the function through the pointer
// found in the library.
extern "C" int Twice(int value);

namespace
{
// Each test may plant copies of the probe library in a folder, and change PATH and the current directory.
class Library : public testing::Test
{
protected:
    Library()
    {
        GetEnvironmentVariableA("PATH", m_path.data(), m_path.size());
        GetCurrentDirectoryA(m_directory.size(), m_directory.data());
    }

    ~Library() override
    {
        // This body runs before m_folder is destroyed. An open log file inside the folder, or a
        // current directory there, would keep Windows from removing it.
        theLog.Close();
        SetEnvironmentVariableA("PATH", m_path.data());
        SetCurrentDirectoryA(m_directory.data());
    }

    std::string Plant(const char* name)
    {
        const CEString probe = EPathJoin(EModuleFolder(nullptr), "base_probe.dll");
        EXPECT_TRUE(CopyFileA(probe.c_str(), (m_folder / name).c_str(), TRUE));
        return m_folder / name;
    }

    test::TempFolder m_folder;

private:
    // Windows limits a variable to 32767 characters, which leaves room for the terminator.
    std::array<char, 32768> m_path{};
    std::array<char, MAX_PATH> m_directory{};
};

TEST_F(Library, LoadsFromTheHostsFolderAndFindsTypedFunctions)
{
    Plant("base_probe.dll");
    SetEnvironmentVariableA("PATH", m_folder.Path().c_str());
    const UniqueLibrary library = ELoadLibrary("base_probe.dll");
    // Another copy lies in the folder on PATH, so this shows that the program's own folder goes
    // first.
    EXPECT_EQ(EModuleFolder(library.Get()), EModuleFolder(nullptr));

    auto* twice = E_FIND_FUNCTION(library.Get(), Twice);
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice(21), 42);
    EXPECT_EQ(EFindFunction<void()>(library.Get(), "Missing"), nullptr);
    EXPECT_EQ(E_FIND_FUNCTION(nullptr, Twice), nullptr);
}

TEST_F(Library, SearchesPathButNeverTheCurrentDirectory)
{
    const std::string planted = Plant("planted.dll");
    SetCurrentDirectoryA(m_folder.Path().c_str());
    // Three ways for PATH to mean the current directory: a dot, an empty entry and a dot with a
    // backslash.
    SetEnvironmentVariableA("PATH", R"(.;;.\)");
    EXPECT_FALSE(ELoadLibrary("planted.dll"));

    // A folder that lacks the library is passed over, and quotes around an entry are not part of
    // its path.
    SetEnvironmentVariableA("PATH", ("C:\\nowhere;\"" + m_folder.Path() + "\"").c_str());
    EXPECT_EQ(EModulePath(ELoadLibrary("planted.dll").Get()), planted);
    EXPECT_TRUE(ELoadLibrary("version.dll"));
}

TEST_F(Library, SharesACopyThatIsAlreadyLoaded)
{
    const UniqueLibrary hosts = ELoadLibrary(Plant("base_probe.dll"));
    ASSERT_TRUE(hosts);
    // The temporary drops its own reference at the end of the line, and the next check shows that
    // the first one still holds the module.
    EXPECT_EQ(ELoadLibrary("base_probe.dll").Get(), hosts.Get());
    EXPECT_EQ(GetModuleHandleA("base_probe.dll"), hosts.Get());
}

TEST_F(Library, TheLoggingLibrarySwitchesTheFileLogOff)
{
    Plant("DOZoz.dll");
    SetEnvironmentVariableA("PATH", m_folder.Path().c_str());
    ELogStart(m_folder.Path());
    ELogPrint("unheard");
    // The library on PATH replaces the file log, so the message leaves no file behind; closing the
    // log also unloads the library.
    EXPECT_FALSE(EPathExists(m_folder / "QuarnLog.log"));
    theLog.Close();
    EXPECT_EQ(GetModuleHandleA("DOZoz.dll"), nullptr);
}
} // namespace
