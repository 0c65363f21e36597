/*
 * Creates, runs and closes a skinned popup window. Create keeps the wanted style in m_skinStyle
 * and gives the system a reduced one; the handlers then consult m_skinStyle to decide what to draw
 * and accept. OnCreate chooses the font and icon, lets the derived class build its controls, and
 * shapes and shows the window last. DoModal adds a message loop with the owner disabled. Escape,
 * the close button and IDCANCEL meet in CloseWith, which stores the result and posts WM_CLOSE, and
 * DoModal returns that result once the loop has ended.
 */
#include "mfc/dlg/EDialogWnd.h"

#include "WinApp.h"
#include "mfc/dlg/SkinFrame.h"
#include "util/QuarnLog.h"

#include <algorithm>

namespace
{
constexpr const char* kWindowClass = "QUARN::EDialogWnd";

std::optional<LOGFONT> Describe(HFONT font)
{
    LOGFONT description{};
    // A null handle, or one that GetObject cannot describe as a font, gives nullopt, so callers
    // need no check of their own.
    if (!font || !GetObject(font, sizeof(description), &description))
        return std::nullopt;
    return description;
}

LOGFONT SystemMessageFont()
{
    NONCLIENTMETRICS metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return metrics.lfMessageFont;
}

// The parent's font when it has one whose size can be told, else the system's message font.
LOGFONT InheritedFont(HWND parent)
{
    // A window without a font of its own answers 0, which leads to the system's message font.
    const auto font = Describe(reinterpret_cast<HFONT>(SendMessage(parent, WM_GETFONT, 0, 0)));
    return font && SkinFrame::PointSizeOf(*font) > 0 ? *font : SystemMessageFont();
}
} // namespace

IMPLEMENT_DYNAMIC(CEDialogWnd, CWnd)

BEGIN_MESSAGE_MAP(CEDialogWnd, CEWnd<CWnd>)
    ON_WM_NCCREATE()
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_ERASEBKGND()
    ON_WM_NCHITTEST()
    ON_WM_LBUTTONDOWN()
    ON_WM_SYSCOMMAND()
    ON_COMMAND(IDCANCEL, &CEDialogWnd::ClosePopup)
    ON_MESSAGE(WM_ESKIN_REQUEST, &CEDialogWnd::OnSkinRequest)
    ON_MESSAGE(WM_SETFONT, &CEDialogWnd::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CEDialogWnd::OnGetFont)
END_MESSAGE_MAP()

CEDialogWnd::CEDialogWnd(DWORD style, DWORD exStyle, int cx, int cy)
    : m_skinStyle(style), m_exStyle(exStyle), m_size(cx, cy)
{
    // Comes before EWindow::Register because it may throw: the destructor would not run then, and
    // a registration made earlier would keep pointing to a dead object.
    RegisterWndClass();

    // Straight into the set: the skin's colours are drawn until code sets one, and these then fill in the others.
    m_colors.Set(Skin::Slot::BackNormal, kOpaqueWhite);
    m_colors.Set(Skin::Slot::BackPressed, 0xFFDFE0E4);
    m_colors.Set(Skin::Slot::BorderNormal, 0xFFA0A0A0);
    m_colors.Set(Skin::Slot::TextNormal, kOpaqueBlack);

    EWindow::Register(&m_registration, this, 0);
}

CEDialogWnd::~CEDialogWnd()
{
    EWindow::Unregister(&m_registration);
}

void CEDialogWnd::RegisterWndClass()
{
    WNDCLASS windowClass{};
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_SAVEBITS;
    windowClass.lpfnWndProc = ::DefWindowProcA;
    windowClass.hInstance = AfxGetInstanceHandle();
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // No class brush, so the system fills nothing before OnEraseBkgnd paints the background.
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    windowClass.lpszClassName = kWindowClass;
    // AfxRegisterClass also succeeds when the class is registered already, so each constructor may
    // come through here.
    if (AfxRegisterClass(&windowClass))
        return;
    AfxMessageBox("활성화 오류!");
    AfxThrowResourceException();
}

