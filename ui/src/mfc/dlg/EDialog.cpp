// The life of a skinned dialog, its caption buttons and its messages. EDialog.Frame.cpp shapes and paints it.

#include "mfc/dlg/EDialog.h"

#include "mfc/dlg/SkinFrame.h"
#include "util/Number.h"

#include <algorithm>

// OnInitDialog adds an entry and both OnCancel and EndLife erase it. Erasing a dialog that is no
// longer listed does nothing, so the two may follow each other.
std::vector<CEDialog*> g_EDialogList;
bool g_EDialogsUseDefaultFace = false;

namespace
{
constexpr CSize kGlyphButtonSize{18, 18};
constexpr int kCaptionButtonGap = 2;
constexpr int kFallbackFontPoints = 10;

// One positive side is enough: {300, 0} counts as given and replaces the whole size, {0, 0} does
// not.
bool IsGiven(SIZE size)
{
    return size.cx > 0 || size.cy > 0;
}
} // namespace

IMPLEMENT_DYNAMIC(CEDialog, CDDialog)

BEGIN_MESSAGE_MAP(CEDialog, CDDialog)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_ERASEBKGND()
    ON_COMMAND(kMinimizeCommand, &CEDialog::OnMinimizeCommand)
    ON_COMMAND(kSettingsCommand, &CEDialog::OnSettings)
    ON_MESSAGE(WM_ESKIN_REQUEST, &CEDialog::OnSkinRequest)
    ON_MESSAGE(WM_ESKIN_GETCOLOR, &CEDialog::OnSkinGetColor)
    ON_MESSAGE(WM_EDIALOG_TRAYREMOVED, &CEDialog::OnChildTrayRemoved)
END_MESSAGE_MAP()

CEDialog::CEDialog(UINT templateId, CWnd* parent)
    : CDDialog(templateId, parent), m_closeButton(std::make_unique<CEButton>()),
      m_uniqueId(CEString::Format("%016llu", static_cast<unsigned long long>(EUniqueId())))
{
}

CEDialog::~CEDialog()
{
    // The window goes first: destroying a caption button would have it paint with a skin that is already gone.
    m_autoDelete = false;
    // m_autoDelete is cleared beforehand because this call can reach PostNcDestroy, which would
    // otherwise delete the object a second time.
    CEDialog::DestroyWindow();
    // EndLife skips RemoveTrayIcon while m_live is false, so an icon added to a dialog that never
    // went live is removed here.
    DeleteTrayIcon();
}

INT_PTR CEDialog::DoModal()
{
    // Set before the base call, which does not return until the dialog closes. OnCancel reads the
    // flag to choose EndDialog over DestroyWindow.
    ModifyFlags(0, DialogFlag::Modal);
    return CDDialog::DoModal();
}

CESkin* CEDialog::GetSkin()
{
    // An empty className means that the skin has not been looked up yet.
    if (m_skin.className.empty())
    {
        ESkin::Find(m_skin, *this);
        for (const CaptionButton& caption : GetCaptionButtons())
        {
            // The built-in glyph fills in only where the skin has no image, and only for buttons
            // that exist at this lookup. The constructor of a derived class must therefore make
            // its buttons before anything asks for the skin.
            if (m_skin.skin.GetImage(caption.image) == 0)
                m_skin.skin.SetImage(caption.image, caption.glyph);
        }
    }
    return &m_skin.skin;
}

int CEDialog::OnCreate(CREATESTRUCT* create)
{
    CESkin& skin = *GetSkin();
    if (IsGiven(skin.GetMinSize()))
        m_minimumSize = skin.GetMinSize();
    if (IsGiven(skin.GetSize()))
        m_initialSize = skin.GetSize();

    // WS_CAPTION is made of two bits, one of them WS_BORDER, so the whole mask is compared: a mere
    // border asks for no caption. A caption button needs a caption whatever the style says.
    const bool wantsCaption = (create->style & WS_CAPTION) == WS_CAPTION || !GetCaptionButtons().empty();
    if (wantsCaption && skin.GetCaptionHeight() < 1)
        skin.SetCaptionHeight(GetSystemMetrics(SM_CYCAPTION));

    // The skin paints caption and frame itself; with these styles left on, the system would add
    // its own around them.
    ModifyStyle(WS_MAXIMIZE | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, WS_MINIMIZEBOX);
    ModifyStyleEx(WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE, 0);
    return CDDialog::OnCreate(create);
}

BOOL CEDialog::OnInitDialog()
{
    CDDialog::OnInitDialog();
    // Runs before CreateCaptionButtons and InitControls, so this pass sees only the children that
    // exist by now.
    CollectTransparentChildren();
    m_iconImage = LoadIconImage();
    // Must be set before CreateCaptionButtons, which places the buttons from this width.
    m_lastSize = GetClientRect().Size();
    // From here on OnSize lays out the controls, and EndLife has a tray icon and a parent to deal
    // with.
    m_live = true;

    if (!IsChild())
    {
        g_EDialogList.push_back(this);
        CreateCaptionButtons();
    }
    if (m_toolTip && m_toolTip->Create(this, TTS_ALWAYSTIP))
        m_toolTip->Activate(true);

    InitControls();
    LayoutControls();
    // Called directly, because OnSize ignores a size equal to m_lastSize and would leave the
    // window uncut.
    OnSizeFrame(m_lastSize.cx, m_lastSize.cy);
    return TRUE;
}

