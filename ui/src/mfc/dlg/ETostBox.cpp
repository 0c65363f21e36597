#include "mfc/dlg/ETostBox.h"

#include "mfc/EUiHelper.h"
#include "mfc/dlg/SkinFrame.h"

#include <algorithm>

namespace
{
constexpr CSize kMinSize(200, 30);
constexpr CSize kMaxSize(600, 200);
constexpr CSize kEmptyTextSize(50, 30);
constexpr CSize kRoomAroundNotice(30, 10);
constexpr int kToastPadding = 3;
} // namespace

IMPLEMENT_DYNAMIC(CETostBox, CEDialogWnd)

BEGIN_MESSAGE_MAP(CETostBox, CEDialogWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_MESSAGE(WM_ACTIVATE, &CETostBox::OnActivate)
    ON_MESSAGE(WM_NCLBUTTONDOWN, &CETostBox::OnClick)
    ON_MESSAGE(WM_NCLBUTTONUP, &CETostBox::OnClick)
END_MESSAGE_MAP()

void CETostBox::Show(HWND parent, HWND anchor)
{
    CRect around;
    ::GetWindowRect(anchor, &around);
    CETostBox toast(parent, around.CenterPoint());
    toast.DoModal(parent ? FromHandle(parent) : GetSafeOwner());
}

CPoint CETostBox::OffsetByAlign(UINT flags, HWND window, CPoint point)
{
    CRect rect;
    if (flags & TostAlign::ClientArea)
        ::GetClientRect(window, &rect);
    else
        ::GetWindowRect(window, &rect);

    if (!(flags & TostAlign::StartsAt))
    {
        if (flags & TostAlign::Centre)
            point.x -= rect.Width() / 2;
        else if (flags & TostAlign::EndsAt)
            point.x -= rect.Width();
    }
    if (flags & TostAlign::Above)
        point.y -= rect.Height();
    else if ((flags & TostAlign::Middle) && !(flags & TostAlign::Below))
        point.y -= rect.Height() / 2;
    return point;
}

CETostBox::CETostBox(HWND notify, CPoint anchor, DWORD style)
    : CEDialogWnd(style, WS_EX_NOACTIVATE, -1, -1), m_notify(notify), m_anchor(anchor)
{
}

BOOL CETostBox::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && (message->wParam == VK_RETURN || message->wParam == VK_SPACE))
    {
        CloseWith(message->wParam == VK_RETURN ? IDOK : IDCANCEL);
        return TRUE;
    }
    return CEDialogWnd::PreTranslateMessage(message);
}

bool CETostBox::OnInitWindow()
{
    m_label.CreateEx(WS_EX_TRANSPARENT, "Static", "", WS_CHILD | WS_CLIPCHILDREN, CRect(), this, kTextId);
    m_label.SetText(m_text.c_str());
    m_label.SetFormatFlags(EGPFont::kParagraph);
    m_label.SetTrimming(Gdiplus::StringTrimmingNone);

    // The text is measured in the room that the widest toast has for it, so that it wraps as it will be drawn.
    const int besideText = AddIcon() + kRoomAroundNotice.cx;
    CSize text = kEmptyTextSize;
    if (!m_text.IsEmpty())
        m_label.MeasurePage(&text, kMaxSize.cx - besideText);

    const CRect padding = GetContentPadding(0);
    const int height = std::max(kMinSize.cy, text.cy + kRoomAroundNotice.cy) + padding.top + padding.bottom;
    const CSize client(std::clamp(text.cx + besideText, kMinSize.cx, kMaxSize.cx), std::min<int>(height, kMaxSize.cy));
    const CRect outer = GetSkin()->CalcWindowRect(CRect(CPoint(), client));
    SetWindowSize(outer.Width(), outer.Height(), false);
    if (height > kMaxSize.cy)
        m_label.UpdateScroll();

    const CPoint at = OffsetByAlign(TostAlign::Centre | TostAlign::Middle, m_hWnd, m_anchor);
    SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
    return true;
}

// Returns the width that the icon takes from the text.
int CETostBox::AddIcon()
{
    const CESkin& skin = *GetSkin();
    if (const int png = skin.GetImage(SkinImage::IconPng))
        m_label.SetIconResource(static_cast<UINT>(png), EGPImage::Kind::Png);
    else
        m_label.SetIconResource(static_cast<UINT>(skin.GetImage(SkinImage::IconBitmap)), EGPImage::Kind::Bitmap);
    return ImageSize(SkinFrame::LoadIconImage(skin).get()).cx;
}

void CETostBox::LayoutControls()
{
    CEUiHelper layout(GetClientRect(), GetContentPadding(kToastPadding));
    layout.Add(&m_label, CEUiHelper::kFill, CEUiHelper::kFill, CEUiHelper::kNoGap, CEUiHelper::kAutoLine,
               Place::Bottom | Place::Left | Place::Show | Place::Redraw | Place::EndRow);
}

void CETostBox::Notify(UINT event)
{
    if (m_notify)
        ::PostMessage(m_notify, WM_ETOST_NOTIFY, event, reinterpret_cast<LPARAM>(m_hWnd));
}

int CETostBox::OnCreate(CREATESTRUCT* create)
{
    if (CEDialogWnd::OnCreate(create) == -1)
        return -1;
    Notify(WM_CREATE);
    return 0;
}

void CETostBox::OnDestroy()
{
    Notify(WM_DESTROY);
    CEDialogWnd::OnDestroy();
}

LRESULT CETostBox::OnActivate(WPARAM state, LPARAM)
{
    // A toast that is not on the screen yet, or no longer, has nothing to lose.
    if (LOWORD(state) == WA_INACTIVE && IsWindowVisible())
        CloseWith(IDCANCEL);
    return Default();
}

void CETostBox::OnTimer(UINT_PTR)
{
    DestroyWindow();
}

// The whole popup is caption, so every click is a non-client one.
LRESULT CETostBox::OnClick(WPARAM, LPARAM)
{
    CloseWith(IDCANCEL);
    return 0;
}