bool CEDialogWnd::Create(CWnd* parent, DWORD style, DWORD exStyle, int x, int y, int cx, int cy)
{
    m_owner = ::GetSafeHwnd(parent);
    m_size = {cx, cy};
    // CloseWith ignores calls while a result is set, so a popup that is created again has to start
    // from 0.
    m_result = 0;
    m_skinStyle = style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    m_exStyle = exStyle & ~DWORD{WS_EX_CLIENTEDGE};

    CESkin& skin = *GetSkin();
    // The caption height is made to agree with the style, since layout and painting go by the
    // height: a missing one comes from the system, an unwanted one becomes 0.
    if (HasSkinStyle(WS_CAPTION) && !skin.HasCaptionSize())
        skin.SetCaptionHeight(GetSystemMetrics(SM_CYCAPTION));
    else if (!HasSkinStyle(WS_CAPTION) && skin.HasCaptionSize())
        skin.SetCaptionHeight(0);

    // The sunken client edge is left out of the real window, and the border that OnNcPaint draws
    // takes its place.
    if (exStyle & WS_EX_CLIENTEDGE)
        m_skinStyle |= WS_BORDER;
    // The caption is painted here and not by the system. WS_VISIBLE is held back so that the
    // window first shows at the end of OnCreate, when it is laid out and shaped.
    const DWORD realStyle = m_skinStyle & ~DWORD{WS_CAPTION | WS_VISIBLE};
    return CreateEx(m_exStyle, kWindowClass, nullptr, realStyle, x, y, cx, cy, m_owner, nullptr);
}

int CEDialogWnd::DoModal(CWnd* parent)
{
    const CPoint at = CalcCenterPos(parent);
    if (!Create(parent, m_skinStyle | WS_POPUP, m_exStyle, at.x, at.y, m_size.cx, m_size.cy))
        return 0;

    // Follows a successful Create, so a popup that fails to open leaves its owner usable and
    // returns 0.
    DisableOwner();
    ShowWindow(SW_SHOW);
    SetActiveWindow();
    WaitPopup();
    // The owner is enabled and activated while the popup still exists; destroying the active popup
    // over a disabled owner would let the system activate some other window.
    EnableOwner();
    if (IsWindow(m_owner))
        ::SetActiveWindow(m_owner);
    DestroyWindow();
    // Read after the window is gone, so a popup run this way must not delete itself with its
    // window.
    return m_result;
}

void CEDialogWnd::WaitPopup()
{
    // A popup may delete itself with its window, so from here on only this copy of the handle is safe to read.
    const HWND window = m_hWnd;
    // An exception from a handler is logged and the loop entered again while the window exists, so
    // one failure does not end the modal state.
    while (IsWindow(window))
    {
        try
        {
            AfxRunModalLoop(window);
            return;
        }
        catch (const std::exception& error)
        {
            ELOG_ERROR("CEDialogWnd::WaitPopup", "###### Exception in Message Pump: %s", error.what());
        }
        catch (...)
        {
            ELOG_ERROR("CEDialogWnd::WaitPopup", "###### Unknown Exception in WaitPopup");
        }
    }
}

void CEDialogWnd::ClosePopup()
{
    CloseWith(IDCANCEL);
}

void CEDialogWnd::CloseWith(int result)
{
    // The first result wins: after CloseWith(IDOK) a late Escape changes nothing. A result of 0
    // would not count as closed.
    if (m_result != 0)
        return;
    m_result = result;
    EnableOwner();
    if (m_owner)
        ::SetActiveWindow(m_owner);
    // Posted, so the handler that asked for the closing finishes before the window goes.
    PostMessage(WM_CLOSE);
}

BOOL CEDialogWnd::DestroyWindow()
{
    EnableOwner();
    return CEWnd::DestroyWindow();
}

void CEDialogWnd::DisableOwner()
{
    if (!m_disabledOwner)
        m_disabledOwner.emplace(m_owner);
}

CESkin* CEDialogWnd::GetSkin()
{
    if (!m_skin.found)
    {
        ESkin::Find(m_skin, *this);
        // Set whatever Find came up with, so the lookup runs once per dialog.
        m_skin.found = true;
    }
    return &m_skin.skin;
}

