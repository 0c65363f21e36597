#include "mfc/EButton.h"

#include "mfc/CornerRegion.h"
#include "mfc/NcFrame.h"

#include <utility>

IMPLEMENT_DYNAMIC(CEButton, CButton)

BEGIN_MESSAGE_MAP(CEButton, CButton)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SIZING()
    ON_WM_ERASEBKGND()
    ON_WM_NCPAINT()
    ON_WM_CTLCOLOR_REFLECT()
    ON_MESSAGE(WM_EBUTTON_SETGROUP, &CEButton::OnSetGroup)
    ON_MESSAGE(BM_SETCHECK, &CEButton::OnSetCheck)
    ON_MESSAGE(BM_GETCHECK, &CEButton::OnGetCheck)
END_MESSAGE_MAP()

CEButton::CEButton()
{
    SetDefaultColors(Skin::DefaultControlColors());
    m_font.hAlign = Gdiplus::StringAlignmentCenter;
}

void CEButton::SetImage(int id)
{
    constexpr int kFrames = 3;
    if (id == 0)
        return;
    SetImageRecord({id, EGPImage::Kind::Bitmap, kFrames});
    LoadFace();
    Invalidate();
}

void CEButton::SetSelected(bool selected)
{
    if (!m_group)
        m_selected = selected;
    else if (selected != IsSelected())
        m_group->Select(selected ? this : nullptr);
    Invalidate();
}

bool CEButton::IsSelected() const
{
    return m_group ? m_group->current == this : m_selected;
}

void CEButton::SetCornerRadii(const EGPCorners& radii)
{
    CEWnd::SetCornerRadii(radii);
    UpdateRegion();
}

void CEButton::SetCornerRadius(int radius)
{
    CEWnd::SetCornerRadius(radius);
    UpdateRegion();
}

void CEButton::ApplySkinItem(const Skin::_ITEM& item)
{
    CEWnd::ApplySkinItem(item);
    LoadFace();
    UpdateRegion();
    Invalidate();
}

void CEButton::OnDestroy()
{
    if (m_group)
        m_group->Remove(this);
    CEWnd::OnDestroy();
}

void CEButton::Init()
{
    const DWORD style = GetStyle();
    const DWORD type = style & BS_TYPEMASK;
    m_kind = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX         ? Kind::CheckBox
             : type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON ? Kind::Radio
                                                                    : Kind::Push;
    if (type != BS_OWNERDRAW)
        SendMessage(BM_SETSTYLE, LOWORD((style & ~BS_TYPEMASK) | BS_OWNERDRAW));
    m_transparent = (GetExStyle() & WS_EX_TRANSPARENT) != 0;

    RequestSkin(SkinKind::Button);
    UpdateRegion();
    SetCaption(GetWindowText());
    FillFontFromOwner();
    if (style & BS_MULTILINE)
        m_font.format &= ~Gdiplus::StringFormatFlagsNoWrap;
}

void CEButton::SetCaption(const char* text)
{
    m_caption.Clear();
    m_caption.AddText(text);
    Invalidate();
}

void CEButton::UpdateRegion()
{
    if (!m_hWnd)
        return;
    const CSize size = GetWindowRect().Size();
    SetWindowRgn(CreateCornerRegion(size.cx, size.cy, m_rounded ? m_radii : EGPCorners{}), true);
}

void CEButton::OnSize(UINT type, int cx, int cy)
{
    CEWnd::OnSize(type, cx, cy);
    UpdateRegion();
    if (m_image && m_image->stretch && FrameSize().cx != cx)
        m_imageCache.reset();
}

void CEButton::OnSizing(UINT edge, RECT* rect)
{
    CEWnd::OnSizing(edge, rect);
    if (m_imageCache && !m_image->stretch)
        *rect = CRect(CPoint(rect->left, rect->top), FrameSize());
}

BOOL CEButton::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CEButton::OnNcPaint()
{
    DrawNcFrame(this, RGB(255, 0, 0), RGB(0, 0, 255));
}

HBRUSH CEButton::CtlColor(CDC* dc, UINT)
{
    if (!ShowsParent())
        return nullptr;
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
}

LRESULT CEButton::OnSetGroup(WPARAM, LPARAM group)
{
    const bool selected = IsSelected();
    if (m_group)
        m_group->Remove(this);
    m_group = reinterpret_cast<CEButtonGroup*>(group);
    SetSelected(selected);
    return WM_EBUTTON_SETGROUP;
}

LRESULT CEButton::OnSetCheck(WPARAM check, LPARAM)
{
    m_checked = check == BST_CHECKED || check == BST_INDETERMINATE;
    if (m_checked && m_group)
    {
        if (m_group->current && !IsSelected())
            m_group->current->SendMessage(BM_SETCHECK, BST_UNCHECKED);
        m_group->Select(this);
    }
    Invalidate();
    return 0;
}

LRESULT CEButton::OnGetCheck(WPARAM, LPARAM)
{
    return m_checked ? BST_CHECKED : BST_UNCHECKED;
}

void CEButton::Click()
{
    if (m_kind == Kind::CheckBox)
    {
        SetCheck(m_checked ? BST_UNCHECKED : BST_CHECKED);
        return;
    }
    if (m_group)
        m_group->AnnounceSelection(this);
    if (m_kind == Kind::Radio)
        SetCheck(BST_CHECKED);
    else if (m_group)
        m_group->Select(this);
}

BOOL CEButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && (HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == BN_DOUBLECLICKED))
        Click();
    return CEWnd::OnChildNotify(message, wParam, lParam, result);
}

LRESULT CEButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_mouse.Follow(*this, m_group, message, lParam))
        return TRUE;
    if (message == WM_SETTEXT)
        SetCaption(reinterpret_cast<const char*>(lParam));
    return CEWnd::WindowProc(message, wParam, lParam);
}
