/*
 * Checks the pure geometry behind moving and resizing dialogs, with plain rectangles and no
 * window. It covers which border a point hits, how a rectangle grows to a minimum, where a window
 * is centred, and when the margin is dropped on small monitors.
 */
#include "mfc/dlg/DialogGeometry.h"

#include "Host.h"

using namespace BorderHit;

TEST(DialogGeometry, BorderHasThinStripsAndTwoLargerGrips)
{
    // On a 300 x 200 window the strips are 3 pixels thick, the top left grip is 8 pixels square
    // and the bottom right one 15. The right and bottom edges are exclusive, so x = 300 is
    // outside.
    const std::pair<CPoint, UINT> cases[] = {
        {{100, 2}, Top},           {{100, 3}, 0},
        {{7, 7}, Top | Left},      {{8, 7}, 0},
        {{2, 100}, Left},          {{297, 100}, Right},
        {{296, 100}, 0},           {{298, 1}, Top | Right},
        {{1, 198}, Left | Bottom}, {{285, 185}, Right | Bottom},
        {{284, 185}, 0},           {{100, 197}, Bottom},
        {{300, 100}, 0},           {{-1, -1}, 0},
    };
    for (const auto& [point, sides] : cases)
        EXPECT_EQ(HitTestBorderStrips(point, {0, 0, 300, 200}), sides) << point.x << ',' << point.y;
}

TEST(DialogGeometry, OnlyGrabbedSidesGiveWayToTheMinimum)
{
    const CRect small(100, 100, 150, 150);
    // Growing from 50 x 50 to 80 x 60 moves left to 150 - 80 = 70 and top to 150 - 60 = 90.
    EXPECT_EQ(KeepMinimumSize(small, Top | Left, {80, 60}), CRect(70, 90, 150, 150));
    EXPECT_EQ(KeepMinimumSize(small, Bottom, {80, 60}), CRect(100, 100, 150, 160));
    EXPECT_EQ(KeepMinimumSize(small, Bottom | Right, {-1, -1}), small);
}

TEST(DialogGeometry, CentringStaysInsideTheBoundsAndFavoursTheTopLeft)
{
    const CRect bounds(0, 0, 1000, 800);
    EXPECT_EQ(CenterWithin({200, 100}, {100, 100, 500, 400}, bounds), CPoint(200, 200));
    // Centring would give (1000, -200); the bounds pull it back to (800, 0).
    EXPECT_EQ(CenterWithin({200, 100}, {900, -300, 1300, 0}, bounds), CPoint(800, 0));
    EXPECT_EQ(CenterWithin({1200, 900}, bounds, bounds), CPoint(0, 0));
}

TEST(DialogGeometry, TheMarginIsGivenUpOnceOnASmallMonitorAndTakenBackOnALargeOne)
{
    WorkAreaFit fit({100, 50});
    CSize minimum(900, 400);
    CRect window(0, 0, 950, 500);
    EXPECT_FALSE(fit.Apply({1920, 1080}, minimum, window));
    // The minimum width of 900 exceeds 800, so 100 is taken off it and off the window. The height
    // of 400 fits, so its 50 stays. A repeated call must not subtract again.
    EXPECT_TRUE(fit.Apply({800, 600}, minimum, window));
    EXPECT_FALSE(fit.Apply({800, 600}, minimum, window));
    EXPECT_EQ(minimum, CSize(800, 400));
    EXPECT_EQ(window, CRect(0, 0, 850, 500));
    EXPECT_TRUE(fit.Apply({1920, 1080}, minimum, window));
    EXPECT_EQ(window, CRect(0, 0, 950, 500));
}
