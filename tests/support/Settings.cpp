/*
 * Writes a string value under the current user's registry key and deletes it on destruction,
 * whatever was there before.
 */
#include "support/Settings.h"

#include "ZupImport.h"

#include <windows.h>

namespace test
{
// Only the pointer is kept, so the name must outlive the object, as a literal does.
Setting::Setting(const char* name, const std::string& value) : m_name(name)
{
    RegSetKeyValueA(HKEY_CURRENT_USER, ZUP_SETTINGS_KEY, name, REG_SZ, value.c_str(),
                    static_cast<DWORD>(value.size() + 1));
}

Setting::~Setting()
{
    RegDeleteKeyValueA(HKEY_CURRENT_USER, ZUP_SETTINGS_KEY, m_name);
}
} // namespace test
