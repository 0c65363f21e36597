#include "Host.h"
#include "mfc/EStatic.h"
#include "res/resource.h"

using namespace test;

namespace
{
class Label : public ControlTest
{
protected:
    void Create(DWORD style, const char* text = "가나다")
    {
        ASSERT_TRUE(m_label.Create(text, kShown | style, CRect(10, 10, 210, 110), &m_host));
    }

    CRect Ink() { return InkOf(m_label, m_label.GetClientRect()); }

    CEStatic m_label;
};

TEST_F(Label, PlacesItsTextByStyleAlignmentAndPadding)
{
    Create(SS_RIGHT);
    EXPECT_NEAR(Ink().right, 200, 6);
    EXPECT_NEAR(Ink().CenterPoint().y, 50, 3);

    m_label.SetAlign(Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentFar);
    m_label.SetPadding(30, 0, 0, 20);
    m_label.SetWindowText("라마");
    EXPECT_EQ(m_label.GetPage().GetCount(), 1);
    EXPECT_EQ(m_label.GetWindowText(), "라마");
    EXPECT_NEAR(Ink().left, 33, 3);
    EXPECT_NEAR(Ink().bottom, 77, 4);

    const CRect enabled = Ink();
    m_label.EnableWindow(false);
    EXPECT_EQ(Ink(), enabled) << "the native class adds no text of its own";
}

TEST_F(Label, HasAPlainRoundedOrSeeThroughBackgroundInsideItsBorder)
{
    m_label.SetBackColor(kRed);
    m_label.SetBorderColor(kBlue);
    Create(WS_BORDER);
    EXPECT_EQ(ColorAt(m_label, 0, 0), kRed);
    EXPECT_EQ(ToArgb(FramePixelAt(m_label, 0, 50)), kBlue);

    m_label.SetExtraColor(kGreen);
    m_label.SetCornerRadius(10);
    m_label.Invalidate();
    EXPECT_EQ(ColorAt(m_label, 0, 0), kGreen);
    EXPECT_EQ(ColorAt(m_label, 100, 5), kRed);

    m_label.SendMessage(WM_ESKIN_SETCOLOR, 0, 0x00FFFFFF);
    EXPECT_EQ(ColorAt(m_label, 100, 5), kHostBack);
}

TEST_F(Label, AnIconPushesTheTextAsideAndAPictureReplacesIt)
{
    Create(0);
    const CRect plain = Ink();
    const int iconWidth = ImageSize(LoadBitmapResource(IDB_SCROLL_H).get()).cx;
    m_label.SetIconResource(IDB_SCROLL_H, EGPImage::Kind::Bitmap);
    EXPECT_EQ(Ink().right, plain.right + iconWidth);

    m_label.SetIconResource(0, EGPImage::Kind::Bitmap);
    m_label.SetImageRecord({IDB_SCROLL_V, EGPImage::Kind::Bitmap, 1});
    EXPECT_LE(Ink().right, 10);
}

TEST_F(Label, TimersBringBackTheTextAndHideTheWindow)
{
    Create(0);
    m_label.SetTextHidden(true);
    EXPECT_TRUE(Ink().IsRectEmpty());
    m_label.SetTimer(CEStatic::kShowTextTimer, 1);
    EXPECT_TRUE(PumpUntil([&] { return !Ink().IsRectEmpty(); }));
    m_label.SetTimer(CEStatic::kHideTimer, 1);
    EXPECT_TRUE(PumpUntil([&] { return !m_label.IsWindowVisible(); }));
}

TEST_F(Label, ScrollsByWheelAndPageUntilItsLastLineShows)
{
    EGPTextPage page;
    for (int line = 0; line < 20; ++line)
        page.Add(EGPTextLine(line < 19 ? "." : "마지막 줄은 길어서 눈에 띕니다"));
    Create(0);
    m_label.SetPage(page);
    m_label.UpdateScroll();

    CSize size;
    m_label.MeasurePage(&size, 200);
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(m_label, SB_VERT, &info);
    EXPECT_EQ(info.nMax, size.cy - 100 + 80);
    EXPECT_LT(Ink().Width(), 10);

    const int step = static_cast<int>(info.nPage);
    const auto reaches = [&](int at) { return PumpUntil([&] { return GetScrollPos(m_label, SB_VERT) == at; }); };
    ASSERT_TRUE(PumpUntil([&] { return SkinnedBar(m_label, SB_VERT); }));
    SendMessage(SkinnedBar(m_label, SB_VERT), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_TRUE(reaches(step));
    Click(SkinnedBar(m_label, SB_VERT), {5, 98});
    EXPECT_TRUE(reaches(3 * step));

    for (int lines = 0; lines < 20; ++lines)
        m_label.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_TRUE(reaches(info.nMax - step + 1));
    EXPECT_GT(Ink().Width(), 100);
    EXPECT_LT(Ink().bottom, 100);
}

TEST_F(Label, WrappedItStillGetsItsSkinAndPaintsWithoutAScrollRange)
{
    m_host.skin.emplace().AddItem(Skin::Item("CEStatic").Colors(Skin::BackColors(kRed)));
    Create(WS_VSCROLL);
    SetScrollRange(m_label, SB_VERT, 0, 0, FALSE);
    ShowScrollBar(m_label, SB_VERT, TRUE);
    EXPECT_EQ(ColorAt(m_label, 100, 5), kRed);
    EXPECT_NEAR(Ink().CenterPoint().y, 50, 3);
}
} // namespace