void CEDialog::InitDialogFont()
{
    const CESkin& skin = *GetSkin();
    // With neither a font size in the skin nor the global switch, the template's font stays. With
    // the switch alone, a 9 point template gets g_EDefaultFontFace in 9 points; a size in the skin
    // overrides both face and size.
    if (HasDialogFont() || (skin.GetFontSize() <= 0 && !g_EDialogsUseDefaultFace))
        return;

    LOGFONT templateFont{};
    const bool hasFont = GetObject(GetFont(), sizeof(templateFont), &templateFont) != 0;
    CEString face = g_EDefaultFontFace;
    int points = hasFont ? SkinFrame::PointSizeOf(templateFont) : kFallbackFontPoints;
    if (skin.GetFontSize() > 0)
    {
        face = SkinFrame::GetFontFace(skin);
        points = skin.GetFontSize();
    }
    CreateDialogFont(face.IsEmpty() ? templateFont.lfFaceName : face.c_str(), points);
}

void CEDialog::CreateDialogFont(const char* face, int points)
{
    SetDialogFont(SkinFrame::CreateDialogFont(face, points));
}

void CEDialog::CollectTransparentChildren()
{
    m_transparentChildren.clear();
    for (HWND child = GetWindow(m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (GetWindowLong(child, GWL_EXSTYLE) & WS_EX_TRANSPARENT)
            m_transparentChildren.push_back(child);
    }
}

// Built anew on each call. The pointers are borrowed from the members, and the order decides the
// placing, the close button being rightmost.
std::vector<CEDialog::CaptionButton> CEDialog::GetCaptionButtons() const
{
    std::vector<CaptionButton> buttons = {
        {m_closeButton.get(), SkinImage::CloseButton, kCloseGlyphImage, IDCANCEL, "닫기"},
        {m_minimizeButton.get(), SkinImage::MinimizeButton, kMinimizeGlyphImage, kMinimizeCommand, "최소화"},
        {m_settingsButton.get(), SkinImage::SettingsButton, kSettingsGlyphImage, kSettingsCommand, "설정"},
    };
    std::erase_if(buttons, [](const CaptionButton& caption) { return !caption.button; });
    return buttons;
}

void CEDialog::CreateCaptionButtons()
{
    for (const CaptionButton& caption : GetCaptionButtons())
    {
        // The size is provisional and the position is the corner; PlaceCaptionButtons reads the
        // real size back from the window.
        caption.button->Create(caption.text, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(CPoint(), kGlyphButtonSize),
                               this, caption.command);
        caption.button->SetImage(GetSkin()->GetImage(caption.image));
    }
    PlaceCaptionButtons();
}

void CEDialog::PlaceCaptionButtons()
{
    const int captionHeight = GetSkin()->GetCaptionHeight();
    int x = m_lastSize.cx - (captionHeight > 0 ? SkinFrame::GetCaptionButtonInset(captionHeight) : 0);
    for (const CaptionButton& caption : GetCaptionButtons())
    {
        const CSize size = caption.button->GetWindowRect().Size();
        // With a width of 400, an inset of 6 and buttons 18 wide, the first lands at 400 - 6 - 2 -
        // 18 = 374 and the next at 354. In a caption 30 high their top is 15 - 9 = 6.
        x -= kCaptionButtonGap + size.cx;
        caption.button->MoveWindow(x, captionHeight / 2 - size.cy / 2, size.cx, size.cy);
    }
}

void CEDialog::OnSize(UINT type, int cx, int cy)
{
    CDDialog::OnSize(type, cx, cy);
    // Minimizing keeps the last real size, so restoring to that size needs no new layout.
    if (type == SIZE_MINIMIZED || m_lastSize == CSize(cx, cy))
        return;

    // Stored before the layout, since PlaceCaptionButtons reads it.
    m_lastSize = {cx, cy};
    {
        // The guard's scope ends before the redraw below, which covers the children too.
        const ClippedChildren clipped(*this);
        if (m_live)
        {
            PlaceCaptionButtons();
            LayoutControls();
        }
        OnSizeFrame(cx, cy);
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

CSize CEDialog::GetMinTrackSize()
{
    return {GetSkin()->GetCaptionHeight(), 0};
}

UINT CEDialog::HitTestBorder(CPoint point, const CRect& client)
{
    constexpr int kIconBoxLeft = 4;
    constexpr CSize kIconBox{12, 12};

    const CESkin& skin = *GetSkin();
    // In a caption 30 high the box starts at y = (30 - 12) / 2 = 9 and takes x 4 to 15 and y 9 to
    // 20.
    const CRect icon(CPoint(kIconBoxLeft, (skin.GetCaptionHeight() - kIconBox.cy) / 2), kIconBox);
    if (skin.GetImage(SkinImage::IconBitmap) != 0 && icon.PtInRect(point))
        return BorderHit::CaptionIcon;
    return CDDialog::HitTestBorder(point, client);
}

void CEDialog::OnLButtonDown(UINT keys, CPoint point)
{
    // A child dialog, or one without a shape, hands the press to its parent; with no parent the
    // press is dropped.
    if (!IsChild() && GetSkin()->GetShape() != SkinShape::None)
        CDDialog::OnLButtonDown(keys, point);
    else if (const CWnd* parent = GetParent())
        parent->PostMessage(WM_LBUTTONDOWN, keys, MAKELPARAM(point.x, point.y));
}

BOOL CEDialog::PreTranslateMessage(MSG* message)
{
    if (m_toolTip)
        m_toolTip->RelayEvent(message);
    return CDDialog::PreTranslateMessage(message);
}

LRESULT CEDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The derived class picks the callback number at run time, so it cannot stand in the message
    // map and is compared here, ahead of the normal dispatch.
    if (m_trayIcon && message == m_trayIcon->uCallbackMessage)
    {
        OnTrayMessage(LOWORD(lParam));
        return 0;
    }

    const LRESULT result = CDDialog::WindowProc(message, wParam, lParam);
    if (message == WM_PAINT)
    {
        // These children show what lies beneath them, so they have to be drawn again once the
        // dialog has painted over that area.
        for (const HWND child : m_transparentChildren)
            ::InvalidateRect(child, nullptr, FALSE);
    }
    return result;
}

LRESULT CEDialog::OnSkinRequest(WPARAM kind, LPARAM control)
{
    GetSkin()->ApplyToControl(reinterpret_cast<CWnd*>(control), static_cast<SkinKind>(kind));
    return 1;
}

LRESULT CEDialog::OnSkinGetColor(WPARAM slot, LPARAM colors)
{
    // Only a request for the whole set is answered; 0 tells the sender that a single slot got
    // nothing.
    if (slot != kAllSkinColors)
        return 0;
    if (auto* out = reinterpret_cast<Skin::_COLORS*>(colors))
        Skin::_COLORS::Merge(*out, CESkin::ControlColors(*GetSkin()));
    return 1;
}

void CEDialog::OnMinimizeCommand()
{
    ShowWindow(m_hideOnMinimize ? SW_HIDE : SW_SHOWMINIMIZED);
}

void CEDialog::OnTrayMessage(UINT mouseMessage)
{
    if (mouseMessage == WM_LBUTTONDBLCLK)
    {
        // SW_RESTORE undoes both outcomes of OnMinimizeCommand, the hidden window and the
        // minimized one.
        ShowWindow(SW_RESTORE);
        SetForegroundWindow(m_hWnd);
    }
    else if (mouseMessage == WM_RBUTTONDOWN)
    {
        OnTrayMenu();
    }
}

void CEDialog::DeleteTrayIcon()
{
    if (!m_trayIcon)
        return;
    // The shell lets go of the icon before its handle is destroyed. The reset afterwards turns a
    // further call into a no-op.
    Shell_NotifyIcon(NIM_DELETE, &*m_trayIcon);
    DestroyIcon(m_trayIcon->hIcon);
    m_trayIcon.reset();
}

bool CEDialog::RemoveTrayIcon(bool /*requested*/)
{
    // Cleared before the parent is told: if its handler destroys this dialog, EndLife does not
    // come back here.
    m_live = false;
    DeleteTrayIcon();
    if (const CWnd* parent = GetParent())
        parent->SendMessage(WM_EDIALOG_TRAYREMOVED, 0, reinterpret_cast<LPARAM>(this));
    return true;
}

LRESULT CEDialog::OnChildTrayRemoved(WPARAM, LPARAM child)
{
    return child && OnTrayIconRemoved(reinterpret_cast<CEDialog*>(child)) > 0;
}

void CEDialog::OnCancel()
{
    // An override that answers false keeps the dialog open, with its list entry untouched.
    if (!RemoveTrayIcon(true))
        return;
    m_live = false;
    std::erase(g_EDialogList, this);
    // EndDialog lets DoModal return. DestroyWindow may delete the object through PostNcDestroy, so
    // nothing may follow it.
    if (HasFlag(DialogFlag::Modal))
        EndDialog(IDCANCEL);
    else
        DestroyWindow();
}

// DestroyWindow and OnDestroy both come here, often for the same closing; m_live keeps the parent
// from being told twice. The answer of RemoveTrayIcon is ignored, as this closing cannot be
// refused.
void CEDialog::EndLife()
{
    if (m_live)
        RemoveTrayIcon(false);
    m_live = false;
    std::erase(g_EDialogList, this);
}

BOOL CEDialog::DestroyWindow()
{
    EndLife();
    return CDDialog::DestroyWindow();
}

// The window may also go with its owner, or through the system's DestroyWindow.
void CEDialog::OnDestroy()
{
    EndLife();
    Default();
}

void CEDialog::PostNcDestroy()
{
    CDDialog::PostNcDestroy();
    // Needs an object made with new, and has to stay the last statement, since no member may be
    // touched after it.
    if (m_autoDelete)
        delete this;
}
