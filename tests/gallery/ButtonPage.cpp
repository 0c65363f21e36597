#include "gallery/Gallery.h"
#include "mfc/EButton.h"
#include "res/resource.h"
#include "support/Input.h"

#include <list>

namespace
{
using gallery::Sheet;

class ButtonSheet : public Sheet
{
public:
    explicit ButtonSheet(CWnd& parent) : Sheet(&parent, "버튼", 570, 380)
    {
        AddStates(Skin::Item());
        AddStates(Skin::Item().Colors(Skin::BlueButtonColors()).Radius(8));
        AddStates(Skin::Item().Colors(Skin::DarkButtonColors() | Skin::ExtraColors()).Radius(8));
        AddStates(Skin::Item().Colors(Skin::DefaultControlColors()).Radius(0));

        Add("선택 안 함", BS_AUTOCHECKBOX);
        Add("선택함", BS_AUTOCHECKBOX).SetCheck(BST_CHECKED);
        for (const char* choice : {"개인", "공용"})
        {
            CEButton& radio = Add(choice, BS_AUTORADIOBUTTON);
            radio.SendMessage(WM_EBUTTON_SETGROUP, 0, reinterpret_cast<LPARAM>(&m_group));
            radio.SetCheck(BST_CHECKED);
        }
        NewLine();

        for (int image : {kCloseGlyphImage, kMinimizeGlyphImage, kSettingsGlyphImage, IDB_CLOSE_BUTTON})
        {
            CEButton& button = Add("", BS_PUSHBUTTON, {30, 30});
            button.SetCornerRadius(0);
            button.SetImage(image);
        }
        Add("두 줄에 걸치는 아주 긴 이름의 버튼", BS_MULTILINE, {130, 50});

        // Only one button can be under the mouse: for the screenshot, the blue one of the hover column.
        if (gallery::IsTakingShots())
        {
            UpdateWindow();
            test::MoveMouse(*m_hovered, m_hovered->GetClientRect().CenterPoint());
        }
    }

private:
    CEButton& Add(const char* text, DWORD style, CSize size = {125, 32})
    {
        CEButton& button = m_buttons.emplace_back();
        button.Create(text, kControl | WS_TABSTOP | style, Place(size.cx, size.cy), this, 0);
        return button;
    }

    void AddStates(const Skin::Item& look)
    {
        const auto add = [&](const char* text) -> CEButton& {
            CEButton& button = Add(text, BS_PUSHBUTTON);
            button.ApplySkinItem(look.Get());
            return button;
        };
        add("보통");
        add("눌림").SetSelected(true);
        add("사용 안 함").EnableWindow(false);
        CEButton& hovered = add("가리킴");
        if (++m_rows == kHoveredRow)
            m_hovered = &hovered;
        NewLine();
    }

    CEButtonGroup m_group;
    static constexpr int kHoveredRow = 2;
    int m_rows = 0;
    CEButton* m_hovered = nullptr;
    std::list<CEButton> m_buttons;
};

const gallery::Page kPage("buttons", [](CWnd& parent) { ButtonSheet(parent).WaitPopup(); });
} // namespace
