/*
 * Plays a user's mouse and keyboard in two ways. Clicks, keys and text are posted straight to one
 * window, after a check that it is visible and enabled; the functions for the real mouse go
 * through the system's input instead and make no such check. ChooseFile fills in a file dialog
 * directly rather than typing.
 */
#include "support/Input.h"

#include "support/FindWindow.h"

#include <gtest/gtest.h>

#include <dlgs.h>

namespace test
{
namespace
{
bool IsReachable(HWND window)
{
    // A null handle counts as not visible. The expectation does not stop the test, so callers must
    // return on false.
    const bool reachable = IsWindowVisible(window) && IsWindowEnabled(window);
    EXPECT_TRUE(reachable) << "No user could reach " << window << ". On the screen:\n" << DescribeWindows();
    return reachable;
}

void SendMouse(DWORD action)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = action;
    SendInput(1, &input, sizeof(input));
}
} // namespace

void Click(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    Click(window, {client.right / 2, client.bottom / 2});
}

void Click(HWND window, POINT point)
{
    if (!IsReachable(window))
        return;
    PostMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    PostMessage(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void PressKey(HWND window, UINT virtualKey)
{
    if (!IsReachable(window))
        return;
    const UINT scanCode = MapVirtualKey(virtualKey, MAPVK_VK_TO_VSC);
    PostMessage(window, WM_KEYDOWN, virtualKey, MAKELPARAM(1, scanCode));
    // The flags say that the key was down before and is now released, as for a real key. They
    // belong to the upper half of lParam, beside the scan code.
    PostMessage(window, WM_KEYUP, virtualKey, MAKELPARAM(1, scanCode | KF_REPEAT | KF_UP));
}

void TypeText(HWND window, std::string_view text)
{
    if (!IsReachable(window))
        return;
    // Unsigned, so that a byte above 127 is not extended to a negative character code.
    for (const unsigned char character : text)
        PostMessage(window, WM_CHAR, character, 1);
}

void ChooseFile(HWND fileDialog, const std::string& path)
{
    const HWND combo = FindChild(fileDialog, cmb13);
    // The name field may be a combo box or a plain edit box, depending on the dialog. A missing
    // combo is not visible either, so that case also falls through to the edit box.
    const HWND name = IsWindowVisible(combo) ? combo : FindChild(fileDialog, edt1);
    if (!IsReachable(name))
        return;
    SetWindowText(name, path.c_str());
    PostMessage(fileDialog, WM_COMMAND, IDOK, 0);
}

void MoveMouse(HWND window, POINT point)
{
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
    // A move by zero, which adds real mouse input at the place where SetCursorPos put the cursor.
    SendMouse(MOUSEEVENTF_MOVE);
}

void PressMouse()
{
    SendMouse(MOUSEEVENTF_LEFTDOWN);
}

void ReleaseMouse()
{
    SendMouse(MOUSEEVENTF_LEFTUP);
}
} // namespace test
