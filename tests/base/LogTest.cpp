#include "LogFixture.h"
#include "support/Pace.h"
#include "util/AceHash.h"
#include "util/EDateTime.h"
#include "util/Path.h"

#include <gmock/gmock.h>

namespace
{
using Log = LogFixture;

// The part of a header after the function.
std::string Origin(const char* mark)
{
    return std::string(
        CEString::Format("[  base_tests][%08lX/%08lX][%s]: ", GetCurrentProcessId(), GetCurrentThreadId(), mark));
}

TEST_F(Log, HeaderNamesTimeFunctionOriginAndLevel)
{
    const struct
    {
        ELogLevel level;
        const char* function;
        int line;
        std::string header;
    } cases[] = {
        {ELogLevel::Error, "CEThread::Join", 42, ",               CEThread::Join()(  42) " + Origin("###")},
        {ELogLevel::Warning, "CAVeryLongClassName::AndALongMethod", 1,
         ", ongClassName::AndALongMethod()(   1) " + Origin("___")},
        {ELogLevel::Info, "Unused", -1, ", " + std::string(37, ' ') + Origin("   ")},
    };
    for (const auto& c : cases)
    {
        m_folder.Write("QuarnLog.log", "");
        const CEString dayBefore = EToday();
        ELogWrite(c.level, c.function, c.line, "x=%d", 5);
        const std::string line = Logged();
        ASSERT_THAT(line.substr(0, 15), testing::MatchesRegex(R"(\d\d\d\d\d\d\d\d \d\d\d\d\d\d)"));
        EXPECT_THAT(line.substr(0, 8).insert(6, "-").insert(4, "-"), testing::AnyOf(dayBefore, EToday()));
        EXPECT_EQ(line.substr(15), c.header + "x=5\r\n");
    }
}

TEST_F(Log, PlainLinesEndWithOneLineBreakAndAreCutAtTheLimit)
{
    ELogPrint("one\n");
    theLog.WriteRaw("%s", "100%");
    ELogPrint("%s", std::string(30000, 'x').c_str());
    EXPECT_EQ(Logged(), "one\r\n100%\r\n" + std::string(20478, 'x') + "\r\n");
}

TEST_F(Log, WhileOffNothingIsWrittenOrEvaluated)
{
    theLog.Close();
    int evaluations = 0;
    ELOG_ERROR("Test", "%d", ++evaluations);
    ELogPrint("unheard");
    EXPECT_EQ(evaluations, 0);

    // Nor does it start where a file stands in for its folder, which would lose every line.
    for (const std::string& folder : {std::string("relative"), m_folder.Write("file", "")})
    {
        EXPECT_FALSE(theLog.Init(folder.c_str(), "QuarnLog", 1, 100)) << folder;
        ELogPrint("unheard");
    }
    EXPECT_FALSE(EPathExists(m_folder / "QuarnLog.log"));
}

TEST_F(Log, RotatesIntoTenBackups)
{
    ASSERT_TRUE(theLog.Init((m_folder / "new").c_str(), "Small", 1, 8));
    for (int i = 1; i <= 12; ++i)
    {
        ELogPrint("%6d", i); // exactly at the limit
        ELogPrint("over");
    }
    ELogPrint("last");
    EXPECT_EQ(m_folder.Read(R"(new\Small.log)"), "last\r\n");
    EXPECT_EQ(m_folder.Read(R"(new\Small.log.1)"), "    12\r\nover\r\n");
    EXPECT_EQ(m_folder.Read(R"(new\Small.log.10)"), "     3\r\nover\r\n");
    EXPECT_FALSE(EPathExists(m_folder / R"(new\Small.log.11)"));
}

TEST_F(Log, AViewerThatHoldsTheFileOpenCostsNoBackup)
{
    ASSERT_TRUE(theLog.Init(m_folder.Path().c_str(), "QuarnLog", 1, 1));
    ELogPrint("old");
    const UniqueFile viewer(CreateFileA((m_folder / "QuarnLog.log").c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr));
    ELogPrint("new");
    EXPECT_EQ(Logged(), "new\r\n");
    EXPECT_EQ(m_folder.Read("QuarnLog.log.1"), "old\r\n");
}

TEST_F(Log, DropsLinesWhileAnotherProcessHoldsTheLock)
{
    const UniqueKernelHandle ready(CreateEventA(nullptr, TRUE, FALSE, "LockHolderReady"));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessA(EPathJoin(EModuleFolder(nullptr), "base_lock_holder.exe").c_str(), nullptr, nullptr,
                               nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
    const UniqueKernelHandle holder(started.hProcess);
    const UniqueKernelHandle holderThread(started.hThread);
    EXPECT_EQ(WaitForSingleObject(ready.Get(), static_cast<DWORD>(test::Patience().count())), WAIT_OBJECT_0);

    ELOG_ERROR("Test", "dropped");
    ELogPrint("dropped");
    TerminateProcess(holder.Get(), 0);
    WaitForSingleObject(holder.Get(), INFINITE);
    ELogPrint("after its death");
    EXPECT_EQ(Logged(), "after its death\r\n");
}

TEST_F(Log, ObjectsDescribeThemselves)
{
    CAceHash table;
    table.Create();
    table.Add("key", new CAceStr("100%d"), true);
    table.Debug(1);
    EXPECT_EQ(Logged(), "      KEY = key\r\n     100%d\r\n");
}

TEST_F(Log, AStringWithoutMemoryReportsItAndBecomesEmpty)
{
    CAceStr text = "abc";
    EXPECT_FALSE(text.Malloc(INT32_MAX, true));
    EXPECT_EQ(text.GetString(), nullptr);
    EXPECT_EQ(Logged(), "MEM FAIL[2147483647]\r\n");
}
} // namespace
