#include "mfc/dlg/EMessageBox.h"

#include "mfc/EUiHelper.h"
#include "mfc/html/VurOdaz.h"
#include "util/Library.h"
#include "util/Path.h"

#include <algorithm>

DWORD g_EMsgBoxStyle = WS_CAPTION | WS_SYSMENU;
int g_EMsgBoxMinWidth = 300;
int g_EMsgBoxMinHeight = 180;
int g_EMsgBoxMaxTextWidth = 600;
int g_EMsgBoxMaxHeight = 300;
int g_EMsgBoxButtonHeight = 40;

namespace
{
constexpr CSize kInitialSize(200, 140);
constexpr int kDefaultPadding = 5;
constexpr int kEmptyTextHeight = 80;
constexpr CSize kRoomAroundText(4, 10); // the frame line, and some to spare
constexpr int kGapAboveButtons = 15;
constexpr int kHalfButtonGap = 4;
constexpr int kGapAboveCheckBox = 5;
constexpr int kCheckBoxWidth = 150;
constexpr int kInputHeight = 30;
constexpr int kInputRowHeight = 35;
constexpr int kInputPadding = 2;
constexpr int kInputRadius = 4;

// The host program's title, else the owner's, else the program's file name.
CEString ChooseCaption(const CWnd* owner)
{
    const CEString program = EModulePath(nullptr);
    CEString caption;
    VurOdaz::GetFromRES(caption, program.c_str(), RT_STRING, VurOdaz::kAppTitleString);
    if (caption.IsEmpty() && owner)
        caption = owner->GetWindowText().View();
    return caption.IsEmpty() ? EPathFileName(program) : caption;
}
} // namespace

IMPLEMENT_DYNAMIC(CEMessageBox, CEDialogWnd)

BEGIN_MESSAGE_MAP(CEMessageBox, CEDialogWnd)
    ON_COMMAND(kFirstButtonId, &CEMessageBox::OnFirstButton)
    ON_COMMAND(kSecondButtonId, &CEMessageBox::OnSecondButton)
    ON_WM_SETFOCUS()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

int CEMessageBox::Show(HWND parent, UINT style, const EGPTextPage& text, CEString* input)
{
    CWnd* owner = parent ? FromHandle(parent) : GetSafeOwner();
    CEMessageBox box(style, text, input);
    return box.DoModal(owner ? owner : AfxGetMainWnd());
}

int CEMessageBox::Show(HWND parent, UINT style, const char* text, CEString* input)
{
    EGPTextPage page;
    if (!ETextView(text).empty())
        page.Add(EGPTextLine(text));
    return Show(parent, style, page, input);
}

CEMessageBox::CEMessageBox(UINT style, const EGPTextPage& text, CEString* input)
    : CEDialogWnd(g_EMsgBoxStyle, 0, kInitialSize.cx, kInitialSize.cy), m_page(text), m_input(input), m_style(style)
{
    m_label.SetAlign(Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentNear);
}

BOOL CEMessageBox::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && HasOption(kInputLine))
    {
        OnFirstButton();
        return TRUE;
    }
    return CEDialogWnd::PreTranslateMessage(message);
}

CSafePtr<Gdiplus::Bitmap> CEMessageBox::LoadIconImage()
{
    auto icon = CEDialogWnd::LoadIconImage();
    return icon ? std::move(icon) : LoadBuiltInImage(BuiltInImage::MessageIcon);
}

bool CEMessageBox::OnInitWindow()
{
    SetWindowText(ChooseCaption(FromHandle(GetOwnerWindow())).c_str());

    m_label.Create("", WS_CHILD | WS_VSCROLL, CRect(), this, kTextId);
    m_label.SetPage(m_page);
    m_label.SetFormatFlags(EGPFont::kParagraph);
    m_label.SetTrimming(Gdiplus::StringTrimmingNone);

    CreateButtons();
    if (HasOption(kDontShowAgain))
        m_checkBox.Create("다시보지않기", WS_CHILD | BS_AUTOCHECKBOX, CRect(), this, kCheckBoxId);
    if (HasOption(kInputLine))
        CreateInputLine();
    FitToText();
    return true;
}

void CEMessageBox::CreateButton(CEButton& button, UINT id, SkinImage image, const char* text)
{
    const int imageId = GetSkin()->GetImage(image);
    button.Create(imageId != 0 ? "" : text, WS_CHILD, CRect(), this, id);
    button.SetImage(imageId);
}

void CEMessageBox::CreateButtons()
{
    if (GetButtonSet() == MB_OK || GetButtonSet() == MB_OKCANCEL)
        CreateButton(m_first, kFirstButtonId, SkinImage::OkButton, "확인");
    if (GetButtonSet() == MB_OKCANCEL)
        CreateButton(m_second, kSecondButtonId, SkinImage::CancelButton, "취소");
    if (GetButtonSet() == MB_YESNO)
    {
        CreateButton(m_first, kFirstButtonId, SkinImage::YesButton, "예");
        CreateButton(m_second, kSecondButtonId, SkinImage::NoButton, "아니오");
    }
}

