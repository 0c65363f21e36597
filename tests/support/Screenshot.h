#pragma once

#include <windows.h>

#include <string_view>

namespace test
{
// Saves what the screen shows where the window is (all of it for a null window) as build/screenshots/NAME.png.
// Does nothing unless ZUP_SCREENSHOTS is set.
void SaveScreenshot(HWND window, std::string_view name);
} // namespace test
