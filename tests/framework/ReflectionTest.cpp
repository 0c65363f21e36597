/*
 * Checks that messages which Windows sends to a parent reach the control or menu they concern.
 * Parent and the controls write their names to the one list, Parent::seen, so its order shows who
 * was asked first and whether the message went on. A control's keeps flag is the return value of
 * its handler: TRUE stops the message there, FALSE passes it to the parent. Drawing is checked by
 * reading pixels, with red or blue filled in by DrawItem or a brush.
 */
#include "Controls.h"
#include "Frame.h"
#include "ListCtrl.h"
#include "Menu.h"
#include "support/AppPump.h"
#include "support/Input.h"
#include "support/Pixel.h"

#include <gmock/gmock.h>

using namespace test;
using testing::ElementsAre;

namespace
{
constexpr UINT kControlId = 7;
constexpr UINT kFirstMenuId = 300;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr CRect kPlace{0, 0, 200, 200};
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

class Parent : public Frame
{
public:
    std::vector<std::string> seen;

private:
    void OnClicked() { seen.emplace_back("parent"); }
    void OnInserted(NMHDR*, LRESULT*) { seen.emplace_back("parent"); }
    // Stores the offset from the first id, so 301 becomes "item 1".
    void OnMenuItem(UINT id) { seen.push_back("item " + std::to_string(id - kFirstMenuId)); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Parent, Frame)
    ON_BN_CLICKED(kControlId, &Parent::OnClicked)
    ON_NOTIFY(LVN_INSERTITEM, kControlId, &Parent::OnInserted)
    ON_COMMAND_RANGE(kFirstMenuId, kFirstMenuId + 9, &Parent::OnMenuItem)
END_MESSAGE_MAP()

class Button : public CButton
{
public:
    bool keeps = false;

private:
    void DrawItem(DRAWITEMSTRUCT* item) override { CDC(item->hDC).FillSolidRect(&item->rcItem, kRed); }
    BOOL OnClicked()
    {
        // The cast holds only while the owner is a Parent, so a test that puts the control
        // elsewhere must set the owner itself.
        static_cast<Parent*>(GetOwner())->seen.emplace_back("control");
        return keeps;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Button, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &Button::OnClicked)
END_MESSAGE_MAP()

class List : public CListCtrl
{
public:
    bool keeps = false;
    UINT rowHeight = 45;

private:
    void MeasureItem(MEASUREITEMSTRUCT* item) { item->itemHeight = rowHeight; }
    void DrawItem(DRAWITEMSTRUCT* item) override { CDC(item->hDC).FillSolidRect(&item->rcItem, kBlue); }
    BOOL OnInserted(NMHDR*, LRESULT*)
    {
        static_cast<Parent*>(GetOwner())->seen.emplace_back("control");
        return keeps;
    }
    BOOL OnChanging(NMHDR*, LRESULT* veto)
    {
        *veto = TRUE;
        // Passes the notification on although the answer is already set. For LVN_ITEMCHANGING an
        // answer of TRUE forbids the change, and it must survive the parent's turn.
        return FALSE;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(List, CListCtrl)
    ON_WM_MEASUREITEM_REFLECT()
    ON_NOTIFY_REFLECT_EX(LVN_INSERTITEM, &List::OnInserted)
    ON_NOTIFY_REFLECT_EX(LVN_ITEMCHANGING, &List::OnChanging)
END_MESSAGE_MAP()

class Label : public CStatic
{
public:
    CBrush brush;

private:
    // A null brush means that the control has no choice of its own, which leaves the colour to the
    // parent.
    HBRUSH CtlColor(CDC*, UINT kind) { return kind == CTLCOLOR_STATIC ? brush.GetSafeHandle() : nullptr; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Label, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class Reflection : public testing::Test
{
protected:
    Reflection() { parent.Open(); }

    void CreateList()
    {
        // Without a header the first row starts at the top of the list, which the pixel checks
        // count on.
        list.Create(kChild | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER, kPlace, &parent, kControlId);
        list.InsertColumn(0, "이름", LVCFMT_LEFT, 150);
    }

    Parent parent;
    List list;
};

TEST_F(Reflection, AButtonDrawsItselfAndSeesItsClickBeforeTheParent)
{
    Button button;
    button.Create("", kChild | BS_OWNERDRAW, kPlace, &parent, kControlId);
    EXPECT_EQ(PixelAt(button, 50, 50), kRed);

    Click(button);
    PumpPending();
    button.keeps = true;
    Click(button);
    PumpPending();
    // The first click is seen by both, since keeps is still false. The second stops at the
    // control.
    EXPECT_THAT(parent.seen, ElementsAre("control", "parent", "control"));
}

TEST_F(Reflection, ANotificationGoesOnToTheParentUnlessTheControlKeepsIt)
{
    CreateList();
    list.InsertItem(0, "가");
    list.keeps = true;
    list.InsertItem(1, "나");
    EXPECT_THAT(parent.seen, ElementsAre("control", "parent", "control"));
}

TEST_F(Reflection, TheAnswerToANotificationThatGoesOnStillCounts)
{
    CreateList();
    list.InsertItem(0, "가");
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    // The selection was refused by OnChanging, so the bit stays clear.
    EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED), 0U);
}

TEST_F(Reflection, AListInAContainerIsStillMeasuredAndDrawn)
{
    CreateList();
    CWnd container;
    container.Create(nullptr, "", kChild, kPlace, &parent, kControlId);
    list.SetParent(&container);
    // List::OnInserted casts its owner to Parent, and the container is a plain CWnd. The owner
    // must therefore be set before the first item goes in.
    list.SetOwner(&parent);
    list.InsertItem(0, "가");

    list.rowHeight = 60;
    list.MoveWindow(0, 0, 190, 190); // a new size makes it measure again
    // With the new height of 60 the row covers y = 55 but not y = 65. At the old height of 45, y =
    // 55 would lie below the row.
    EXPECT_EQ(PixelAt(list, 50, 55), kBlue);
    EXPECT_NE(PixelAt(list, 50, 65), kBlue);
}

TEST_F(Reflection, AControlChoosesItsColourOrLeavesItToTheParent)
{
    Label label;
    label.Create("", kChild, kPlace, &parent);
    // The brush has no handle yet, so CtlColor returns null and the usual face colour shows.
    EXPECT_EQ(PixelAt(label, 50, 50), GetSysColor(COLOR_BTNFACE));

    label.brush.CreateSolidBrush(kRed);
    label.Invalidate();
    EXPECT_EQ(PixelAt(label, 50, 50), kRed);
}

class ColorMenu : public CMenu
{
    void MeasureItem(MEASUREITEMSTRUCT* item) override
    {
        item->itemWidth = 80;
        item->itemHeight = 40;
    }
    void DrawItem(DRAWITEMSTRUCT* item) override
    {
        // itemData is the pointer given to AppendMenu, not a copy of the colour. The colour must
        // outlive the menu, as the constants here do.
        CDC(item->hDC).FillSolidRect(&item->rcItem, *reinterpret_cast<const COLORREF*>(item->itemData));
    }
};

TEST_F(Reflection, AMenuMeasuresAndDrawsItsOwnItems)
{
    // Another menu whose item has the same id as the first coloured one. Finding the menu by item
    // id alone could pick this one.
    CMenu bystander;
    bystander.CreatePopupMenu();
    bystander.AppendMenu(MF_STRING, kFirstMenuId, "같은 번호");
    ColorMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_OWNERDRAW, kFirstMenuId, &kRed);
    menu.AppendMenu(MF_OWNERDRAW, kFirstMenuId + 1, &kBlue);

    RunModal([&] { menu.TrackPopupMenu(TPM_LEFTALIGN, 200, 200, &parent); },
             {WhenShown({.className = kMenuClass}, [](HWND popup) {
                 // Items are 40 high, so y = 35 lies in the first and y = 75 in the second.
                 EXPECT_EQ(PixelAt(popup, 20, 35), kRed);
                 EXPECT_EQ(PixelAt(popup, 20, 75), kBlue);
                 // Nothing is selected at first, so two steps down reach the second item, whose id
                 // is 301.
                 for (const UINT key : {VK_DOWN, VK_DOWN, VK_RETURN})
                     PressKey(popup, key);
             })});
    // The menu posts its command rather than sending it, so the parent hears of it only once the
    // queue is pumped.
    PumpPending();
    EXPECT_THAT(parent.seen, ElementsAre("item 1"));
}

TEST(ListCtrl, GivesBackTextsOfAnyLength)
{
    Frame frame;
    frame.Open();
    CListCtrl list;
    list.Create(LVS_REPORT, kPlace, &frame, kControlId);
    list.InsertItem(0, "");
    // In a double-byte code page the text takes 1 + 2n bytes: 253, 255 and 257 for 126, 127 and
    // 128, on both sides of 256. The leading "x" makes a character straddle even offsets.
    for (const int characters : {0, 126, 127, 128, 1000})
    {
        std::string text = "x";
        for (int count = 0; count < characters; ++count)
            text += "가";
        list.SetItemText(0, 0, text.c_str());
        EXPECT_EQ(list.GetItemText(0, 0).View(), text) << characters;
    }
}
} // namespace
