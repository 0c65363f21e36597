#pragma once

// The servers' addresses, from the string values under ZUP_SETTINGS_KEY. Each call reads anew.

#include "util/EString.h"

namespace Settings
{
// "MemberPage" and "GroupOrderPage", with the platform library's member-API text in place of "%s".
[[nodiscard]] CEString MemberPage(ETextView memberApi);
[[nodiscard]] CEString GroupOrderPage(ETextView memberApi);

// The HTTPS address of `path` on "SyncHost"; empty when that is not set.
[[nodiscard]] CEString SyncServerPage(ETextView path);
} // namespace Settings
