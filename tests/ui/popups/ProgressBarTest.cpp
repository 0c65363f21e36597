/*
 * Checks a progress bar by the pixels it paints and by whether it asks for a repaint. The fixture
 * places a bar of 200 x 20 on the parent, so a share of the range translates directly into
 * columns, and gives it a fill colour that can be told from text and track.
 */
#include "mfc/EProgress.h"
#include "ui/popups/Popups.h"

#include <climits>

namespace test
{
namespace
{
constexpr ARGB kFillColor = 0xFF0000C0;
constexpr UINT kMissingImage = 1;

class ProgressBarTest : public PopupTest
{
protected:
    ProgressBarTest()
    {
        m_font.CreatePointFont(120, "굴림");
        m_parent.SetFont(m_font);
        m_parent.UpdateWindow();
        m_bar.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 30), &m_parent);
        m_bar.SetLook({.fill = kFillColor});
    }

    bool IsFilledAt(int x) { return PixelAt(m_bar, x, 10) == ToColorRef(kFillColor); }

    // The least and the most red in some columns around the middle line.
    std::pair<int, int> RedBetween(int left, int right)
    {
        // The range starts inverted, so the first pixel sets both ends.
        std::pair range(255, 0);
        for (int x = left; x < right; ++x)
        {
            for (int y = 7; y < 13; ++y)
            {
                const int red = GetRValue(PixelAt(m_bar, x, y));
                range = {std::min(range.first, red), std::max(range.second, red)};
            }
        }
        return range;
    }

    CFont m_font;
    CEProgress m_bar;
};

TEST_F(ProgressBarTest, FillsItsShareAndWritesThePercentageInContrast)
{
    m_bar.SetPos(50);
    // The text straddles column 100, where the fill ends. The fill has no red and the track is
    // white, so much red on the left or little on the right can only come from the text.
    EXPECT_GT(RedBetween(85, 100).second, 160) << "white on the bar";
    EXPECT_LT(RedBetween(100, 115).first, 96) << "black on the track";

    // A quarter of this range is 536870911, which multiplied by a width of 200 no longer fits an
    // int. The fill must still be 50 columns, 0 to 49.
    m_bar.SetRange(INT_MAX - 3);
    m_bar.SetPos(m_bar.GetRange() / 4);
    EXPECT_TRUE(IsFilledAt(49));
    EXPECT_FALSE(IsFilledAt(50));

    m_bar.MoveWindow(10, 10, 600, 20);
    EXPECT_TRUE(IsFilledAt(149));
    EXPECT_FALSE(IsFilledAt(150));

    // An empty range must neither divide by zero nor fill the bar.
    m_bar.SetRange(0);
    EXPECT_FALSE(IsFilledAt(20));
}

TEST_F(ProgressBarTest, WithoutItsImageItIsAnOutlineAndASolidFill)
{
    m_bar.SetLook({.border = 0xFFFF0000, .fill = kFillColor, .imageId = kMissingImage});
    m_bar.SetPos(150);
    EXPECT_EQ(PixelAt(m_bar, 199, 10), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(m_bar, 198, 10), RGB(255, 255, 255));
    EXPECT_TRUE(IsFilledAt(2));
    EXPECT_TRUE(IsFilledAt(197));
}

TEST_F(ProgressBarTest, RepaintsOnlyWhenWhatItShowsChanges)
{
    m_bar.SetRange(10'000);
    // Leaves nothing waiting to be painted, so a later update region comes from SetPos.
    m_bar.UpdateWindow();
    // 49 * 200 / 10000 is less than one column; 50 gives exactly one.
    m_bar.SetPos(49);
    EXPECT_FALSE(GetUpdateRect(m_bar, nullptr, FALSE));
    m_bar.SetPos(50);
    EXPECT_TRUE(GetUpdateRect(m_bar, nullptr, FALSE));
}

TEST_F(ProgressBarTest, TheMarqueeMovesByItselfAndStartsOverAfterFourLaps)
{
    m_bar.StartMarquee();
    ASSERT_TRUE(PumpUntil([&] { return m_bar.GetPos() > 0; }));

    // Sends the timer message directly, so each call is one step whatever the clock does.
    const auto step = [&] { m_bar.SendMessage(WM_TIMER, CEProgress::kMarqueeTimer); };
    m_bar.SetPos(80);
    const COLORREF before = PixelAt(m_bar, 60, 10);
    step();
    EXPECT_EQ(m_bar.GetPos(), 81);
    EXPECT_NE(PixelAt(m_bar, 60, 10), before);
    step();
    EXPECT_EQ(m_bar.GetPos(), 0);
}
} // namespace
} // namespace test