// The rectangle carries four widths, one for each side, not a position.
CRect CEDialogWnd::GetContentPadding(int fallback)
{
    const EGPMargins padding = GetSkin()->GetPadding().value_or(EGPMargins{fallback, fallback, fallback, fallback});
    return {padding.left, padding.top, padding.right, padding.bottom};
}

void CEDialogWnd::SetTitle(const EGPTextLine& title)
{
    m_title.Copy(title);
    m_title.height = title.height;
    m_title.hAlign = title.hAlign;
    m_title.vAlign = title.vAlign;
    // The title lies outside the client area, so RDW_FRAME is needed to have OnNcPaint run.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

// Both cx and cy must be positive to count, otherwise m_size is used. Over a parent from 100 to
// 900, a popup 300 wide starts at 100 + (800 - 300) / 2 = 350.
CPoint CEDialogWnd::CalcCenterPos(const CWnd* parent, int cx, int cy) const
{
    const HWND window = ::GetSafeHwnd(parent);
    const CRect around = SkinFrame::GetVisibleRect(IsWindow(window) ? window : ::GetDesktopWindow());
    const CSize size = cx > 0 && cy > 0 ? CSize(cx, cy) : m_size;
    return {around.left + (around.Width() - size.cx) / 2, around.top + (around.Height() - size.cy) / 2};
}

void CEDialogWnd::SetWindowSize(int cx, int cy, bool keepCentre)
{
    const CRect old = GetWindowRect();
    // For a popup cx and cy mean the client area: with a window 300 wide around a client of 290,
    // asking for 400 gives an outer width of 410.
    if (HasSkinStyle(WS_POPUP))
    {
        const CRect client = GetClientRect();
        cx += old.Width() - client.Width();
        cy += old.Height() - client.Height();
    }

    CPoint corner = old.CenterPoint();
    if (keepCentre)
        corner.Offset(-cx / 2, -cy / 2);
    MoveWindow(corner.x, corner.y, cx, cy, false);
    SetWindowRegion(cx, cy);
}

void CEDialogWnd::CreateDialogFont(const char* face, int points)
{
    m_dialogFont = SkinFrame::CreateDialogFont(face, points);
    if (m_dialogFont)
        m_font.SetFromHFONT(*m_dialogFont);
}

CSafePtr<Gdiplus::Bitmap> CEDialogWnd::LoadIconImage()
{
    return SkinFrame::LoadIconImage(*GetSkin());
}

BOOL CEDialogWnd::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE)
    {
        CloseWith(IDCANCEL);
        return TRUE;
    }
    if (HasSkinStyle(WS_SYSMENU) && PassToCaptionButton(m_closeButton, SC_CLOSE, *message))
        return TRUE;
    if (HasSkinStyle(WS_SYSMENU | WS_MINIMIZEBOX) && PassToCaptionButton(m_minimizeButton, SC_MINIMIZE, *message))
        return TRUE;
    return CEWnd::PreTranslateMessage(message);
}

bool CEDialogWnd::PassToCaptionButton(CENcButton& button, UINT command, const MSG& message)
{
    if (!button.OnMouseMessage(&message))
        return false;
    // The button takes other mouse messages too, but the command follows on the release. It is
    // posted, so the popup does not close in the middle of translating this message.
    if (message.message == WM_LBUTTONUP)
        PostMessage(WM_SYSCOMMAND, command);
    return true;
}

int CEDialogWnd::OnCreate(CREATESTRUCT* create)
{
    if (CEWnd::OnCreate(create) == -1)
        return -1;

    if (!m_dialogFont)
        InitDialogFont();
    // A caption image in the skin turns the caption on even if the caller did not ask for one.
    if (GetSkin()->GetImage(SkinImage::Caption) != 0)
        m_skinStyle |= WS_CAPTION;
    m_captionImage = LoadIconImage();
    ApplyTransparency();

    OnCreateControls();
    // Returning -1 makes the system destroy the window, and Create then reports failure.
    if (!OnInitWindow())
        return -1;
    OnCreateHook3();
    OnCreateHook4();
    LayoutControls();

    // Measured after the hooks, which may have resized the window.
    const CRect outer = GetWindowRect();
    SetWindowRegion(outer.Width(), outer.Height());
    // SWP_FRAMECHANGED brings on a new WM_NCCALCSIZE, and it is then that OnNcCalcSize takes the
    // skin's frame out of the client area.
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_FRAMECHANGED;
    // Asking to hide a window that is hidden already does not keep it from being activated.
    flags |= HasSkinStyle(WS_VISIBLE) ? SWP_SHOWWINDOW : SWP_HIDEWINDOW | SWP_NOACTIVATE;
    if (m_exStyle & WS_EX_NOACTIVATE)
        flags |= SWP_NOACTIVATE;
    SetWindowPos(nullptr, 0, 0, 0, 0, flags);
    return 0;
}

