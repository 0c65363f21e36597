// The member import's window: its look, its buttons and the order of its steps.

#include "Import/ImportMemberDlg.h"

#include "FieldMenu.h"
#include "PirraApi.h"
#include "Settings.h"
#include "mfc/EUiHelper.h"
#include "mfc/dlg/EProgressOps.h"
#include "mfc/dlg/ETostBox.h"
#include "res/resource.h"

namespace
{
constexpr UINT_PTR kOpenSheetTimer = 1025;
constexpr UINT kOpenSheetDelayMs = 50;

constexpr Skin::_COLORS kStepButtonColors = Skin::BackColors(0xFFF0F0F5, 0xFF605DF7, 0xFFEFEEFF, 0xFFF0F0F5) |
                                            Skin::BorderColors(0xFFF0F0F5, 0xFF605DF7, 0xFFEFEEFF, 0xFFF0F0F5) |
                                            Skin::TextColors(kOpaqueBlack, kOpaqueWhite, kOpaqueBlack, kOpaqueBlack);

void SkinStepButton(CEButton& button, const Skin::_COLORS& colors)
{
    Skin::Item item;
    item.Colors(colors | Skin::ExtraColors()).Radius(8).Font(12).Align(Gdiplus::StringAlignmentCenter);
    button.SendMessage(WM_ESKIN_APPLYITEM, 0, reinterpret_cast<LPARAM>(&item.Get()));
}

void LayOutStepButtons(CEUiHelper& layout, CEButton& left, CEButton& right)
{
    constexpr CSize kSize{80, 30};
    constexpr RECT kGapLeft{5, 0, 0, 0};
    layout.Add(&left, kSize.cx, kSize.cy, CEUiHelper::kNoGap, CEUiHelper::kAutoLine, Place::Bottom | Place::Left);
    layout.Add(&right, kSize.cx, kSize.cy, kGapLeft, CEUiHelper::kAutoLine,
               Place::Bottom | Place::Right | Place::EndRow);
}
} // namespace

IMPLEMENT_DYNAMIC(CImportMemberDlg, CEDialog)

BEGIN_MESSAGE_MAP(CImportMemberDlg, CEDialog)
    ON_MESSAGE(kReadSheet, &CImportMemberDlg::OnImportStep1)
    ON_MESSAGE(kLoadCompany, &CImportMemberDlg::OnImportStep2)
    ON_MESSAGE(kCheckRows, &CImportMemberDlg::OnImportStep3)
    ON_MESSAGE(kRegister, &CImportMemberDlg::OnImportStep4)
    ON_COMMAND(IDC_MEMBER_NEXT, &CImportMemberDlg::OnNext)
    ON_COMMAND(IDC_MEMBER_BACK, &CImportMemberDlg::OnBack)
    ON_COMMAND(IDC_MEMBER_OPEN_FILE, &CImportMemberDlg::OnOpenFile)
    ON_COMMAND(IDC_MEMBER_CLOSE, &CImportMemberDlg::OnOK)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_MEMBER_LIST, &CImportMemberDlg::OnColumnClick)
    ON_NOTIFY(ELN_DELETECELLDATA, IDC_MEMBER_LIST, &CImportMemberDlg::OnDeleteCellData)
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CImportMemberDlg::Progress::Progress(CWnd* dialog, const char* text) : m_box(EProgressCreate(dialog))
{
    EProgressInit(m_box, kProgressNoBar, text);
}

CImportMemberDlg::Progress::~Progress()
{
    EProgressHide(m_box);
}

CImportMemberDlg::CImportMemberDlg() : CEDialog(IDD_IMPORT_MEMBER)
{
    ModifyFlags(DialogFlag::Resizable, DialogFlag::SwallowEscape | DialogFlag::ScaleFont | DialogFlag::Showable);
    m_initialSize = {900, 600};
}

void CImportMemberDlg::DoDataExchange(CDataExchange* exchange)
{
    CEDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_MEMBER_LIST, m_list);
    DDX_Control(exchange, IDC_MEMBER_NEXT, m_next);
    DDX_Control(exchange, IDC_MEMBER_BACK, m_back);
    DDX_Control(exchange, IDC_MEMBER_OPEN_FILE, m_openFile);
    DDX_Control(exchange, IDC_MEMBER_CLOSE, m_close);
    DDX_Control(exchange, IDC_MEMBER_HINT, m_hint);
}

BOOL CImportMemberDlg::OnInitDialog()
{
    CEDialog::OnInitDialog();
    m_titleLine.Copy(EGPTextLine("사내주소록 > 가져오기"));
    SetWindowText(m_titleLine.GetText().c_str());
    ShowButtons();

    const CEString memberApi = PirraGetMemberApi(0);
    if (memberApi.IsEmpty())
    {
        m_openFile.ShowWindow(SW_SHOW);
        return TRUE;
    }
    m_memberPage = Settings::MemberPage(memberApi);
    m_groupOrderPage = Settings::GroupOrderPage(memberApi);
    SetTimer(kOpenSheetTimer, kOpenSheetDelayMs);
    return TRUE;
}