void CEMessageBox::CreateInputLine()
{
    // Without ES_AUTOHSCROLL the line would refuse the keys that do not fit its width.
    m_inputLine.CreateEx(WS_EX_CLIENTEDGE, "Edit", "", WS_CHILD | WS_TABSTOP | ES_NOHIDESEL | ES_AUTOHSCROLL, CRect(),
                         this, kInputId);
    m_inputLine.SetPadding(kInputPadding, kInputPadding, kInputPadding, kInputPadding);
    m_inputLine.SetFont(GetFont());
    m_inputLine.SetCornerRadius(kInputRadius);
    if (HasOption(kPassword))
        m_inputLine.SendMessage(EM_SETPASSWORDCHAR, '*');
    m_inputLine.SetImeNativeOnFocus();
}

int CEMessageBox::GetHeightAroundText()
{
    const CRect padding = GetContentPadding(kDefaultPadding);
    int height = GetSkin()->GetCaptionHeight() + padding.top + padding.bottom + kRoomAroundText.cy;
    height += kGapAboveButtons + g_EMsgBoxButtonHeight;
    if (HasOption(kDontShowAgain))
        height += kGapAboveCheckBox + g_EMsgBoxButtonHeight;
    if (HasOption(kInputLine))
        height += kInputRowHeight;
    return height;
}

void CEMessageBox::FitToText()
{
    const CRect padding = GetContentPadding(kDefaultPadding);
    const int sides = padding.left + padding.right;
    CSize text(0, kEmptyTextHeight);
    if (m_page.GetCount() > 0)
        m_label.MeasurePage(&text, g_EMsgBoxMaxTextWidth - sides);

    const int height = GetHeightAroundText() + text.cy;
    const bool scrolls = height > g_EMsgBoxMaxHeight;
    const int scrollBar = scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int width = std::max<int>(text.cx + sides + kRoomAroundText.cx + scrollBar, g_EMsgBoxMinWidth);
    SetWindowSize(width, std::min(std::max(height, g_EMsgBoxMinHeight), g_EMsgBoxMaxHeight), true);

    // After the sizing, which gave the label the size that its scroll range depends on.
    if (scrolls)
        m_label.UpdateScroll();
    else
        ShowScrollBar(m_label, SB_VERT, FALSE);
}

void CEMessageBox::LayoutControls()
{
    constexpr int kFill = CEUiHelper::kFill;
    constexpr int kAutoLine = CEUiHelper::kAutoLine;
    constexpr UINT kLeft = Place::Bottom | Place::Left | Place::Show;
    constexpr UINT kRight = Place::Bottom | Place::Right | Place::Show;
    const int height = g_EMsgBoxButtonHeight;

    CEUiHelper layout(GetClientRect(), GetContentPadding(kDefaultPadding));
    if (m_second.m_hWnd)
    {
        const int half = layout.GetInnerArea().Width() / 2 - kHalfButtonGap;
        layout.Add(&m_first, half, height, {0, kGapAboveButtons, kHalfButtonGap, 0}, kAutoLine, kLeft);
        layout.Add(&m_second, half, height, {kHalfButtonGap, kGapAboveButtons, 0, 0}, kAutoLine,
                   kRight | Place::EndRow);
    }
    else if (m_first.m_hWnd)
    {
        layout.Add(&m_first, kFill, height, {0, kGapAboveButtons, 0, 0}, kAutoLine, kLeft | Place::EndRow);
    }
    if (HasOption(kDontShowAgain))
        layout.Add(&m_checkBox, kCheckBoxWidth, height, {0, kGapAboveCheckBox, 0, 0}, kAutoLine, kLeft | Place::EndRow);
    if (HasOption(kInputLine))
        layout.Add(&m_inputLine, kFill, kInputHeight, CEUiHelper::kNoGap, kInputRowHeight, kLeft | Place::EndRow);
    layout.Add(&m_label, kFill, kFill, CEUiHelper::kNoGap, kAutoLine, Place::Top | Place::Left | Place::Show);
}

void CEMessageBox::OnFirstButton()
{
    if (GetResult() != 0)
        return;
    if (m_input && HasOption(kInputLine))
        *m_input = m_inputLine.GetText();

    int result = IDCANCEL;
    if (GetButtonSet() == MB_OKCANCEL)
        result = IDOK;
    else if (GetButtonSet() == MB_YESNO)
        result = IDYES;
    if (m_checkBox.GetCheck() == BST_CHECKED)
        result |= kDontShowAgain;
    CloseWith(result);
}

void CEMessageBox::OnSecondButton()
{
    CloseWith(GetButtonSet() == MB_YESNO ? IDNO : IDCANCEL);
}

// Every activation gives the focus to the box itself, not only the first.
void CEMessageBox::OnSetFocus(CWnd* previous)
{
    if (m_inputLine.m_hWnd)
        m_inputLine.SetFocus();
    else
        CEDialogWnd::OnSetFocus(previous);
}

void CEMessageBox::OnKeyDown(UINT key, UINT repeats, UINT flags)
{
    if (key == VK_SPACE && GetButtonSet() == MB_OK)
        CloseWith(IDCANCEL);
    else
        CEDialogWnd::OnKeyDown(key, repeats, flags);
}
