#include "Host.h"
#include "mfc/app/InitGDIPlus.h"
#include "mfc/app/RegistryEx.h"

namespace
{
constexpr char kFileDialogKey[] = "Software\\QUARN\\FileDialog";

std::vector<LONG> g_idleCounts;
int g_filterCalls = 0;

// 0 when no module holds the count.
LONG GdiPlusUsers()
{
    const CEString name = CEString::Format("GDIPlusInitID_APP=[%lx]", GetCurrentProcessId());
    const UniqueKernelHandle mapping(OpenFileMapping(FILE_MAP_READ, FALSE, name.c_str()));
    const UniqueView view(MapViewOfFile(mapping.Get(), FILE_MAP_READ, 0, 0, 0));
    return view ? *static_cast<LONG*>(view.Get()) : 0;
}

DWORD StoredStyle()
{
    DWORD style = 0;
    DWORD size = sizeof(style);
    RegGetValue(HKEY_CURRENT_USER, kFileDialogKey, "Style", RRF_RT_DWORD, nullptr, &style, &size);
    return style;
}

void Restart()
{
    test::g_uiApp->ExitInstance();
    ASSERT_TRUE(test::g_uiApp->InitInstance());
}

class ExtendedApp : public CQuarnApp
{
public:
    // The system library has neither export; this program has both.
    ExtendedApp() { m_modules = {GetModuleHandle("kernel32"), GetModuleHandle(nullptr), GetModuleHandle(nullptr)}; }
};
} // namespace

extern "C" __declspec(dllexport) void WINAPI DLLOnIdle(LONG count)
{
    g_idleCounts.push_back(count);
}

extern "C" __declspec(dllexport) BOOL WINAPI DLLFilterMsg(MSG* /*message*/)
{
    return ++g_filterCalls == 1;
}

TEST(QuarnApp, ModulesShareOneCountOfGdiPlusUsers)
{
    EXPECT_EQ(GdiPlusUsers(), 1);
    InitGDIPlus second;
    second.Start();
    second.Start();
    EXPECT_EQ(GdiPlusUsers(), 2);
    second.Stop();
    second.Stop();
    EXPECT_EQ(GdiPlusUsers(), 1);
    EXPECT_EQ(Gdiplus::Bitmap(1, 1).GetLastStatus(), Gdiplus::Ok);
}

TEST(QuarnApp, ExitGivesBackGdiPlusAndTheMessageHook)
{
    const HOOKPROC pass = [](int, WPARAM, LPARAM) WINAPI -> LRESULT { return 0; };
    const HHOOK hook = SetWindowsHookEx(WH_MSGFILTER, pass, nullptr, GetCurrentThreadId());
    g_EMessageHook.Reset(hook);

    test::g_uiApp->ExitInstance();
    EXPECT_EQ(GdiPlusUsers(), 0);
    EXPECT_FALSE(UnhookWindowsHookEx(hook));

    ASSERT_TRUE(test::g_uiApp->InitInstance());
    EXPECT_EQ(GdiPlusUsers(), 1);
}

TEST(QuarnApp, StartResetsTheFileDialogOnlyWhenItWasLeftOpen)
{
    ASSERT_TRUE(CRegistryEx::WriteFileDialogValue("Style", 7));
    Restart();
    EXPECT_EQ(StoredStyle(), 7U);

    RegSetKeyValue(HKEY_CURRENT_USER, kFileDialogKey, "OpenState", REG_SZ, "3", 2);
    Restart();
    EXPECT_EQ(StoredStyle(), 7U) << "a text is no state";

    CRegistryEx::WriteFileDialogValue("OpenState", 3);
    Restart();
    EXPECT_EQ(CRegistryEx::ReadFileDialogState(), 0U);
    EXPECT_EQ(StoredStyle(), 0xFFFFFFFF);
    RegDeleteKey(HKEY_CURRENT_USER, kFileDialogKey);
}

TEST(QuarnApp, EveryExtensionModuleIsCalledAndOneMayTakeTheMessage)
{
    g_idleCounts.clear();
    g_filterCalls = 0;
    ExtendedApp app;
    EXPECT_FALSE(app.OnIdle(5));
    EXPECT_THAT(g_idleCounts, testing::ElementsAre(5, 5));

    MSG message{};
    EXPECT_TRUE(app.PreTranslateMessage(&message));
    EXPECT_EQ(g_filterCalls, 2);
    EXPECT_FALSE(app.PreTranslateMessage(&message));
}

TEST(QuarnApp, DefaultSkinsBuildOnTheApplicationSkinAndReplaceEarlierOnes)
{
    const test::OwnSkins skins;
    ESkin::Register("cetostbox").skin.SetTransparency(50);
    test::g_uiApp->InitSkin();
    test::g_uiApp->InitSkin();

    EXPECT_EQ(g_ESkinList.size(), 7U);
    const CESkin& toast = ESkin::FindOrRegister("CETostBox");
    EXPECT_EQ(toast.GetTransparency(), 0);
    EXPECT_EQ(toast.GetColor(SkinColor::Window), 0xFFFC3248);
    EXPECT_EQ(toast.GetColor(SkinColor::Frame), 0xFFC9C9C9);
    EXPECT_EQ(ESkin::FindOrRegister("CEDialog").GetColor(SkinColor::Window), kOpaqueWhite);
}