void CEDialogWnd::InitDialogFont()
{
    const CESkin& skin = *GetSkin();
    const LOGFONT inherited = InheritedFont(m_owner);
    // Without a size in the skin, both face and size come from the owner's font or the system's.
    if (skin.GetFontSize() <= 0)
    {
        CreateDialogFont(inherited.lfFaceName, SkinFrame::PointSizeOf(inherited));
        return;
    }
    const CEString face = SkinFrame::GetFontFace(skin);
    CreateDialogFont(face.IsEmpty() ? inherited.lfFaceName : face.c_str(), skin.GetFontSize());
}

void CEDialogWnd::ApplyTransparency()
{
    const int percent = std::min(GetSkin()->GetTransparency(), 100);
    if (percent <= 0)
        return;
    ModifyStyleEx(0, WS_EX_LAYERED);
    // Percent counts transparency and alpha counts opacity: 25 gives 75 * 256 / 100 = 192, and 100
    // gives 0. The layered style has to be set first.
    SetLayeredWindowAttributes(m_hWnd, 0, static_cast<BYTE>((100 - percent) * 256 / 100), LWA_ALPHA);
}

void CEDialogWnd::OnClose()
{
    DestroyWindow();
}

void CEDialogWnd::OnDestroy()
{
    // Also reached when the window goes with its owner, without passing through DestroyWindow
    // above.
    EnableOwner();
    m_dialogFont.reset();
    CEWnd::OnDestroy();
}

void CEDialogWnd::OnSize(UINT type, int cx, int cy)
{
    CEWnd::OnSize(type, cx, cy);
    if (HasSkinStyle(WS_SYSMENU))
        PlaceCaptionButtons();
    // A resize made in OnInitWindow gets here before OnCreate has done its own layout, so
    // overrides must cope with an early call.
    LayoutControls();
}

void CEDialogWnd::OnSysCommand(UINT command, LPARAM position)
{
    // Going through ClosePopup records IDCANCEL; a bare WM_CLOSE would leave the result at 0.
    if (GET_SC_WPARAM(command) == SC_CLOSE)
        ClosePopup();
    else if (GET_SC_WPARAM(command) == SC_MINIMIZE)
        ShowWindow(SW_MINIMIZE);
    else
        CEWnd::OnSysCommand(command, position);
}

LRESULT CEDialogWnd::OnNcHitTest(CPoint)
{
    // Every point counts as caption, so the window can be dragged by its whole surface.
    return HTCAPTION;
}

void CEDialogWnd::OnLButtonDown(UINT, CPoint point)
{
    // WM_NCLBUTTONDOWN carries screen coordinates; posting it as a caption hit starts the system's
    // window move.
    ClientToScreen(&point);
    PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

LRESULT CEDialogWnd::OnSkinRequest(WPARAM kind, LPARAM control)
{
    GetSkin()->ApplyToControl(reinterpret_cast<CWnd*>(control), static_cast<SkinKind>(kind));
    return 1;
}

LRESULT CEDialogWnd::OnSetFont(WPARAM font, LPARAM)
{
    // A font of the dialog's own is made from the description, so the sender's handle is not kept.
    // A handle that cannot be described changes nothing.
    if (const auto description = Describe(reinterpret_cast<HFONT>(font)))
        CreateDialogFont(description->lfFaceName, SkinFrame::PointSizeOf(*description));
    return 0;
}

LRESULT CEDialogWnd::OnGetFont(WPARAM, LPARAM)
{
    return m_dialogFont ? reinterpret_cast<LRESULT>(m_dialogFont->GetSafeHandle()) : 0;
}
