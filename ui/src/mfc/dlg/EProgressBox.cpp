#include "mfc/dlg/EProgressBox.h"

#include "mfc/EUiHelper.h"

#include <algorithm>

EGPTextLine g_EProgressTitle;
int g_EProgressWidth = 220;
int g_EProgressHeight = 80;
DWORD g_EProgressStyle = WS_DLGFRAME | WS_SYSMENU;

namespace
{
constexpr int kProgressPadding = 6;
constexpr int kRowHeight = 25;
constexpr int kBarHeight = 20;
constexpr int kButtonWidth = 60;
constexpr RECT kButtonGap{10, 0, 0, 0};

LONG_PTR Hourglass()
{
    return reinterpret_cast<LONG_PTR>(LoadCursor(nullptr, IDC_WAIT));
}

// Its own state: IsWindowVisible says no for every control of a box that is still hidden.
bool IsShown(const CWnd& control)
{
    return (control.GetStyle() & WS_VISIBLE) != 0;
}

CEProgress::Look BarLookOf(const CESkin& skin)
{
    CEProgress::Look look{.background = skin.GetColor(SkinColor::BackNormal),
                          .border = skin.GetColor(SkinColor::BorderNormal),
                          .fill = skin.GetColor(SkinColor::BackPressed)};
    const Skin::_ITEM* item = skin.FindItem(CEProgressBox::kBarId);
    if (!item)
        return look;

    if (item->image && item->image->resourceId != 0)
    {
        look.imageId = static_cast<UINT>(item->image->resourceId);
        look.frameCount = item->image->frames;
    }
    const auto take = [item](Skin::Slot slot, ARGB& color) {
        if (item->colors.Has(slot))
            color = item->colors[slot];
    };
    take(Skin::Slot::BackNormal, look.background);
    take(Skin::Slot::BackPressed, look.fill);
    take(Skin::Slot::BorderNormal, look.border);
    return look;
}
} // namespace

CEProgressBox::ClassWaitCursor::ClassWaitCursor(HWND window)
    : m_window(window), m_previous(static_cast<LONG_PTR>(SetClassLongPtr(window, GCLP_HCURSOR, Hourglass())))
{
}

CEProgressBox::ClassWaitCursor::~ClassWaitCursor()
{
    // An hourglass that was there already is another box's, which may have put the real cursor back by now.
    if (m_previous != Hourglass())
        SetClassLongPtr(m_window, GCLP_HCURSOR, m_previous);
}

IMPLEMENT_DYNAMIC(CEProgressBox, CEDialogWnd)

BEGIN_MESSAGE_MAP(CEProgressBox, CEDialogWnd)
    ON_MESSAGE(WM_EPROGRESS_START, &CEProgressBox::OnStart)
    ON_MESSAGE(WM_EPROGRESS_SETRANGE, &CEProgressBox::OnSetRange)
    ON_MESSAGE(WM_EPROGRESS_SETPOS, &CEProgressBox::OnSetPos)
    ON_MESSAGE(WM_EPROGRESS_OFFSET, &CEProgressBox::OnOffset)
    ON_MESSAGE(WM_EPROGRESS_SETTEXT, &CEProgressBox::OnSetText)
    ON_MESSAGE(WM_EPROGRESS_STOP, &CEProgressBox::OnStop)
    ON_MESSAGE_VOID(WM_EPROGRESS_CLOSE, &CEProgressBox::Close)
    ON_MESSAGE(WM_EPROGRESS_WAIT, &CEProgressBox::OnWait)
    ON_MESSAGE(WM_EPROGRESS_SETDATA, &CEProgressBox::OnSetData)
    ON_MESSAGE(WM_EPROGRESS_SHOWSTOP, &CEProgressBox::OnShowStop)
    ON_COMMAND(kCloseId, &CEProgressBox::Close)
    ON_COMMAND(kStopId, &CEProgressBox::OnStopButton)
    ON_MESSAGE_VOID(WM_CLOSE, &CEProgressBox::Close)
    ON_WM_DESTROY()
    ON_WM_SYSCOMMAND()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CEProgressBox::CEProgressBox(int cx, int cy) : CEDialogWnd(g_EProgressStyle | WS_POPUP, 0, cx, cy) {}

HWND CEProgressBox::CreateSelfOwned(CWnd* parent)
{
    auto box = std::make_unique<CEProgressBox>(g_EProgressWidth, g_EProgressHeight);
    box->SetTitle(g_EProgressTitle);
    if (!box->Create(parent, g_EProgressStyle | WS_POPUP, 0, 0, 0, g_EProgressWidth, g_EProgressHeight))
        return nullptr;

    // Only now: a creation that fails ends in PostNcDestroy too.
    box->m_selfOwned = true;
    return box.release()->m_hWnd;
}

BOOL CEProgressBox::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && (message->wParam == VK_ESCAPE || message->wParam == VK_RETURN))
        return TRUE;
    return CEDialogWnd::PreTranslateMessage(message);
}

