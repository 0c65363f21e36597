#include "Host.h"
#include "mfc/CornerRegion.h"
#include "mfc/ENcButton.h"

using namespace test;

namespace
{
TEST(CornerRegion, CutsOnlyTheCornersThatHaveARadius)
{
    const std::pair<EGPCorners, CPoint> cases[] = {{{10, 0, 0, 0}, {0, 0}},
                                                   {{0, 10, 0, 0}, {99, 0}},
                                                   {{0, 0, 10, 0}, {0, 59}},
                                                   {{0, 0, 0, 10}, {99, 59}},
                                                   {{0, 0, 0, 0}, {-1, -1}}};
    for (const auto& [radii, cut] : cases)
    {
        const UniqueRegion region(CreateCornerRegion(100, 60, radii));
        CRect bounds;
        GetRgnBox(region.Get(), bounds);
        EXPECT_EQ(bounds, CRect(0, 0, 100, 60));
        for (const CPoint point : {CPoint(0, 0), {99, 0}, {0, 59}, {99, 59}, {50, 0}, {0, 30}, {33, 20}, {66, 40}})
            EXPECT_EQ(PtInRegion(region.Get(), point.x, point.y) != 0, point != cut) << point.x << ", " << point.y;
    }
}

class CaptionButton : public ControlTest
{
protected:
    static constexpr CPoint kInside{285, -10}; // the caption lies above the client area
    static constexpr CPoint kOutside{100, 100};

    CaptionButton()
    {
        m_button.SetBackColors(kRed, kGreen, kBlue);
        m_button.Init(&m_host, CENcButton::Glyph::Close, 30, 0);
        m_button.SetPosition(m_host, 30, &m_next);
    }

    bool Feed(CENcButton& button, UINT message, CPoint point)
    {
        if (message == WM_NCMOUSEMOVE || message == WM_NCLBUTTONDOWN)
            m_host.ClientToScreen(&point);
        const MSG mouse{m_host, message, 0, MAKELPARAM(point.x, point.y), 0, {}};
        return button.OnMouseMessage(&mouse);
    }

    ARGB Face() const
    {
        GP::EGP context(300, 40);
        m_button.Draw(&context);
        Gdiplus::Color color;
        context.GetBackBuffer()->GetPixel(273, 7, &color);
        return color.GetValue();
    }

    CPoint m_next{300, 4};
    CENcButton m_button;
};

TEST_F(CaptionButton, LinesUpFromRightToLeft)
{
    CENcButton minimize;
    minimize.Init(&m_host, CENcButton::Glyph::Minimize, 20, 0);
    minimize.SetPosition(m_host, 30, &m_next);
    EXPECT_EQ(m_button.GetRect(), CRect(270, 4, 300, 34));
    EXPECT_EQ(minimize.GetRect(), CRect(250, 9, 270, 29));
}

TEST_F(CaptionButton, ClicksOnlyWhenReleasedWhereItWasPressed)
{
    const struct
    {
        UINT message;
        CPoint point;
        bool consumed;
        ARGB face;
    } steps[] = {
        {WM_LBUTTONUP, kInside, false, kRed},      {WM_NCMOUSEMOVE, kInside, true, kBlue},
        {WM_NCMOUSELEAVE, kOutside, false, kRed},  {WM_NCLBUTTONDOWN, kInside, true, kGreen},
        {WM_MOUSEMOVE, kOutside, false, kRed},     {WM_LBUTTONUP, kOutside, false, kRed},
        {WM_NCLBUTTONDOWN, kInside, true, kGreen}, {WM_MOUSEMOVE, kInside, true, kGreen},
        {WM_LBUTTONUP, kInside, true, kRed},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ(Feed(m_button, step.message, step.point), step.consumed);
        EXPECT_EQ(Face(), step.face);
    }
    EXPECT_EQ(GetCapture(), nullptr);

    Feed(m_button, WM_NCLBUTTONDOWN, kInside);
    ReleaseCapture();
    EXPECT_FALSE(Feed(m_button, WM_LBUTTONUP, kInside)) << "the press ended with the capture";
    EXPECT_EQ(Face(), kRed);
}

TEST_F(CaptionButton, IsInertUntilInitialised)
{
    CENcButton inert;
    inert.SetPosition(m_host, 30, &m_next);
    EXPECT_FALSE(Feed(inert, WM_NCLBUTTONDOWN, {270, -10}));
    EXPECT_EQ(m_next.x, 270);
}
} // namespace
