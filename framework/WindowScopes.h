#pragma once

#include <windows.h>

// Stops a window from painting until the end of the scope, then repaints it. Does nothing to a hidden window, which
// WM_SETREDRAW would make visible. Of nested scopes only the outermost acts.
class [[nodiscard]] CSuspendedRedraw
{
public:
    explicit CSuspendedRedraw(HWND window);
    CSuspendedRedraw(const CSuspendedRedraw&) = delete;
    CSuspendedRedraw& operator=(const CSuspendedRedraw&) = delete;
    ~CSuspendedRedraw();

private:
    HWND m_window;
};

// Disables a window until the end of the scope. One that is null or disabled already is left as it is.
class [[nodiscard]] CDisabledWindow
{
public:
    explicit CDisabledWindow(HWND window);
    CDisabledWindow(const CDisabledWindow&) = delete;
    CDisabledWindow& operator=(const CDisabledWindow&) = delete;
    ~CDisabledWindow();

private:
    HWND m_window;
};

class [[nodiscard]] CWaitCursor
{
public:
    CWaitCursor() : m_previous(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor() { SetCursor(m_previous); }

private:
    HCURSOR m_previous;
};
