#pragma once

#include "WindowScopes.h"
#include "mfc/EButton.h"
#include "mfc/EProgress.h"
#include "mfc/EStatic.h"
#include "mfc/dlg/EDialogWnd.h"
#include "mfc/dlg/EProgressOps.h"

#include <optional>

// The shared box's title and size, and the style of every box. The application sets them at start-up.
extern EGPTextLine g_EProgressTitle;
extern int g_EProgressWidth;
extern int g_EProgressHeight;
extern DWORD g_EProgressStyle;

// A popup with a line of text, a progress bar and a Stop or Close button, for long work on the UI thread. It is driven
// through the operations of EProgressOps.h. The user cannot close it before WM_EPROGRESS_STOP, and however it ends,
// its parent and the cursor are put back.
class CEProgressBox : public CEDialogWnd
{
    DECLARE_DYNAMIC(CEProgressBox)

public:
    static constexpr UINT kLabelId = 1025;
    static constexpr UINT kBarId = 1026;
    static constexpr UINT kCloseId = 1027;
    static constexpr UINT kStopId = 1028;
    // A timer of this id on the box closes it.
    static constexpr UINT_PTR kCloseTimer = 1;

    // A box made this way belongs to its maker, and may live on the stack.
    CEProgressBox(int cx, int cy);

    // Creates a hidden box with the shared settings, which deletes itself with its window. Null when that fails.
    static HWND CreateSelfOwned(CWnd* parent);

    // Swallows Esc and Enter.
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    // Receives what EProgressSetData was given.
    virtual void SetData(WPARAM /*code*/, LPARAM /*value*/) {}

    // Whether WM_EPROGRESS_STOP has turned the box into a message.
    bool IsWorkOver() const { return m_workOver; }

    void OnCreateControls() override;
    bool OnInitWindow() override;
    void LayoutControls() override;
    void PostNcDestroy() override;

    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Makes the hourglass the cursor of a window's class, for as long as it lives.
    class ClassWaitCursor
    {
    public:
        explicit ClassWaitCursor(HWND window);
        ClassWaitCursor(const ClassWaitCursor&) = delete;
        ClassWaitCursor& operator=(const ClassWaitCursor&) = delete;
        ~ClassWaitCursor();

    private:
        HWND m_window;
        LONG_PTR m_previous;
    };

    // The one way the box ends, whatever asks: WM_EPROGRESS_CLOSE, WM_CLOSE, the Close button or the close timer.
    // The parent is given back before the box is hidden and destroyed; a result set before stays.
    void Close();
    // The one way the parent gets back its input and its own cursor: Close does it first, and WM_DESTROY does it for a
    // box destroyed some other way, such as with its parent.
    void ReleaseParent();

    LRESULT OnStart(WPARAM, LPARAM);
    LRESULT OnSetRange(WPARAM range, LPARAM);
    LRESULT OnSetPos(WPARAM position, LPARAM);
    LRESULT OnOffset(WPARAM delta, LPARAM);
    LRESULT OnSetText(WPARAM, LPARAM text);
    LRESULT OnStop(WPARAM, LPARAM);
    LRESULT OnWait(WPARAM, LPARAM);
    LRESULT OnSetData(WPARAM code, LPARAM value);
    LRESULT OnShowStop(WPARAM show, LPARAM);
    void OnStopButton();
    void OnSysCommand(UINT command, LPARAM position);
    void OnTimer(UINT_PTR id);

    CEStatic m_label;
    CEProgress m_bar;
    CEButton m_close;
    CEButton m_stop;
    std::optional<ClassWaitCursor> m_parentCursor;
    std::optional<CWaitCursor> m_waitCursor;
    bool m_stopPressed = false;
    bool m_workOver = false;
    bool m_selfOwned = false;
};
