#include "FileDialog.h"

#include "SavedDirectory.h"

#include <algorithm>
#include <cderr.h>

CFileDialog::CFileDialog(bool open, const char* defaultExtension, const char* fileName, DWORD flags, const char* filter,
                         CWnd* parent)
    : m_open(open), m_defaultExtension(defaultExtension), m_path(fileName), m_flags(flags),
      m_filter(filter ? filter : ""), m_parent(GetSafeHwnd(parent))
{
    std::ranges::replace(m_filter, '|', '\0');
    m_filter.push_back('\0');
}

INT_PTR CFileDialog::DoModal()
{
    constexpr int kPathBytes = 4 * MAX_PATH;
    char path[kPathBytes];
    lstrcpyn(path, m_path, kPathBytes);

    // Without a hook or a template the system shows its newest dialog.
    OPENFILENAME request{};
    request.lStructSize = sizeof(request);
    request.hwndOwner = GetSafeHwnd(CWnd::GetSafeOwner(CWnd::FromHandle(m_parent)));
    request.lpstrFilter = m_filter.front() ? m_filter.c_str() : nullptr;
    request.lpstrFile = path;
    request.nMaxFile = kPathBytes;
    request.lpstrDefExt = m_defaultExtension.IsEmpty() ? nullptr : m_defaultExtension.GetString();
    request.Flags = m_flags | OFN_EXPLORER | OFN_ENABLESIZING | OFN_NOCHANGEDIR;

    const CSavedDirectory directory; // the open dialog ignores OFN_NOCHANGEDIR
    const auto show = m_open ? GetOpenFileName : GetSaveFileName;
    bool chosen = show(&request);
    if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME)
    {
        // The proposed name is none that a file can have, and the user has not seen the dialog yet.
        path[0] = '\0';
        chosen = show(&request);
    }

    m_path = chosen ? path : "";
    return chosen ? IDOK : IDCANCEL;
}
