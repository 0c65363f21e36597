#pragma once

#include "DataExchange.h"
#include "Wnd.h"

#include <optional>

// A dialog made from a template of the resource module.
class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)

    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Disables the owner (CWnd::GetSafeOwner of the parent), runs until EndDialog and ends through DestroyWindow, also
    // when a handler's exception passes through. Returns what EndDialog was given; IDCANCEL when WM_QUIT or the
    // window's destruction came first; -1 when the dialog could not be made.
    virtual INT_PTR DoModal();
    // Modeless. Without a parent the main window owns it.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Ends a modal dialog once the current handler has returned; hides a modeless one.
    void EndDialog(int result);

    // Gives the dialog its keyboard interface: Tab, Enter, Esc and mnemonics.
    BOOL PreTranslateMessage(MSG* message) override;

    void CheckRadioButton(int first, int last, int checked) { ::CheckRadioButton(m_hWnd, first, last, checked); }
    [[nodiscard]] bool IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id) != BST_UNCHECKED; }

protected:
    // Fills the controls through DoDataExchange. TRUE gives the first control the focus.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Asked after an OnInitDialog that left the dialog where it was; TRUE has it centred. Here: the template names no
    // position.
    virtual BOOL CheckAutoCenter();

    DECLARE_MESSAGE_MAP()

private:
    HWND CreateFromTemplate(HWND owner);
    LRESULT HandleInitDialog(WPARAM, LPARAM);

    UINT m_templateId = 0;
    HWND m_requestedParent = nullptr;
    // Shared with DoModal, which must be able to read it after a dialog has deleted itself.
    std::weak_ptr<std::optional<int>> m_modalResult;
};
