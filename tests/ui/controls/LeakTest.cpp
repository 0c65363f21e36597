#include "Host.h"
#include "mfc/AceBtnEx.h"
#include "mfc/EButton.h"
#include "mfc/EEdit.h"
#include "mfc/EHintEdit.h"
#include "mfc/EListCtrl.h"
#include "mfc/EProgress.h"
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
    button.Create("확인", WS_CHILD, kPlace, &parent, 1);
}

void Build(CEStatic& label, CWnd& parent)
{
    label.Create(kLines, WS_CHILD | WS_BORDER, kPlace, &parent);
    label.SetBackColor(0);
    label.SetIconResource(IDB_SCROLL_V, EGPImage::Kind::Bitmap);
    label.UpdateScroll();
}

void Build(CEEdit& edit, CWnd& parent)
{
    edit.SetCornerRadius(4);
    edit.Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, kPlace, &parent, 1);
    edit.SetWindowText(kLines);
}

void Build(CEProgress& bar, CWnd& parent)
{
    bar.Create("", WS_CHILD, kPlace, &parent, 1);
    bar.SetRange(200);
    bar.SetPos(75);
}

void Build(CAceBtnEx& button, CWnd& parent)
{
    button.Create("확인", WS_CHILD, kPlace, &parent, 1);
    button.SetImage(IDB_CLOSE_BUTTON);
}

void Build(CEHintEdit& edit, CWnd& parent)
{
    edit.SetCornerRadius(4);
    edit.Create(WS_CHILD | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, kPlace, &parent, 1);
    edit.SetHint(kLines);
}

void Build(CEListCtrl& list, CWnd& parent)
{
    list.Create(WS_CHILD | WS_BORDER | LVS_REPORT, kPlace, &parent, 1);
    list.m_imageList.Create(IDB_STATUS_ICONS, 16, 0, kColorKey);
    list.SetImageList(list.m_imageList, LVSIL_SMALL);
    list.InsertColumn(0, "이름", LVCFMT_LEFT, 150);
    list.InsertItem(0, EGPTextLine("홍").AddText("길동"));
}

// Only the control and its container: the host's own painting would take as long again.
void Repaint(const CWnd& control, const CWnd& host)
{
    HWND outermost = control.GetParent() == &host ? control.m_hWnd : ::GetParent(control);
    RedrawWindow(outermost, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

template <class Control>
class Leaks : public ControlTest
{
protected:
    // Built hidden, as in a dialog, so that the steps on the way are not painted.
    void Show(Control& control)
    {
        Build(control, m_host);
        control.ShowWindow(SW_SHOWNA);
        ASSERT_TRUE(control.IsWindowVisible());
    }
};

using Controls = testing::Types<CEButton, CEStatic, CEEdit, CEHintEdit, CEListCtrl, CEProgress, CAceBtnEx>;
TYPED_TEST_SUITE(Leaks, Controls);

TYPED_TEST(Leaks, NothingIsLeftByRepainting)
{
    TypeParam control;
    this->Show(control);
    EXPECT_TRUE(LeaksNothing(Rounds(1000), [&] { Repaint(control, this->m_host); }));
}

TYPED_TEST(Leaks, NothingIsLeftByCreatingAndDestroying)
{
    EXPECT_TRUE(LeaksNothing(Rounds(100), [&] {
        TypeParam control;
        this->Show(control);
        Repaint(control, this->m_host);
        this->m_host.commands.clear();
    }));
}
} // namespace
