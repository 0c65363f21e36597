#pragma once

#include <windows.h>

#include <string_view>

namespace test
{
// Saves what the screen shows where the window is (all of it for a null window) as build/screenshots/NAME.png.
// Does nothing unless ZUP_SCREENSHOTS is set.
void SaveScreenshot(HWND window, std::string_view name);
// The same to a PNG file of the caller's choice, and always.
[[nodiscard]] bool SaveScreenshotAs(HWND window, const wchar_t* file);
} // namespace test
