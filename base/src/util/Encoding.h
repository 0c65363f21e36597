#pragma once

#include "util/TextView.h"

#include <string>

// Conversion between code pages. A character that the target lacks becomes "?"; a failure gives an empty text.

constexpr unsigned kAnsiCodePage = 0;
constexpr unsigned kUtf7CodePage = 65000;
constexpr unsigned kUtf8CodePage = 65001;

[[nodiscard]] std::wstring EToWide(ETextView text, unsigned codePage = kAnsiCodePage);
[[nodiscard]] std::string EFromWide(std::wstring_view text, unsigned codePage = kAnsiCodePage);
[[nodiscard]] std::string ERecode(ETextView text, unsigned fromCodePage, unsigned toCodePage);
