#pragma once

#include "Wnd.h"

#include <commdlg.h>

// The system's open or save dialog. It leaves the current directory alone.
class CFileDialog
{
public:
    // The filter reads "Text files|*.txt|All files|*.*||". Any of the texts may be null.
    explicit CFileDialog(bool open, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                         CWnd* parent = nullptr);

    // IDOK or IDCANCEL.
    INT_PTR DoModal();
    // The full path, after IDOK.
    [[nodiscard]] CString GetPathName() const { return m_path; }

private:
    bool m_open;
    CString m_defaultExtension;
    CString m_path;
    DWORD m_flags;
    std::string m_filter;
    HWND m_parent;
};
