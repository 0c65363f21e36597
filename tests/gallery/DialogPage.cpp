// The template dialogs, the owner-drawn menu and the controls that are drawn with plain GDI.

#include "gallery/Gallery.h"
#include "mfc/AceListCtrl.h"
#include "mfc/AceStaticEx.h"
#include "mfc/MenuEx.h"
#include "mfc/dlg/EDialog.h"
#include "mfc/dlg/QuarnSkinDialog.h"
#include "res/resource.h"
#include "ui/StripedBitmap.h"

namespace
{
constexpr UINT kEmptyTemplate = 900;
constexpr DWORD kControl = gallery::Sheet::kControl;

// Resizable, with all three caption buttons.
class SkinnedDialog : public CEDialog
{
public:
    explicit SkinnedDialog(CWnd& parent) : CEDialog(kEmptyTemplate, &parent)
    {
        ModifyFlags(0, DialogFlag::Resizable);
        m_initialSize = {480, 260};
        m_minimumSize = {300, 160};
        m_minimizeButton = std::make_unique<CEButton>();
        m_settingsButton = std::make_unique<CEButton>();
        m_titleLine.AddText("사내주소록 > 가져오기");
    }

private:
    void InitControls() override { m_ok.Create("확인", kControl, CRect(), this, IDOK); }

    void LayoutControls() override
    {
        const CRect client = GetClientRect();
        m_ok.MoveWindow(client.right - 92, client.bottom - 42, 80, 30);
    }

    CEButton m_ok;
};

class GdiDialog : public CQuarnSkinDialog
{
public:
    explicit GdiDialog(CWnd& parent) : CQuarnSkinDialog(620, 330, kEmptyTemplate, &parent)
    {
        constexpr COLORREF kFrame = RGB(0x39, 0x3A, 0x90);
        m_frameTop = test::StripedBitmap({200, 36}, {kFrame});
        m_frameBottom = test::StripedBitmap({200, 3}, {kFrame});
        m_frameLeft = test::StripedBitmap({3, 100}, {kFrame});
        m_frameRight = test::StripedBitmap({3, 100}, {kFrame});
        m_captionColour = RGB(255, 255, 255);
    }

private:
    BOOL OnInitDialog() override
    {
        SetWindowText("주소록 가져오기");
        CQuarnSkinDialog::OnInitDialog();
        m_closeButton.SetImage(IDB_CLOSE_BUTTON);

        m_label.Create("", kControl, CRect(12, 46, 600, 66), this);
        m_list.Create(kControl | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(12, 70, 608, 280), this, 0);
        m_round.Create("취소", kControl, CRect(444, 290, 519, 315), this, IDCANCEL);
        m_square.Create("확인", kControl, CRect(533, 290, 608, 315), this, IDOK);
        m_round.SetRadius(10);
        for (CWnd* control : std::initializer_list<CWnd*>{&m_label, &m_list, &m_round, &m_square})
            control->SetFont(GetFont());

        FillList();
        m_label.SetTextFormat("%d개의 항목이 있습니다.", m_list.GetItemCount());
        return TRUE;
    }

    void FillList()
    {
        m_icons.Create(IDB_STATUS_ICONS, 16, 0, kColorKey);
        m_list.SetImageList(m_icons, LVSIL_SMALL);
        m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        m_list.EnableSort(true);
        m_list.InsertColumn(0, "이름", LVCFMT_LEFT, 130);
        m_list.InsertColumn(1, "상태", LVCFMT_LEFT, 130);
        m_list.InsertColumn(2, "이동전화", LVCFMT_RIGHT, 120);
        m_list.InsertColumn(3, "진행", LVCFMT_CENTER, 208);

        for (const char* name : {"김민준", "이서연", "박지호", "최수아", "정도윤"})
        {
            const int row = m_list.AddRow();
            m_list.SetCheck(row, row % 2 == 0);
            m_list.SetCellText(row, 0, name);
            m_list.SetCellText(row, 1, "등록 대기");
            m_list.SetCellText(row, 2, "010-5550-0123");
            m_list.GetCell(row, 1)->imageIndex = row;
            AListCell& bar = *m_list.GetCell(row, 3);
            bar.progress = bar.sortByValue = true;
            bar.value = row * 25;
        }
        m_list.GetCell(1, 1)->bold = true;
        m_list.GetCell(2, 0)->enabled = false;
        m_list.GetCell(3, 2)->backColour = RGB(255, 209, 155);
        m_list.SetItemState(4, LVIS_SELECTED, LVIS_SELECTED);

        NMLISTVIEW sortByProgress{};
        sortByProgress.hdr = {m_list, 0, LVN_COLUMNCLICK};
        sortByProgress.iSubItem = 3;
        SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&sortByProgress));
    }

    CImageList m_icons;
    CAceStaticEx m_label;
    CAceListCtrl m_list;
    CAceBtnEx m_round;
    CAceBtnEx m_square;
};

void ShowMenu(CWnd& parent)
{
    CMenuEx menu(&parent);
    menu.CreatePopupMenu();
    menu.LoadIconStrip();
    menu.AppendItem(1, CMenuEx::kNoIcon, "항목변경하기", MF_GRAYED);
    menu.AppendSeparator();
    menu.AppendItem(2, CMenuEx::kNoIcon, "▼선택안함");
    menu.AppendItem(3, 1, "아이디");
    menu.AppendItem(4, CMenuEx::kNoIcon, "이동전화")->highlighted = true;

    const CPoint at = parent.GetWindowRect().CenterPoint();
    menu.TrackPopupMenu(TPM_RETURNCMD, at.x, at.y, &parent);
}

const gallery::Page kSkinnedDialog("dialog-skinned", [](CWnd& parent) { SkinnedDialog(parent).DoModal(); });
const gallery::Page kRoundDialog("dialog-round", [](CWnd& parent) {
    SkinnedDialog dialog(parent);
    CESkin& skin = *dialog.GetSkin();
    skin.SetShape(SkinShape::Round);
    skin.SetRadius(10);
    skin.ClearImage(SkinImage::Caption);
    skin.SetCaptionHeight(32);
    skin.SetColor(SkinColor::Caption, 0xFFEDEDED);
    skin.SetImage(SkinImage::CloseButton, kCloseGlyphImage);
    dialog.DoModal();
});
const gallery::Page kGdiDialog("dialog-gdi", [](CWnd& parent) { GdiDialog(parent).DoModal(); });
const gallery::Page kMenu("dialog-menu", ShowMenu);
} // namespace
