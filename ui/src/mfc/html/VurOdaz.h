#pragma once

#include "util/EString.h"

#include <windows.h>

namespace VurOdaz
{
// The string-table entry in which a program keeps its title.
constexpr UINT kAppTitleString = 0xE000;

// Reads a text resource of another module, without running any of its code; `out` is empty when nothing was read.
// A module path that does not exist is taken relative to this library's folder. The type is RT_STRING, or a name
// ("HTML" or "/HTML") whose resource is converted from UTF-8.
CEString& GetFromRES(CEString& out, const char* modulePath, const char* type, UINT id);
} // namespace VurOdaz
