#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Input only goes into the queue; it acts when messages are next pumped. Points are in the window's client area.
namespace test
{
// These post messages, and fail the test for a window that a user could not reach: missing, hidden or disabled.
void Click(HWND window);
void Click(HWND window, POINT point);
void PressKey(HWND window, UINT virtualKey);
void TypeText(HWND window, std::string_view text); // ASCII: Wine's edit controls take no posted double-byte text

// Enters the path in the system's open or save dialog and confirms it.
void ChooseFile(HWND fileDialog, const std::string& path);

// These move the real mouse, for code that asks where it is, tracks its leaving or captures it.
void MoveMouse(HWND window, POINT point);
void PressMouse();
void ReleaseMouse();
} // namespace test
