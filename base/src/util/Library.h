#pragma once

#include "UniqueHandle.h"
#include "util/EString.h"

#include <windows.h>

// The DLL or program that this code is linked into.
[[nodiscard]] HMODULE EThisModule();
// The file of a loaded module and its folder; null means the host program. Empty on failure.
[[nodiscard]] CEString EModulePath(HMODULE module);
[[nodiscard]] CEString EModuleFolder(HMODULE module);

// Loads a library by its full path, or by its file name from the host's folder, this module's folder, the system
// folders or PATH, in that order. The current directory, where anyone could plant a library, is never searched.
// A library of that name that is already loaded comes first. Empty on failure.
[[nodiscard]] UniqueLibrary ELoadLibrary(ETextView name);

// An export of `library` as a function of the given type; null when the library or the function is missing.
template <class Function>
[[nodiscard]] Function* EFindFunction(HMODULE library, const char* name)
{
    const FARPROC address = library ? ::GetProcAddress(library, name) : nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
}

// The same for a function whose declaration is in sight: if (auto* init = E_FIND_FUNCTION(library, MAV_Init)) ...
#define E_FIND_FUNCTION(library, function) EFindFunction<decltype(function)>(library, #function)
