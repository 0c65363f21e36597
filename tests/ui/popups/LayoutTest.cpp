#include "Controls.h"
#include "mfc/EUiHelper.h"
#include "ui/popups/Popups.h"

#include <array>

namespace test
{
namespace
{
constexpr int kFill = CEUiHelper::kFill;
constexpr int kAutoLine = CEUiHelper::kAutoLine;
constexpr RECT kNoGap = CEUiHelper::kNoGap;
constexpr CRect kStart(1, 1, 34, 23);

class LayoutTest : public PopupTest
{
protected:
    LayoutTest()
    {
        for (CStatic& child : m_children)
            child.Create("", WS_CHILD | WS_VISIBLE, kStart, &m_parent);
    }

    CRect PlaceOf(std::size_t child) { return RectIn(m_parent, m_children.at(child)); }

    std::array<CStatic, 6> m_children;
};

TEST_F(LayoutTest, RowsUseUpTheAreaFromBothEdgesAndMoveTogether)
{
    CEUiHelper layout({0, 0, 400, 300}, {10, 20, 30, 40});
    layout.Add(&m_children[0], 50, 20, {1, 2, 3, 4}, 30, Place::Top | Place::Left);
    layout.Add(&m_children[1], 60, 30, {0, 2, 5, 4}, 30, Place::Top | Place::Right);
    layout.Add(&m_children[2], kFill, kFill, {0, 2, 0, 4}, 30, Place::Top | Place::Left | Place::EndRow);
    layout.Add(nullptr, 10, 10, kNoGap, kAutoLine, Place::Bottom | Place::Left | Place::EndRow);
    layout.Add(&m_children[3], CEUiHelper::kOwnSize, CEUiHelper::kOwnSize, {7, 0, 0, 6}, 32,
               Place::Bottom | Place::Centre | Place::EndRow);
    layout.Add(&m_children[4], kFill, kFill, {1, 2, 3, 4}, kAutoLine, Place::Top | Place::Left);
    EXPECT_EQ(PlaceOf(0), kStart);

    layout.Apply();
    EXPECT_EQ(PlaceOf(0), CRect(11, 27, 61, 47));
    EXPECT_EQ(PlaceOf(1), CRect(305, 22, 365, 52));
    EXPECT_EQ(PlaceOf(2), CRect(64, 22, 305, 52));
    EXPECT_EQ(PlaceOf(3), CRect(181, 217, 214, 239));
    EXPECT_EQ(PlaceOf(4), CRect(11, 58, 367, 208));

    layout.Apply();
    EXPECT_EQ(layout.GetBounds(), CRect(11, 22, 367, 239));
}

TEST_F(LayoutTest, FlagsShowHideEnableAndRemove)
{
    m_children[2].ShowWindow(SW_HIDE);
    m_children[2].EnableWindow(false);
    {
        CEUiHelper layout({0, 0, 400, 300});
        layout.Add(&m_children[0], 50, 20, kNoGap, kAutoLine, Place::Top | Place::Left | Place::Remove);
        layout.Add(&m_children[1], 50, 20, kNoGap, kAutoLine, Place::Top | Place::Left | Place::Hide);
        layout.Add(&m_children[2], 50, 20, kNoGap, kAutoLine, Place::Top | Place::Left | Place::Show | Place::Enable);
        layout.Add(&m_children[3], 50, 20, kNoGap, kAutoLine, Place::Left);
    }
    EXPECT_FALSE(m_children[0].IsWindowVisible() || m_children[0].IsWindowEnabled());
    EXPECT_EQ(PlaceOf(0), kStart);
    EXPECT_FALSE(m_children[1].IsWindowVisible());
    EXPECT_EQ(PlaceOf(1), CRect(5, 5, 55, 25));
    EXPECT_TRUE(m_children[2].IsWindowVisible() && m_children[2].IsWindowEnabled());
    EXPECT_EQ(PlaceOf(3), kStart) << "it was given no vertical place";
}
} // namespace
} // namespace test
