#include "Host.h"
#include "mfc/EButton.h"
#include "mfc/EHintEdit.h"
#include "mfc/EListCtrl.h"
#include "mfc/EStatic.h"
#include "res/resource.h"
#include "support/Leaks.h"
#include "support/Pace.h"

using namespace test;

namespace
{
constexpr CRect kPlace(10, 10, 110, 70);
constexpr char kLines[] = "가\r\n나\r\n다\r\n라\r\n마\r\n바";

void Build(CEButton& button, CWnd& parent)
{
    button.SetCornerRadius(6);
    button.Create("확인", kShown, kPlace, &parent, 1);
}

void Build(CEStatic& label, CWnd& parent)
{
    label.Create(kLines, kShown | WS_BORDER, kPlace, &parent);
    label.SetBackColor(0);
    label.SetIconResource(IDB_SCROLL_V, EGPImage::Kind::Bitmap);
    label.UpdateScroll();
}

void Build(CEHintEdit& edit, CWnd& parent)
{
    edit.SetCornerRadius(4);
    edit.Create(kShown | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, kPlace, &parent, 1);
    edit.SetHint(kLines);
}

void Build(CEListCtrl& list, CWnd& parent)
{
    list.Create(kShown | WS_BORDER | LVS_REPORT, kPlace, &parent, 1);
    list.m_imageList.Create(IDB_STATUS_ICONS, 16, 0, kColorKey);
    list.SetImageList(list.m_imageList, LVSIL_SMALL);
    list.InsertColumn(0, "이름", LVCFMT_LEFT, 150);
    list.InsertItem(0, EGPTextLine("홍").AddText("길동"));
}

template <class Control>
class Leaks : public ControlTest
{
protected:
    void Repaint() { m_host.RedrawWindow(kPlace, nullptr, kEverything); }

    static constexpr UINT kEverything = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;
};

// Each check runs at least two batches of its rounds.
using Controls = testing::Types<CEButton, CEStatic, CEHintEdit, CEListCtrl>;
TYPED_TEST_SUITE(Leaks, Controls);

TYPED_TEST(Leaks, NothingIsLeftByRepainting)
{
    TypeParam control;
    Build(control, this->m_host);
    EXPECT_TRUE(LeaksNothing(Rounds(500), [&] { this->Repaint(); }));
}

TYPED_TEST(Leaks, NothingIsLeftByCreatingAndDestroying)
{
    EXPECT_TRUE(LeaksNothing(Rounds(50), [&] {
        TypeParam control;
        Build(control, this->m_host);
        this->Repaint();
        this->m_host.commands.clear();
    }));
}
} // namespace
