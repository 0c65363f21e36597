#include "support/Settings.h"

#include <windows.h>

namespace test
{
namespace
{
constexpr char kKey[] = "Software\\QUARN\\ZupImport";
}

Setting::Setting(const char* name, const std::string& value) : m_name(name)
{
    RegSetKeyValueA(HKEY_CURRENT_USER, kKey, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

Setting::~Setting()
{
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kKey, m_name);
}
} // namespace test
