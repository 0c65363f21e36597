#pragma once

// The servers' addresses, from the string values under ZUP_SETTINGS_KEY. Each call reads anew.

#include "util/EString.h"

#include <string>

namespace Settings
{
// "MemberPage" and "GroupOrderPage", with the platform library's member-API text in place of "%s".
[[nodiscard]] CEString MemberPage(ETextView memberApi);
[[nodiscard]] CEString GroupOrderPage(ETextView memberApi);

// "MemberPage" as it was when made, for a loop that fills in a member-API text for each request: reading the
// registry would cost a tenth of the request.
class MemberPagePattern
{
public:
    MemberPagePattern();
    [[nodiscard]] CEString Fill(ETextView memberApi) const;

private:
    std::string m_pattern;
};

// The HTTPS address of `path` on "SyncHost"; empty when that is not set.
[[nodiscard]] CEString SyncServerPage(ETextView path);
} // namespace Settings
