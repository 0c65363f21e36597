#include "mfc/EEdit.h"

#include "mfc/NcFrame.h"
#include "mfc/gdiplus/EGPText.h"
#include "util/Encoding.h"

#include <utility>

using Skin::Slot;

namespace
{
constexpr UINT_PTR kScrollBarTimer = 256;
constexpr UINT kScrollBarDelayMs = 1000;
} // namespace

IMPLEMENT_DYNAMIC(CEEdit, CEdit)

BEGIN_MESSAGE_MAP(CEEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_ERASEBKGND()
    ON_WM_NCPAINT()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_TIMER()
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &CEEdit::OnChange)
    ON_MESSAGE(WM_SETFONT, &CEEdit::OnSetFont)
END_MESSAGE_MAP()

CEEdit::CEEdit()
{
    Skin::_COLORS colors = Skin::DefaultControlColors();
    colors.Set(Slot::BackNormal, kOpaqueWhite);
    SetDefaultColors(colors);
}

CEString CEEdit::GetText()
{
    return GetWindowText().View();
}

void CEEdit::SetGdiFont(const CEString& face, int size, int style)
{
    constexpr int kPointsPerInch = 72;
    if (!m_hWnd)
        return;

    LOGFONT inherited{};
    if (const CWnd* owner = GetOwner())
        GetObject(owner->GetFont(), sizeof(inherited), &inherited);
    if (size < 1)
        size = static_cast<int>(EGPDpiFactor() * MulDiv(-inherited.lfHeight, kPointsPerInch, USER_DEFAULT_SCREEN_DPI));

    if (auto font = CreateEGPGdiFont(size, style, face.IsEmpty() ? CEString(inherited.lfFaceName) : face))
    {
        SetFont(*font);
        m_gdiFont = std::move(font);
    }
}

void CEEdit::SetPadding(int left, int top, int right, int bottom)
{
    CEWnd::SetPadding(left, top, right, bottom);
    RefreshNcFrame(*this);
}

int CEEdit::OnNcCalcSizeQuery(NCCALCSIZE_PARAMS* params)
{
    m_ncCalculated = true;
    if (m_scroll.IsAttached())
        return 0;
    const int border = HasBorder(*this) ? 1 : 0;
    CRect client = params->rgrc[0];
    client.DeflateRect(m_padding.left, m_padding.top + border, m_padding.right, m_padding.bottom + border);
    params->rgrc[0] = client;
    return 1;
}

BOOL CEEdit::PreTranslateMessage(MSG* message)
{
    // AltGr arrives as Ctrl with Alt, and types a character.
    if (message->message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0)
    {
        if (message->wParam == 'A')
        {
            SetSel(0, -1);
            SendMessage(EM_SCROLLCARET);
            return TRUE;
        }
        if (message->wParam == 'Z')
        {
            SendMessage(EM_UNDO);
            return TRUE;
        }
    }
    return CEWnd::PreTranslateMessage(message);
}

BOOL CEEdit::PreCreateWindow(CREATESTRUCT& create)
{
    // An edit created with WS_BORDER drops the style and draws a border of its own inside the client area.
    m_createdWithBorder = (create.style & WS_BORDER) != 0;
    create.style &= ~WS_BORDER;
    return CEWnd::PreCreateWindow(create);
}

int CEEdit::OnCreate(CREATESTRUCT* create)
{
    if (CEWnd::OnCreate(create) == -1)
        return -1;
    // The border comes back once the window is there, and the frame is measured again with it.
    if (m_createdWithBorder)
    {
        ModifyStyle(0, WS_BORDER);
        RefreshNcFrame(*this);
    }
    return 0;
}

void CEEdit::Init()
{
    RequestSkin(SkinKind::Edit);
    if (g_bEScrollWnd && (GetStyle() & (WS_VSCROLL | WS_HSCROLL)) != 0 && !m_scroll.IsAttached())
    {
        m_scroll.SetCornerRadii(m_radii);
        m_scroll.Attach(this, ScrollMode::Plain);
    }
    if (m_font.face.empty())
        SetFontFace(g_EDefaultFontFace.c_str());
    SetGdiFont(EFromWide(m_font.face), m_font.size, m_font.style);
    UpdateTabStops();
    UpdateScrollBars();
}

