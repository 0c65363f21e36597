#pragma once

// The framework's message loops. Each filters through CWinApp::PreTranslateMessage and throws what a handler threw.
// Each ends on WM_QUIT and posts it again, so that the loops further out end too.

#include <windows.h>

#include <functional>

// Runs until the window is destroyed or `isDone` says so; false when WM_QUIT ended it. While the queue is empty the
// window gets WM_KICKIDLE. After an exception the loop can simply be entered again.
bool AfxRunModalLoop(HWND window, const std::function<bool()>& isDone = {});

// Handles the waiting messages, for at most `limitMs`, to keep windows alive during long work. False on WM_QUIT.
bool AfxPumpMessages(DWORD limitMs = INFINITE);

// Filters, translates and dispatches a message taken from the queue.
void AfxDispatchMessage(MSG& message);
