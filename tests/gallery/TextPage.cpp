#include "gallery/Gallery.h"
#include "mfc/EHintEdit.h"
#include "mfc/EStatic.h"
#include "res/resource.h"

#include <list>

namespace
{
using gallery::Sheet;

CEString NumberedLines(const char* separator)
{
    CEString text;
    for (int line = 1; line <= 30; ++line)
        text += CEString::Format("%d번째 줄의 내용입니다.%s", line, separator);
    return text;
}

EGPTextLine RichLine()
{
    EGPText badge("중요");
    badge.textColor = kOpaqueWhite;
    badge.fillColor = 0xFFF61400;
    badge.radius = 4;
    badge.spacing = 4;
    EGPText bold("굵은 글씨");
    bold.style = Gdiplus::FontStyleBold;
    EGPTextLine line;
    line.Add(badge).Add(bold).AddText("와 보통");
    return line;
}

void ShowLabels(CWnd& parent)
{
    Sheet sheet(&parent, "글", 580, 380);
    std::list<CEStatic> labels;
    const auto add = [&](const char* text, DWORD style, int height = 40) -> CEStatic& {
        labels.emplace_back().SetBorderColor(0xFFCCCCCC);
        labels.back().Create(text, Sheet::kControl | style, sheet.Place(170, height), &sheet);
        return labels.back();
    };

    add("왼쪽", WS_BORDER);
    add("가운데", SS_CENTER).SetBackColor(0xFFF2F2F2);
    add("오른쪽", SS_RIGHT).SetBackColor(0xFFF2F2F2);
    add("", 0).SetLine(RichLine());
    add("비치는 바탕", 0).SetBackColor(0);

    CEStatic& withIcon = add("그림이 있는 글", 0);
    withIcon.SetIconResource(IDP_TOAST, EGPImage::Kind::Png);
    withIcon.SetBackColor(0xFF0078D7);
    withIcon.SetTextColor(kOpaqueWhite);

    CEStatic& rounded = add("아래 표시된 항목 이름을 클릭하면 항목 이름을 변경할 수 있습니다.", 0, 180);
    rounded.SetBackColor(0xFFEFEFFF);
    rounded.SetPadding(4, 4, 4, 4);
    rounded.SetCornerRadius(8);

    add(NumberedLines("\n").c_str(), WS_BORDER, 180).UpdateScroll();
    CEStatic& scrolled = add(NumberedLines("\n").c_str(), WS_VSCROLL, 180);
    scrolled.UpdateScroll();
    scrolled.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 9999));
    sheet.WaitPopup();
}

void ShowEdits(CWnd& parent)
{
    Sheet sheet(&parent, "입력", 580, 340);
    std::list<CEHintEdit> edits;
    const auto add = [&](const char* text, DWORD style, int radius, int height = 28) -> CEHintEdit& {
        CEHintEdit& edit = edits.emplace_back();
        edit.SetFontSize(13);
        edit.SetPadding(4, 3, 4, 2);
        edit.SetCornerRadius(radius);
        edit.SetBorderColors(0xFF7A7A7A, 0xFF605DF7, 0xFF7A7A7A);
        edit.SetColor(Skin::Slot::BackDisabled, 0xFFF2F2F2);
        edit.CreateEx(0, "Edit", text, Sheet::kControl | WS_BORDER | style, sheet.Place(170, height), &sheet, 0);
        return edit;
    };

    add("홍길동", 0, 0).SetFocus();
    add("둥근 테두리", 0, 4);
    add("읽기 전용", ES_READONLY, 0);
    add("", 0, 4).SetHint("이름을 입력하세요");
    add("", ES_PASSWORD, 4).SetHint("비밀번호");
    add("secret", ES_PASSWORD, 4);

    constexpr DWORD kScrolling = ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;
    add("짧은 글", kScrolling, 0, 180);
    add(NumberedLines("\r\n").c_str(), kScrolling, 6, 180);
    add(NumberedLines(" 그리고 더 길어집니다.\r\n").c_str(), kScrolling | ES_AUTOHSCROLL | WS_HSCROLL, 0, 180);
    sheet.WaitPopup();
}

const gallery::Page kLabels("labels", ShowLabels);
const gallery::Page kEdits("edits", ShowEdits);
} // namespace
