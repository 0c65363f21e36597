#pragma once

#include <windows.h>

// The file dialog's saved state under HKEY_CURRENT_USER.
class CRegistryEx
{
public:
    // The value "OpenState"; 0 when it is missing or not a 32-bit number.
    [[nodiscard]] static DWORD ReadFileDialogState();

    // Creates the key when needed. False when the value was not stored.
    static bool WriteFileDialogValue(const char* valueName, DWORD value);
};
