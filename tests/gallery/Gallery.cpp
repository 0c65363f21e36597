// gallery.exe                 a button for each page
// gallery.exe --shots [PAGE]  shows every page, or those whose name starts with PAGE, for a moment each; with
//                             ZUP_SCREENSHOTS set it saves them as build/screenshots/gallery-NAME.png

#include "gallery/Gallery.h"

#include "MessageLoop.h"
#include "Skins.h"
#include "WinApp.h"
#include "mfc/EButton.h"
#include "mfc/app/InitGDIPlus.h"
#include "support/FindWindow.h"
#include "support/Screenshot.h"

#include <algorithm>
#include <cstdio>
#include <list>
#include <map>
#include <string>

namespace gallery
{
namespace
{
constexpr int kGap = 12;
constexpr DWORD kSheetStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
bool g_takingShots = false;

std::map<std::string, Page::Show>& Pages()
{
    static std::map<std::string, Page::Show> pages;
    return pages;
}

class Index : public Sheet
{
public:
    Index() : Sheet(nullptr, "Gallery", 900, 640)
    {
        for (const auto& [name, show] : Pages())
            m_buttons.emplace_back().Create(name.c_str(), kControl, Place(200, 32), this, kPageId);
    }

    // False when the page showed no window.
    bool Photograph(const std::string& name)
    {
        constexpr UINT kSettleMs = 700;
        m_shot = "gallery-" + name;
        SetTimer(kShotTimer, kSettleMs);
        Pages().at(name)(*this);
        KillTimer(kShotTimer);
        MSG quit;
        while (PeekMessage(&quit, nullptr, 0, 0, PM_REMOVE) && quit.message != WM_QUIT)
            DispatchMessage(&quit);
        return m_shot.empty();
    }

private:
    static constexpr UINT kPageId = 100;
    static constexpr UINT_PTR kShotTimer = 1;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && wParam == kPageId)
            Pages().at(test::TextOf(reinterpret_cast<HWND>(lParam)))(*this);
        else if (message == WM_TIMER && wParam == kShotTimer)
            TakeShot();
        return Sheet::WindowProc(message, wParam, lParam);
    }

    void TakeShot()
    {
        KillTimer(kShotTimer);
        if (HWND front = test::FindTopWindow({}); front != m_hWnd)
            test::SaveScreenshot(front, std::exchange(m_shot, {}));
        EndMenu();
        PostQuitMessage(0);
    }

    std::list<CEButton> m_buttons;
    std::string m_shot;
};

int Run(bool shots, std::string_view prefix)
{
    g_takingShots = shots;
    RegisterSkins();
    ESkin::FindOrRegister("Sheet", ESkin::FindOrRegister("CEDialog"));

    Index index;
    AfxGetApp()->m_pMainWnd = &index;
    if (!shots)
    {
        index.WaitPopup();
        return 0;
    }
    int failures = 0;
    for (const auto& [name, show] : Pages())
    {
        if (name.starts_with(prefix) && !index.Photograph(name))
        {
            std::printf("The page %s showed no window.\n", name.c_str());
            ++failures;
        }
    }
    return failures;
}
} // namespace

bool IsTakingShots()
{
    return g_takingShots;
}

Page::Page(const char* name, Show show)
{
    Pages().emplace(name, std::move(show));
}

IMPLEMENT_DYNAMIC(Sheet, CEDialogWnd)

Sheet::Sheet(CWnd* parent, const char* title, int cx, int cy) : CEDialogWnd(kSheetStyle, 0, cx, cy), m_next(kGap, kGap)
{
    const CPoint at = CalcCenterPos(parent);
    Create(parent, kSheetStyle, 0, at.x, at.y, cx, cy);
    CreateDialogFont("맑은 고딕", 10);
    SetWindowText(title);
    ShowWindow(SW_SHOW);
}

CRect Sheet::Place(int cx, int cy)
{
    if (m_next.x + cx > GetClientRect().right)
        NewLine();
    const CRect place(m_next, CSize(cx, cy));
    m_next.x = place.right + kGap;
    m_lineHeight = std::max(m_lineHeight, cy);
    return place;
}

void Sheet::NewLine()
{
    m_next = {kGap, m_next.y + std::exchange(m_lineHeight, 0) + kGap};
}
} // namespace gallery

int main(int argc, char** argv)
{
    g_GdiPlus.Start();
    AfxOleInit();
    const int result = gallery::Run(argc > 1 && argv[1] == std::string_view("--shots"), argc > 2 ? argv[2] : "");
    AfxOleTerm();
    return result;
}