LRESULT CEEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const LRESULT answer = m_hook ? m_hook(m_hWnd, message, wParam, lParam) : 0)
        return answer;
    return CEWnd::WindowProc(message, wParam, lParam);
}

// A tab is two characters wide.
void CEEdit::UpdateTabStops()
{
    constexpr int kDialogUnits = 100;
    CRect pixels(0, 0, kDialogUnits, 1);
    MapDialogRect(::GetSafeHwnd(GetOwner()), pixels);
    if (pixels.Width() == 0)
        return;

    const CClientDC dc(this);
    const CSelection font(dc, GetFont());
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    const int stop = metrics.tmAveCharWidth * kDialogUnits / pixels.Width() * 2;
    SendMessage(EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
}

void CEEdit::UpdateScrollBars()
{
    const bool growsDown = (GetStyle() & ES_AUTOVSCROLL) != 0;
    const bool growsRight = (GetStyle() & ES_AUTOHSCROLL) != 0;
    if (!m_scroll.IsAttached() || !(growsDown || growsRight))
        return;

    std::wstring text = EToWide(GetText());
    if (text.ends_with(L'\n'))
        text += L' '; // or the empty last line would not count
    EGPFont font;
    font.SetFromHFONT(GetFont());
    font.format = 0;
    const CSize client = GetClientRect().Size();
    const Gdiplus::RectF room =
        MeasureText(GP::EGP(1, 1), text, font, growsRight ? 0 : client.cx, growsDown ? 0 : client.cy);

    // GDI+ spaces lines otherwise than the edit does, so the edit's own word counts too.
    const bool scrolled = SendMessage(EM_GETFIRSTVISIBLELINE) > 0;
    if (growsDown)
        m_scroll.ShowBar(SB_VERT, room.Height > client.cy || scrolled);
    if (growsRight)
        m_scroll.ShowBar(SB_HORZ, room.Width > client.cx);
}

COLORREF CEEdit::BackColor()
{
    return ToColorRef(GetColor(IsReadOnly() ? Slot::BackDisabled : Slot::BackNormal));
}

HBRUSH CEEdit::CtlColor(CDC* dc, UINT)
{
    const COLORREF back = BackColor();
    dc->SetTextColor(ToColorRef(GetColor(IsReadOnly() ? Slot::TextDisabled : Slot::TextNormal)));
    dc->SetBkColor(back);
    if (std::exchange(m_backBrushColour, back) != back)
        m_backBrush.CreateSolidBrush(back);
    return m_backBrush;
}

BOOL CEEdit::OnEraseBkgnd(CDC* dc)
{
    dc->FillSolidRect(GetClientRect(), BackColor());
    return FALSE;
}

void CEEdit::OnNcPaint()
{
    if (!m_ncCalculated)
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (!m_scroll.IsAttached() && (GetStyle() & (WS_VSCROLL | WS_HSCROLL)) != 0)
        Default(); // the native scroll bars
    const Slot border = ::GetFocus() == m_hWnd ? Slot::BorderPressed : Slot::BorderNormal;
    DrawNcFrame(this, ToColorRef(GetColor(border)), BackColor(), m_radii);
}

void CEEdit::RedrawFrame()
{
    if (m_scroll.IsAttached())
        m_scroll.Invalidate();
    else
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void CEEdit::OnSetFocus(CWnd* previous)
{
    CEWnd::OnSetFocus(previous);
    RedrawFrame();
}

void CEEdit::OnKillFocus(CWnd* next)
{
    CEWnd::OnKillFocus(next);
    RedrawFrame();
}

BOOL CEEdit::OnChange()
{
    SetTimer(kScrollBarTimer, kScrollBarDelayMs);
    return !m_passChange;
}

void CEEdit::OnTimer(UINT_PTR id)
{
    if (id != kScrollBarTimer)
        return CEWnd::OnTimer(id);
    KillTimer(id);
    UpdateScrollBars();
}

LRESULT CEEdit::OnSetFont(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    UpdateTabStops();
    return result;
}
