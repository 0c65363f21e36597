/*
 * Gives the popup tests a fixture with an active parent window and registered skins, a step that
 * waits for a popup, and helpers that measure windows and labels. The step runs inside the modal
 * loop, so the helpers work on window handles, with sizes in screen coordinates unless a parent is
 * named.
 */
#pragma once

#include "Skins.h"
#include "mfc/EStatic.h"
#include "support/AppPump.h"
#include "support/Input.h"
#include "support/Leaks.h"
#include "support/Pace.h"
#include "support/Pixel.h"
#include "support/Screenshot.h"
#include "ui/UiApp.h"

// Stands in the global namespace, where CRect lives, because googletest finds it by
// argument-dependent lookup.
inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ')';
}

inline void PrintTo(CPoint point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

namespace test
{
// An active window for popups to stand on, and the module's skins.
class PopupTest : public testing::Test
{
protected:
    PopupTest()
    {
        RegisterSkins();
        m_parent.CreateEx(0, "Static", "주소록", WS_POPUP | WS_VISIBLE, 100, 100, 700, 500, nullptr, nullptr);
        SetForegroundWindow(m_parent);
        // Handles the messages of the activation before a test starts.
        PumpPending();
    }

    // Declared before the parent, so it is destroyed after it.
    OwnSkins m_skins;
    CWnd m_parent;
};

// Acts on the frontmost popup once it takes input.
inline Step OnPopup(std::function<void(HWND)> action, int line = __builtin_LINE())
{
    return WhenShown({.className = "QUARN::EDialogWnd"}, std::move(action), line);
}

inline void PaintAndCancel(HWND popup)
{
    RedrawWindow(popup, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    PressKey(popup, VK_ESCAPE);
}

inline CRect RectOf(HWND window)
{
    CRect rect;
    GetWindowRect(window, &rect);
    return rect;
}

inline CRect RectIn(HWND parent, HWND child)
{
    CRect rect = RectOf(child);
    CWnd::FromHandle(parent)->ScreenToClient(&rect);
    return rect;
}

inline bool IsCentredOn(HWND window, HWND other)
{
    const CSize off = RectOf(window).CenterPoint() - RectOf(other).CenterPoint();
    // Centres are whole numbers, so an odd difference in size may put them one pixel apart.
    return std::abs(off.cx) <= 1 && std::abs(off.cy) <= 1;
}

template <class Control>
Control& ControlOf(HWND popup, int id)
{
    // A control of another class throws std::bad_cast here.
    return dynamic_cast<Control&>(*CWnd::FromHandle(FindChild(popup, id)));
}

inline std::string LabelText(HWND popup, int id)
{
    return ControlOf<CEStatic>(popup, id).GetPage().GetAt(0)->GetText().c_str();
}

// Whether the label has the room to show all of its text.
inline bool ShowsWholeText(HWND popup, int id)
{
    auto& label = ControlOf<CEStatic>(popup, id);
    CSize text;
    // The height depends on where lines wrap, so the text is measured at the label's present
    // width.
    label.MeasurePage(&text, label.GetClientRect().Width());
    return text.cy <= label.GetClientRect().Height();
}

inline std::string Repeated(std::string_view text, int times)
{
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}
} // namespace test
