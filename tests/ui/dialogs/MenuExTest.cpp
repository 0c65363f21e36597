#include "mfc/MenuEx.h"

#include "Host.h"

using namespace test;

namespace
{
constexpr COLORREF kMenuGrey = RGB(0xF4, 0xF4, 0xF4);

CSize Measure(CMenuEx& menu, CMenuObject* object)
{
    MEASUREITEMSTRUCT item{};
    item.itemData = reinterpret_cast<ULONG_PTR>(object);
    menu.MeasureItem(&item);
    return {static_cast<int>(item.itemWidth), static_cast<int>(item.itemHeight)};
}

constexpr CRect kItem(0, 0, 120, 21);

void Draw(CMenuEx& menu, CWnd& canvas, CMenuObject* object, UINT state)
{
    const CClientDC dc(&canvas);
    DRAWITEMSTRUCT item{ODT_MENU, 0, 0, ODA_SELECT, state, nullptr, dc, kItem, reinterpret_cast<ULONG_PTR>(object)};
    menu.DrawItem(&item);
}

class MenuEx : public testing::Test
{
protected:
    Host m_host;
    CMenuEx m_menu{&m_host};
};
} // namespace

TEST_F(MenuEx, ReturnsTheCommandOfTheClickedItem)
{
    m_menu.CreatePopupMenu();
    m_menu.LoadIconStrip();
    m_menu.AppendItem(0xFFF0, CMenuEx::kNoIcon, "항목변경하기", MF_GRAYED);
    m_menu.AppendSeparator();
    m_menu.AppendItem(1, 1, "이름");
    m_menu.AppendItem(2, CMenuEx::kNoIcon, "부서");

    int command = 0;
    RunModal([&] { command = m_menu.TrackPopupMenu(TPM_RETURNCMD, 200, 200, &m_host); },
             {WhenShown({.className = kMenuClass}, [&](HWND shown) {
                 CRect separator;
                 GetMenuItemRect(nullptr, m_menu, 1, separator);
                 CWnd::FromHandle(shown)->ScreenToClient(separator);
                 EXPECT_EQ(separator.Height(), 5);
                 EXPECT_EQ(PixelAt(shown, 30, separator.top + 1), kMenuGrey);
                 EXPECT_EQ(PixelAt(shown, 30, separator.top + 2), RGB(0xDD, 0xDD, 0xDD));
                 MoveMouse(shown, {30, separator.bottom + 5});
                 PressMouse();
                 ReleaseMouse();
             })});
    EXPECT_EQ(command, 1);
}

TEST_F(MenuEx, ItemsGrowWithTheOwnersFontAndTheIconStrip)
{
    const CSize plain = Measure(m_menu, m_menu.AddMenuObject(1, 0, "이름"));
    m_menu.LoadIconStrip();
    const SIZE strip = ImageSize(LoadBitmapResource(CMenuEx::kIconStripBitmap).get());
    EXPECT_EQ(Measure(m_menu, m_menu.AddMenuObject(1, 0, "이름")), CSize(plain.cx + strip.cy, plain.cy));

    CFont large;
    large.CreatePointFont(200, "굴림");
    CMenuEx largeMenu(&m_host, large);
    large.DeleteObject();
    EXPECT_GT(Measure(largeMenu, largeMenu.AddMenuObject(1, 0, "이름")).cy, plain.cy + 10);
}

TEST_F(MenuEx, OwnColoursWinOverTheHighlightAndThatOverTheSelection)
{
    CMenuObject* object = m_menu.AddMenuObject(1, CMenuEx::kNoIcon, "a");
    const auto background = [&](UINT state) {
        Draw(m_menu, m_host, object, state);
        return PixelAt(m_host, 100, 10);
    };
    EXPECT_EQ(background(0), kMenuGrey);
    EXPECT_EQ(background(ODS_SELECTED), RGB(0xEA, 0xD8, 0xC7));
    object->highlighted = true;
    EXPECT_EQ(background(ODS_SELECTED), RGB(0x00, 0x6D, 0xB4));
    object->ownColours = {kRed, kBlue};
    EXPECT_EQ(background(ODS_SELECTED), kRed);
}

TEST_F(MenuEx, OnlyAnIndexInsideTheStripShowsAnIcon)
{
    m_menu.LoadIconStrip();
    for (const int index : {-1, 1, 2})
    {
        Draw(m_menu, m_host, m_menu.AddMenuObject(1, index, "a"), 0);
        EXPECT_EQ(InkOf(m_host, {0, 0, 20, kItem.bottom}, kMenuGrey).IsRectEmpty(), index != 1) << index;
    }
}

TEST_F(MenuEx, BuildingAndDrawingLeavesNothingBehind)
{
    EXPECT_TRUE(LeaksNothing(Rounds(100), [&] {
        CMenuEx menu(&m_host);
        menu.CreatePopupMenu();
        menu.LoadIconStrip();
        menu.LoadIconStrip();
        CMenuObject* object = menu.AppendItem(1, 1, "이름");
        Measure(menu, object);
        Draw(menu, m_host, object, ODS_SELECTED);
    }));
}
