#pragma once

// The gallery shows every control and window of the library under the module's skins. Each source file adds pages:
//
//     const gallery::Page kPage("message-box", [](CWnd& parent) { CEMessageBox::Show(parent, MB_OK, "Hello"); });

#include "mfc/dlg/EDialogWnd.h"

#include <functional>

namespace gallery
{
struct Page
{
    // Shows one window and returns when that is closed or WM_QUIT arrives, as every loop of the framework does.
    using Show = std::function<void(CWnd& parent)>;

    // The name is also that of the page's screenshot.
    Page(const char* name, Show show);
};

// Whether the pages are shown one after the other for their screenshots, where nobody moves the mouse.
bool IsTakingShots();

// An empty popup in the dialogs' skin, to put controls on.
class Sheet : public CEDialogWnd
{
    DECLARE_DYNAMIC(Sheet)

    static constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;

    // Creates and shows the window. cx and cy are its outer size.
    Sheet(CWnd* parent, const char* title, int cx, int cy);

    // The next free place, `cx` by `cy`, left to right and then downwards.
    CRect Place(int cx, int cy);
    void NewLine();

private:
    CPoint m_next;
    int m_lineHeight = 0;
};
} // namespace gallery