void CEProgressBox::OnCreateControls()
{
    m_label.Create("", WS_CHILD | WS_VISIBLE, CRect(), this, kLabelId);
    m_bar.Create("", WS_CHILD, CRect(), this, kBarId);
    m_close.Create("닫기", WS_CHILD, CRect(), this, kCloseId);
    m_stop.Create("중지", WS_CHILD, CRect(), this, kStopId);
}

bool CEProgressBox::OnInitWindow()
{
    // The label and the buttons asked for their skins as they were created.
    m_bar.SetLook(BarLookOf(*GetSkin()));
    m_label.SetLineAlign(Gdiplus::StringAlignmentCenter);

    const CPoint at = CalcCenterPos(FromHandle(GetOwnerWindow()));
    SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (GetOwnerWindow())
        m_parentCursor.emplace(GetOwnerWindow());
    return true;
}

void CEProgressBox::LayoutControls()
{
    constexpr UINT kWholeRow = Place::Bottom | Place::Left | Place::Redraw | Place::EndRow;
    constexpr int kFill = CEUiHelper::kFill;

    CEUiHelper layout(GetClientRect(), GetContentPadding(kProgressPadding));
    if (CEButton& button = IsShown(m_stop) ? m_stop : m_close; IsShown(button))
        layout.Add(&button, kButtonWidth, kRowHeight, kButtonGap, kRowHeight,
                   Place::Bottom | Place::Right | Place::Redraw);
    layout.Add(&m_bar, kFill, kBarHeight, CEUiHelper::kNoGap, kRowHeight, kWholeRow);
    layout.Add(&m_label, kFill, kFill, CEUiHelper::kNoGap, CEUiHelper::kAutoLine, kWholeRow);

    // The two buttons share one place, and Stop has it while it shows.
    if (IsShown(m_stop))
        m_close.ShowWindow(SW_HIDE);
}

void CEProgressBox::PostNcDestroy()
{
    if (m_selfOwned)
        delete this;
}

void CEProgressBox::Close()
{
    ReleaseParent();
    if (GetOwnerWindow() && ::GetActiveWindow() != m_hWnd)
        ::SetActiveWindow(GetOwnerWindow());
    ShowWindow(SW_HIDE);
    DestroyWindow();
}

void CEProgressBox::ReleaseParent()
{
    EnableOwner();
    m_waitCursor.reset();
    m_parentCursor.reset();
}

LRESULT CEProgressBox::OnStart(WPARAM, LPARAM)
{
    if (GetOwnerWindow() && !m_waitCursor)
    {
        DisableOwner();
        m_waitCursor.emplace();
    }
    return 0;
}

LRESULT CEProgressBox::OnSetRange(WPARAM range, LPARAM)
{
    const int steps = static_cast<int>(range);
    if (steps == kProgressMarquee)
        m_bar.StartMarquee();
    else if (steps > 0)
        m_bar.SetRange(steps);
    m_bar.ShowWindow(steps > 0 || steps == kProgressMarquee ? SW_SHOW : SW_HIDE);
    return 0;
}

LRESULT CEProgressBox::OnSetPos(WPARAM position, LPARAM)
{
    if (static_cast<int>(position) >= 0)
        m_bar.SetPos(std::min(static_cast<int>(position), m_bar.GetRange()));
    return 0;
}

LRESULT CEProgressBox::OnOffset(WPARAM delta, LPARAM)
{
    // Never below 0, where a step back could pass for kProgressStopPressed.
    const std::int64_t position = std::int64_t{m_bar.GetPos()} + static_cast<int>(delta);
    m_bar.SetPos(static_cast<int>(std::clamp<std::int64_t>(position, 0, m_bar.GetRange())));
    return m_stopPressed ? kProgressStopPressed : m_bar.GetPos();
}

LRESULT CEProgressBox::OnSetText(WPARAM, LPARAM text)
{
    m_label.SetText(text ? reinterpret_cast<const char*>(text) : "");
    return 0;
}

LRESULT CEProgressBox::OnStop(WPARAM, LPARAM)
{
    m_workOver = true;
    m_bar.ShowWindow(SW_HIDE);
    m_stop.ShowWindow(SW_HIDE);
    m_close.ShowWindow(SW_SHOW);
    LayoutControls();
    return 0;
}

LRESULT CEProgressBox::OnWait(WPARAM, LPARAM)
{
    WaitPopup();
    return 0;
}

LRESULT CEProgressBox::OnSetData(WPARAM code, LPARAM value)
{
    SetData(code, value);
    return 0;
}

LRESULT CEProgressBox::OnShowStop(WPARAM show, LPARAM)
{
    m_stop.ShowWindow(show ? SW_SHOW : SW_HIDE);
    LayoutControls();
    return 0;
}

void CEProgressBox::OnStopButton()
{
    m_stopPressed = true;
}

void CEProgressBox::OnDestroy()
{
    ReleaseParent();
    CEDialogWnd::OnDestroy();
}

void CEProgressBox::OnSysCommand(UINT command, LPARAM position)
{
    if (GET_SC_WPARAM(command) != SC_CLOSE || m_workOver)
        CEDialogWnd::OnSysCommand(command, position);
}

void CEProgressBox::OnTimer(UINT_PTR id)
{
    if (id == kCloseTimer)
        Close();
    else
        CEDialogWnd::OnTimer(id);
}
