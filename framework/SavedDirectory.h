#pragma once

#include <windows.h>

#include <string>

// Goes back to the current directory at the end of the scope.
class [[nodiscard]] CSavedDirectory
{
public:
    CSavedDirectory() : m_directory(GetCurrentDirectoryW(0, nullptr), L'\0')
    {
        GetCurrentDirectoryW(static_cast<DWORD>(m_directory.size()), m_directory.data());
    }
    CSavedDirectory(const CSavedDirectory&) = delete;
    CSavedDirectory& operator=(const CSavedDirectory&) = delete;
    ~CSavedDirectory() { SetCurrentDirectoryW(m_directory.c_str()); }

private:
    std::wstring m_directory; // wide, since the host's folder need not be spellable in the code page
};
