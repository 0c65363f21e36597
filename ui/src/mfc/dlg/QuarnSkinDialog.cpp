#include "mfc/dlg/QuarnSkinDialog.h"

#include "mfc/AceDC.h"

#include <algorithm>

namespace
{
constexpr int kCapWidth = 50;
constexpr int kTileLength = 100; // of the top and bottom bitmaps' middle, and of the side bitmaps
constexpr int kCornerEllipse = 4;
constexpr CSize kCloseMargin{10, 7};
constexpr LOGFONT kCaptionFont{14, 0, 0, 0, FW_HEAVY, 0, 0, 0, HANGUL_CHARSET, 0, 0, 0, FF_SWISS, "굴림"};

CSize SizeOf(const CBitmap& bitmap)
{
    BITMAP info{};
    bitmap.GetBitmap(&info);
    return {info.bmWidth, info.bmHeight};
}

// Both caps of a top or bottom bitmap, and its middle repeated between them.
void DrawStrip(CDC& dc, const CBitmap& strip, int y, int width)
{
    const int height = SizeOf(strip).cy;
    for (int x = kCapWidth; x < width - kCapWidth; x += kTileLength)
        dc.DrawBitmap(x, y, kTileLength, height, strip, kCapWidth, 0);
    dc.DrawBitmap(0, y, kCapWidth, height, strip, 0, 0);
    dc.DrawBitmap(width - kCapWidth, y, kCapWidth, height, strip, kCapWidth + kTileLength, 0);
}
} // namespace

IMPLEMENT_DYNAMIC(CQuarnSkinDialog, CDialog)

BEGIN_MESSAGE_MAP(CQuarnSkinDialog, CDialog)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CQuarnSkinDialog::CQuarnSkinDialog(int width, int height, UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_size(width, height)
{
}

CRect CQuarnSkinDialog::GetInnerRect() const
{
    CRect inner = GetClientRect();
    inner.DeflateRect(m_frameSideWidth, m_frameTopHeight, m_frameSideWidth, m_frameBottomHeight);
    return inner;
}

BOOL CQuarnSkinDialog::OnInitDialog()
{
    CDialog::OnInitDialog();

    const int width = GetClientRect().Width();
    m_closeButton.Create("닫기", WS_CHILD | WS_VISIBLE, CRect(width - 32, 4, width - 6, 30), this, IDCANCEL);
    m_closeButton.SetFont(GetFont());

    m_frameTopHeight = SizeOf(m_frameTop).cy;
    m_frameSideWidth = SizeOf(m_frameLeft).cx;
    m_frameBottomHeight = SizeOf(m_frameBottom).cy;
    if (m_size.cx > 0 && m_size.cy > 0)
        SetWindowPos(nullptr, 0, 0, m_size.cx, m_size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    m_captionFont.CreateFontIndirect(&kCaptionFont);
    m_ready = true;
    return TRUE;
}

void CQuarnSkinDialog::OnSize(UINT /*type*/, int cx, int cy)
{
    Default();
    if (m_closeButton.m_hWnd)
    {
        const CSize size = m_closeSize.cx > 0 ? m_closeSize : m_closeButton.GetWindowRect().Size();
        m_closeButton.MoveWindow(cx - size.cx - kCloseMargin.cx, kCloseMargin.cy, size.cx, size.cy, false);
    }
    SetWindowRgn(CreateRoundRectRgn(0, 0, cx + 1, cy + 1, kCornerEllipse, kCornerEllipse), true);
}

BOOL CQuarnSkinDialog::OnEraseBkgnd(CDC* dc)
{
    if (!m_ready)
        return FALSE;

    const CRect client = GetClientRect();
    CAceDC buffer(dc);
    buffer.FillSolidRect(client, RGB(255, 255, 255));
    DrawSides(buffer);
    DrawStrip(buffer, m_frameTop, 0, client.Width());
    DrawStrip(buffer, m_frameBottom, client.bottom - m_frameBottomHeight, client.Width());

    const CSelection font(buffer, m_captionFont);
    buffer.SetBkMode(TRANSPARENT);
    buffer.SetTextColor(m_captionColour);
    CRect caption(20, 10, client.Width() - 24, 50);
    buffer.DrawText(GetWindowText().View(), caption, DT_NOPREFIX);
    return FALSE;
}

void CQuarnSkinDialog::DrawSides(CDC& dc)
{
    const CRect inner = GetInnerRect();
    for (int y = inner.top; y < inner.bottom; y += kTileLength)
    {
        const int rows = std::min<int>(kTileLength, inner.bottom - y);
        dc.DrawBitmap(0, y, m_frameSideWidth, rows, m_frameLeft, 0, 0);
        dc.DrawBitmap(inner.right, y, m_frameSideWidth, rows, m_frameRight, 0, 0);
    }
}

void CQuarnSkinDialog::OnLButtonDown(UINT /*keys*/, CPoint point)
{
    ClientToScreen(&point);
    SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}
