#include "mfc/dlg/QuarnSkinDialog.h"

#include "Host.h"
#include "mfc/AceDC.h"
#include "mfc/AceStaticEx.h"
#include "resource.h"
#include "ui/StripedBitmap.h"

using namespace test;

namespace
{
constexpr COLORREF kLeft = RGB(1, 100, 100);
constexpr COLORREF kRight = RGB(2, 100, 100);

class Framed : public CQuarnSkinDialog
{
public:
    Framed(CWnd& owner, int width, int height) : CQuarnSkinDialog(width, height, IDD_POPUP, &owner)
    {
        m_frameTop = StripedBitmap({200, 34}, {kRed, kGreen, kGreen, kBlue});
        m_frameBottom = StripedBitmap({200, 6}, {kBlue, kRed, kRed, kGreen});
        m_frameLeft = StripedBitmap({4, 100}, {kLeft});
        m_frameRight = StripedBitmap({4, 100}, {kRight});
    }

    void Open()
    {
        Create(IDD_POPUP);
        ShowWindow(SW_SHOW);
    }

    using CQuarnSkinDialog::m_closeButton;
    CAceStaticEx label;
    CAceBtnEx check;

private:
    // Labels as the module's dialogs have them: without a brush.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_CTLCOLORSTATIC)
            return CQuarnSkinDialog::WindowProc(message, wParam, lParam);
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    }

    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Control(exchange, IDC_LABEL, label);
        DDX_Control(exchange, IDC_CHECK, check);
    }
};

class QuarnSkinDialog : public testing::Test
{
protected:
    Host m_host;
    Framed m_dialog{m_host, 430, 270};
};
} // namespace

TEST_F(QuarnSkinDialog, RepeatsTheMiddlesAndSidesBetweenTheCaps)
{
    m_dialog.Open();
    EXPECT_EQ(m_dialog.GetInnerRect(), CRect(4, 34, 426, 264));
    const std::pair<CPoint, COLORREF> pixels[] = {
        {{49, 2}, kRed},    {{50, 2}, kGreen},    {{379, 2}, kGreen},   {{380, 2}, kBlue},
        {{49, 264}, kBlue}, {{379, 269}, kRed},   {{380, 264}, kGreen}, {{3, 34}, kLeft},
        {{3, 263}, kLeft},  {{426, 150}, kRight}, {{425, 263}, kWhite},
    };
    for (const auto& [point, colour] : pixels)
        EXPECT_EQ(PixelAt(m_dialog, point.x, point.y), colour) << point.x << ',' << point.y;
    EXPECT_FALSE(Covers(m_dialog, 0, 0));
}

TEST_F(QuarnSkinDialog, AWidthOfZeroKeepsTheTemplatesSize)
{
    Framed dialog(m_host, 0, 500);
    dialog.Open();
    CRect expected(0, 0, 160, 100);
    MapDialogRect(dialog, expected);
    EXPECT_EQ(dialog.GetClientRect(), expected);
}

TEST_F(QuarnSkinDialog, TheCloseButtonKeepsItsSizeAndCancels)
{
    INT_PTR result = 0;
    RunModal([&] { result = m_dialog.DoModal(); }, {WhenShown({.className = kDialogClass}, [&](HWND) {
                 EXPECT_EQ(RectInParent(m_dialog.m_closeButton), CRect(394, 7, 420, 33));
                 Click(m_dialog.m_closeButton);
             })});
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(QuarnSkinDialog, ATemplatesCheckBoxBecomesAToggleButton)
{
    m_dialog.Open();
    Click(m_dialog.check);
    EXPECT_TRUE(PumpAppUntil([&] { return m_dialog.IsDlgButtonChecked(IDC_CHECK); }));
    EXPECT_EQ(m_dialog.check.GetStyle() & BS_TYPEMASK, DWORD{BS_OWNERDRAW});
}

TEST_F(QuarnSkinDialog, ALabelsNewTextReplacesTheOldOne)
{
    m_dialog.Open();
    const CRect area = RectInParent(m_dialog.label);
    m_dialog.label.SetText("WWWWW");
    EXPECT_GT(InkOf(m_dialog, area, kWhite).Width(), 40);
    m_dialog.label.SetTextFormat("%d%%", 5);
    EXPECT_EQ(TextOf(m_dialog.label), "5%");
    EXPECT_LT(InkOf(m_dialog, area, kWhite).Width(), 30);
}

TEST_F(QuarnSkinDialog, OpeningAndClosingLeavesNothingBehind)
{
    EXPECT_TRUE(LeaksNothing(Rounds(100), [&] {
        Framed dialog(m_host, 300, 200);
        dialog.Open();
        dialog.m_closeButton.SetImage(IDB_CLOSE_BUTTON);
        dialog.check.SetFontPoints(12);
        dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        dialog.DestroyWindow();
    }));
}

TEST(AceDC, DrawingReachesTheTargetAtTheEndAndOnlyInsideItsClipBox)
{
    Host host;
    CClientDC target(&host);
    target.FillSolidRect(0, 0, 100, 100, kWhite);
    target.SetBkColor(kBlue);
    IntersectClipRect(target, 20, 20, 60, 60);
    {
        CAceDC buffer(&target);
        buffer.FillSolidRect(0, 0, 30, 30, kRed);
        EXPECT_EQ(GetPixel(target, 25, 25), kWhite);
    }
    EXPECT_EQ(PixelAt(host, 29, 29), kRed);
    EXPECT_EQ(PixelAt(host, 30, 30), kBlue);
    EXPECT_EQ(PixelAt(host, 19, 19), kWhite);
}
