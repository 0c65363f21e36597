#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace test
{
constexpr char kDialogClass[] = "#32770"; // also of the system's message boxes and file dialogs
constexpr char kMenuClass[] = "#32768";

// Describes a visible window. What is left out matches anything.
struct WindowQuery
{
    std::string className = {};
    std::string text = {};  // part of its own text
    std::string shows = {}; // part of the text of a visible descendant
    int control = 0;        // the id of a descendant
};

std::string TextOf(HWND window);
std::string ClassOf(HWND window);

// The top-level windows of this process, hidden ones included, front to back.
std::vector<HWND> TopWindows();
std::vector<HWND> Descendants(HWND parent);

// Each gives the frontmost match, or null.
HWND FindTopWindow(const WindowQuery& query);
HWND FindChild(HWND parent, const WindowQuery& query);
HWND FindChild(HWND parent, int id); // visible or not

// The visible windows and their texts, for a failure message.
std::string DescribeWindows();
} // namespace test
