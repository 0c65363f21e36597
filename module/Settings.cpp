#include "Settings.h"

#include "ZupImport.h"

#include <windows.h>

#include <string>

namespace Settings
{
namespace
{
std::string Read(const char* name, const char* fallback)
{
    DWORD size = 0;
    if (::RegGetValueA(HKEY_CURRENT_USER, ZUP_SETTINGS_KEY, name, RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
        ERROR_SUCCESS)
        return fallback;
    std::string value(size, '\0');
    if (::RegGetValueA(HKEY_CURRENT_USER, ZUP_SETTINGS_KEY, name, RRF_RT_REG_SZ, nullptr, value.data(), &size) !=
        ERROR_SUCCESS)
        return fallback;
    return *value.c_str() ? value.c_str() : fallback;
}

// The pattern comes from outside, so it is never used as a format.
CEString Fill(std::string pattern, std::string_view text)
{
    constexpr std::string_view kPlace = "%s";
    for (size_t at = pattern.find(kPlace); at != std::string::npos; at = pattern.find(kPlace, at + text.size()))
        pattern.replace(at, kPlace.size(), text);

    // A scheme has no letter case, and the HTTP clients compare it so. Folded here, the address reads the same in
    // every log line that names it.
    constexpr std::string_view kSecure = "https:";
    if (ETextView(pattern).Range(0, kSecure.size()).EqualsNoCase(kSecure))
        pattern.replace(0, kSecure.size(), kSecure);
    return pattern;
}
} // namespace

CEString MemberPage(ETextView memberApi)
{
    return MemberPagePattern().Fill(memberApi);
}

MemberPagePattern::MemberPagePattern() : m_pattern(Read("MemberPage", "https://%s/member.jsp")) {}

CEString MemberPagePattern::Fill(ETextView memberApi) const
{
    return Settings::Fill(m_pattern, memberApi);
}

CEString GroupOrderPage(ETextView memberApi)
{
    return Fill(Read("GroupOrderPage", "https://%s/group_order.jsp"), memberApi);
}

CEString SyncServerPage(ETextView path)
{
    const std::string host = Read("SyncHost", "");
    return host.empty() ? CEString() : CEString("https://") + host + path;
}
} // namespace Settings
