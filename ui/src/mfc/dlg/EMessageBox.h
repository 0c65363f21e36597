#pragma once

#include "mfc/EButton.h"
#include "mfc/EHintEdit.h"
#include "mfc/EStatic.h"
#include "mfc/dlg/EDialogWnd.h"
#include "util/EString.h"

// The style and size limits of every message box. The application sets them at start-up.
extern DWORD g_EMsgBoxStyle;
extern int g_EMsgBoxMinWidth;
extern int g_EMsgBoxMinHeight;
extern int g_EMsgBoxMaxTextWidth; // margins included; longer lines wrap
extern int g_EMsgBoxMaxHeight;    // a taller text scrolls
extern int g_EMsgBoxButtonHeight;

// The skinned modal message box.
class CEMessageBox : public CEDialogWnd
{
    DECLARE_DYNAMIC(CEMessageBox)

public:
    // Options that go with MB_OK, MB_OKCANCEL or MB_YESNO.
    enum : UINT
    {
        kInputLine = 0x01000000,
        kDontShowAgain = 0x02000000, // a check box; when it is ticked, the first button's result carries this bit
        kPassword = 0x04000000,      // the input line shows asterisks
    };

    static constexpr UINT kTextId = 1025;
    static constexpr UINT kFirstButtonId = 1026;
    static constexpr UINT kSecondButtonId = 1027;
    static constexpr UINT kInputId = 1028;
    static constexpr UINT kCheckBoxId = 1029;

    // Returns IDOK or IDCANCEL for MB_OKCANCEL, IDYES or IDNO for MB_YESNO, IDCANCEL for the one button of MB_OK and
    // for Esc or the caption's close button, and 0 when the box cannot be created. The first button stores the text of
    // the input line, empty or not, in `input`.
    static int Show(HWND parent, UINT style, const EGPTextPage& text, CEString* input = nullptr);
    static int Show(HWND parent, UINT style, const char* text, CEString* input = nullptr);

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    CSafePtr<Gdiplus::Bitmap> LoadIconImage() override;
    bool OnInitWindow() override;
    void LayoutControls() override;
    DECLARE_MESSAGE_MAP()

private:
    CEMessageBox(UINT style, const EGPTextPage& text, CEString* input);

    UINT GetButtonSet() const { return m_style & MB_TYPEMASK; }
    bool HasOption(UINT option) const { return (m_style & option) != 0; }
    void CreateButton(CEButton& button, UINT id, SkinImage image, const char* text);
    void CreateButtons();
    void CreateInputLine();
    void FitToText();
    int GetHeightAroundText();

    void OnFirstButton();
    void OnSecondButton();
    void OnSetFocus(CWnd* previous);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);

    CEButton m_first;
    CEButton m_second;
    CEButton m_checkBox;
    CEStatic m_label;
    CEHintEdit m_inputLine;
    const EGPTextPage& m_page;
    CEString* m_input;
    UINT m_style;
};
