#include "mfc/app/RegistryEx.h"

#include "UniqueHandle.h"

namespace
{
constexpr const char* kFileDialogKey = "Software\\QUARN\\FileDialog";
constexpr REGSAM kAccess = KEY_ALL_ACCESS | KEY_WOW64_32KEY;
} // namespace

DWORD CRegistryEx::ReadFileDialogState()
{
    UniqueKey key;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kFileDialogKey, 0, kAccess, key.Put()) != ERROR_SUCCESS)
        return 0;

    DWORD type = REG_NONE;
    DWORD state = 0;
    DWORD size = sizeof(state);
    const LSTATUS status =
        RegQueryValueEx(key.Get(), "OpenState", nullptr, &type, reinterpret_cast<BYTE*>(&state), &size);
    return status == ERROR_SUCCESS && (type == REG_DWORD || type == REG_QWORD) ? state : 0;
}

bool CRegistryEx::WriteFileDialogValue(const char* valueName, DWORD value)
{
    UniqueKey key;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, kFileDialogKey, 0, nullptr, 0, kAccess, nullptr, key.Put(), nullptr) !=
        ERROR_SUCCESS)
        return false;
    return RegSetValueEx(key.Get(), valueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value)) ==
           ERROR_SUCCESS;
}
