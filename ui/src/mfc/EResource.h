#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

// The bytes of a resource, valid while the module is loaded. A missing resource is logged.
[[nodiscard]] std::optional<std::string_view> EResourceLoad(HMODULE module, UINT id, const char* type);