void CImportMemberDlg::InitControls()
{
    constexpr ARGB kText = 0xFF202020;

    m_list.m_textNormal = kText;
    m_list.m_textSelected = kOpaqueWhite;
    m_list.m_backSelected = 0xFF5198EC;
    m_list.m_font.size = 12; // in the dialog's size a mobile number can lose its last digit to the column's edge
    m_list.LoadStatusIcons();

    m_hint.SetBackColor(0xFFEFEFFF);
    m_hint.SetTextColor(kText);
    m_hint.SetPadding(4, 4, 4, 4);
    m_hint.SetCornerRadius(4);
    m_hint.SetFormatFlags(EGPFont::kParagraph);

    SkinStepButton(m_openFile, Skin::BlueButtonColors());
    SkinStepButton(m_next, kStepButtonColors);
    SkinStepButton(m_back, kStepButtonColors);
    SkinStepButton(m_close, Skin::DarkButtonColors());
}

void CImportMemberDlg::LayoutControls()
{
    constexpr int kHintHeight = 60;
    constexpr RECT kHintGap{0, 0, 0, 2};
    constexpr RECT kListGap{0, 5, 0, 5};
    constexpr int kFill = CEUiHelper::kFill;

    const CRect area = IsChild() ? GetClientRect() : CRect(GetSkin()->CalcClientRect(GetClientRect()));
    CEUiHelper layout(area);
    layout.Add(&m_hint, kFill, kHintHeight, kHintGap, kHintHeight, Place::Top | Place::Right | Place::EndRow);
    LayOutStepButtons(layout, m_back, m_next);
    layout.Add(&m_list, kFill, kFill, kListGap, CEUiHelper::kAutoLine, Place::Top | Place::Left | Place::EndRow);

    // These two take turns with the other two.
    CEUiHelper samePlaces(area);
    LayOutStepButtons(samePlaces, m_openFile, m_close);
}

void CImportMemberDlg::GoStep(Direction direction)
{
    m_currentStep = direction == Direction::Forward ? m_pendingStep : static_cast<Step>(m_currentStep - 1);
    m_pendingStep = kNoStep;
    // A button that is disabled or hidden would take the keyboard with it.
    m_list.SetFocus();
    m_next.EnableWindow(false);
    if (m_currentStep == kNoStep)
        return;

    ShowButtons();
    m_activity = Activity::Posted;
    PostMessage(m_currentStep);
}

void CImportMemberDlg::ShowButtons()
{
    const auto showIf = [](CEButton& button, bool shown) { button.ShowWindow(shown ? SW_SHOW : SW_HIDE); };
    showIf(m_openFile, m_currentStep == kLoadCompany);
    showIf(m_back, m_currentStep == kCheckRows);
    showIf(m_next, m_currentStep != kRegister);
    showIf(m_close, m_currentStep == kRegister);
}

// The first two steps share their numbers with DM_SETDEFID and DM_REPOSITION, which anyone may send to a dialog.
bool CImportMemberDlg::BeginStep(Step step)
{
    if (m_activity != Activity::Posted || m_currentStep != step)
        return false;
    m_activity = Activity::Running;
    return true;
}

void CImportMemberDlg::EndStep(Step next)
{
    m_activity = Activity::Idle;
    m_pendingStep = next;
    m_next.EnableWindow(next != kNoStep);
}

void CImportMemberDlg::ShowNothingToRegister()
{
    // The host may have destroyed the dialog while the step let messages through.
    if (m_hWnd)
        CETostBox::Show(m_hWnd, m_list);
}

void CImportMemberDlg::OnNext()
{
    if (m_activity == Activity::Idle && m_next.IsWindowEnabled())
        GoStep(Direction::Forward);
}

void CImportMemberDlg::OnBack()
{
    if (IsIdleAt(kCheckRows))
        GoStep(Direction::Back);
}

void CImportMemberDlg::OnOpenFile()
{
    if (!IsIdleAt(kNoStep) && !IsIdleAt(kLoadCompany))
        return;
    m_pendingStep = kReadSheet;
    GoStep(Direction::Forward);
}

void CImportMemberDlg::OnOK()
{
    if (m_activity == Activity::Idle)
        CEDialog::OnOK();
}

void CImportMemberDlg::OnCancel()
{
    if (m_activity == Activity::Idle)
        CEDialog::OnCancel();
}

void CImportMemberDlg::OnTimer(UINT_PTR id)
{
    if (id != kOpenSheetTimer)
        return CEDialog::OnTimer(id);
    KillTimer(id);
    OnOpenFile();
}

void CImportMemberDlg::OnColumnClick(NMHDR* header, LRESULT* result)
{
    *result = 1;
    const int column = reinterpret_cast<NMLISTVIEW*>(header)->iSubItem;
    const Import::ColumnMap& map = m_list.GetColumnMap();
    if (!IsIdleAt(kLoadCompany) || column < 1 || column > map.GetCount())
        return;

    if (const auto chosen =
            TrackFieldMenu(*this, map.MenuItems(), static_cast<int>(map.FieldAt(column).field), MF_CHECKED))
        m_list.MapColumn(column, static_cast<Import::Field>(*chosen));
}

void CImportMemberDlg::OnDeleteCellData(NMHDR* header, LRESULT* result)
{
    delete reinterpret_cast<Import::MLIData*>(reinterpret_cast<NMLISTVIEW*>(header)->lParam);
    *result = 1;
}

void CImportMemberDlg::OnDestroy()
{
    m_list.DeleteAllItems();
    CEDialog::OnDestroy();
}
