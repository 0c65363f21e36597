// A host that knows nothing of the framework loads the probe DLL.

#include "framework/probe/OleState.h"
#include "support/Input.h"
#include "support/Leaks.h"
#include "support/Pace.h"
#include "support/Screenshot.h"
#include "support/Wait.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace test;

namespace
{
constexpr char kProbe[] = "framework_probe.dll";

// Reads what the probe last wrote about itself. The environment belongs to the process, so the
// answer is there even after the DLL has gone.
std::string ProbeState()
{
    char state[16] = "";
    GetEnvironmentVariable("PROBE_STATE", state, sizeof(state));
    return state;
}

class Loader : public testing::Test
{
protected:
    Loader() { SetForegroundWindow(host); }
    ~Loader() override
    {
        // The DLL goes first, while the host window that it may have subclassed still exists.
        Unload();
        DestroyWindow(host);
    }

    void Load() { probe = LoadLibrary(kProbe); }

    void Unload()
    {
        // The handle is cleared as it is released, so the destructor can call this again after a
        // test has already unloaded.
        if (probe)
            FreeLibrary(std::exchange(probe, nullptr));
        // Fails if something still holds a reference to the DLL, since FreeLibrary would then
        // leave it loaded.
        EXPECT_EQ(GetModuleHandle(kProbe), nullptr);
    }

    // The function type is built from the arguments given, so they must have the very types that
    // the export declares. The DLL must be loaded.
    template <class... Arguments>
    std::int64_t Call(const char* name, Arguments... arguments)
    {
        auto* const address = reinterpret_cast<void*>(GetProcAddress(probe, name));
        return reinterpret_cast<std::int64_t (*)(Arguments...)>(address)(arguments...);
    }

    std::int64_t ShowDialog(const std::function<void(HWND)>& user)
    {
        std::int64_t result = -1;
        // The export returns only when the dialog closes, so the user's part has to run while the
        // call is still waiting.
        RunModal([&] { result = Call("ShowDialog"); }, {WhenShown({.text = "시험 창"}, user)});
        return result;
    }

    HWND host =
        CreateWindow("Static", "", WS_POPUP | WS_VISIBLE, 100, 100, 500, 300, nullptr, nullptr, nullptr, nullptr);
    HMODULE probe = nullptr;
};

TEST_F(Loader, ShowsAModalDialogAndGetsItsStateBack)
{
    const std::filesystem::path directory = std::filesystem::current_path();
    // The probe changes the directory and the cursor before it shows its dialog. Values unlike the
    // probe's own make a missing restore visible.
    const HCURSOR cursor = LoadCursor(nullptr, IDC_CROSS);
    SetCursor(cursor);
    Load();

    EXPECT_EQ(ShowDialog([&](HWND dialog) {
                  EXPECT_FALSE(IsWindowEnabled(host));
                  EXPECT_TRUE(FindChild(dialog, {.text = "주소록을 엑셀 파일로 내보냅니다."}));
                  SaveScreenshot(dialog, "framework-probe");
                  PressKey(GetFocus(), VK_ESCAPE);
              }),
              IDCANCEL);
    EXPECT_TRUE(IsWindowEnabled(host));
    EXPECT_EQ(GetActiveWindow(), host);
    EXPECT_EQ(GetCursor(), cursor);
    EXPECT_EQ(std::filesystem::current_path(), directory);
}

TEST_F(Loader, SurvivesAnExceptionInAHandler)
{
    Load();
    // The Abort button's handler throws, and the export turns that into 0. The second dialog shows
    // that the DLL still works afterwards.
    EXPECT_EQ(ShowDialog([](HWND dialog) { Click(FindChild(dialog, IDABORT)); }), 0);
    EXPECT_TRUE(IsWindowEnabled(host));
    EXPECT_EQ(ShowDialog([](HWND dialog) { Click(FindChild(dialog, IDOK)); }), IDOK);
}

TEST_F(Loader, LoadsShowsAndUnloadsOverAndOverWithoutGrowth)
{
    const auto round = [&] {
        Load();
        EXPECT_EQ(ShowDialog([](HWND dialog) { Click(FindChild(dialog, IDOK)); }), IDOK);
        Unload();
    };
    EXPECT_TRUE(LeaksNothing(Rounds(100), round));
}

TEST_F(Loader, UnloadingLeavesNoWindowClassOrSubclass)
{
    const LONG_PTR procedure = GetWindowLongPtr(host, GWLP_WNDPROC);
    Load();
    // Unload clears probe, but the class has to be looked up under the same instance before and
    // after.
    const HMODULE instance = probe;
    ASSERT_EQ(Call("LeaveWindowsBehind", host), 1);
    const HWND leftBehind = FindTopWindow({.text = "Left behind"});
    // Asked while the window lives, since a destroyed window has no class name to give.
    const std::string className = ClassOf(leftBehind);
    WNDCLASS known{};
    ASSERT_TRUE(GetClassInfo(instance, className.c_str(), &known));

    Unload();
    EXPECT_EQ(ProbeState(), "ended");
    EXPECT_FALSE(IsWindow(leftBehind));
    EXPECT_FALSE(GetClassInfo(instance, className.c_str(), &known));
    EXPECT_EQ(GetWindowLongPtr(host, GWLP_WNDPROC), procedure);
}

TEST_F(Loader, OleRunsInsideExportsAndNotUnderTheLoaderLock)
{
    Load();
    // Asked before, during and after the call: loading alone must not start OLE on this thread,
    // and the export must stop it again.
    EXPECT_FALSE(IsOleRunning());
    EXPECT_EQ(Call("HasOle"), 1);
    EXPECT_FALSE(IsOleRunning());
}

TEST_F(Loader, ARefusedStartFailsTheLoadAndCleansUp)
{
    SetEnvironmentVariable("PROBE_REFUSES", "1");
    Load();
    // Removed at once so that later loads in this process are not refused too.
    SetEnvironmentVariable("PROBE_REFUSES", nullptr);
    EXPECT_EQ(probe, nullptr);
    // Shows that ExitInstance ran although InitInstance had said no.
    EXPECT_EQ(ProbeState(), "ended");
}

TEST_F(Loader, TheHostMayExitWithTheDllLoadedAndItsWindowsOpen)
{
    constexpr int kExitCode = 5;
    const auto exitAtOnce = [&] {
        Load();
        ExitProcess(Call("LeaveWindowsBehind", host) ? kExitCode : 0);
    };
    // The exit happens in a child process, so the test run goes on. Code 5 needs both a successful
    // call and an end without a crash.
    EXPECT_EXIT(exitAtOnce(), testing::ExitedWithCode(kExitCode), "");
}
} // namespace
