/*
 * Finds windows of this process by polling the system's lists, and turns what is on the screen
 * into text. TopWindows and Descendants collect handles through one callback, First picks the
 * earliest that passes a test, and the Find functions join the two. Nothing is kept between calls,
 * so each answer holds only for the moment of the call.
 */
#include "support/FindWindow.h"

#include <algorithm>

namespace test
{
namespace
{
BOOL CALLBACK Collect(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    // FALSE would end the enumeration after the first window.
    return TRUE;
}

bool Matches(HWND window, const WindowQuery& query)
{
    // Class names are compared without case, as Windows does: "listbox" finds "ListBox". The
    // search for `shows` comes back here for each descendant, but with a query that has only
    // `text`, so it goes no deeper.
    return IsWindowVisible(window) &&
           (query.className.empty() || lstrcmpi(ClassOf(window).c_str(), query.className.c_str()) == 0) &&
           (query.text.empty() || TextOf(window).find(query.text) != std::string::npos) &&
           (query.shows.empty() || FindChild(window, {.text = query.shows})) &&
           (query.control == 0 || FindChild(window, query.control));
}

template <class Test>
HWND First(const std::vector<HWND>& windows, Test test)
{
    const auto found = std::ranges::find_if(windows, test);
    return found == windows.end() ? nullptr : *found;
}

std::string Describe(HWND window)
{
    return ClassOf(window) + " \"" + TextOf(window) + (IsWindowEnabled(window) ? "\"\n" : "\" (disabled)\n");
}
} // namespace

std::string TextOf(HWND window)
{
    // One character more than the length, for the null that GetWindowText writes. The resize then
    // cuts to what was really copied, which is nothing for a null window.
    std::string text(GetWindowTextLength(window) + 1, '\0');
    text.resize(GetWindowText(window, text.data(), static_cast<int>(text.size())));
    return text;
}

std::string ClassOf(HWND window)
{
    char name[256] = "";
    GetClassName(window, name, sizeof(name));
    return name;
}

std::vector<HWND> TopWindows()
{
    std::vector<HWND> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    // EnumWindows lists the windows of the whole desktop, so those of other processes are dropped
    // here.
    std::erase_if(windows, [](HWND window) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        return process != GetCurrentProcessId();
    });
    return windows;
}

std::vector<HWND> Descendants(HWND parent)
{
    std::vector<HWND> windows;
    if (parent) // null would list the top-level windows
        EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND FindTopWindow(const WindowQuery& query)
{
    return First(TopWindows(), [&](HWND window) { return Matches(window, query); });
}

HWND FindChild(HWND parent, const WindowQuery& query)
{
    return First(Descendants(parent), [&](HWND window) { return Matches(window, query); });
}

HWND FindChild(HWND parent, int id)
{
    return First(Descendants(parent), [&](HWND window) { return GetDlgCtrlID(window) == id; });
}

std::string DescribeWindows()
{
    std::string description;
    for (const HWND window : TopWindows())
    {
        if (!IsWindowVisible(window))
            continue;
        description += Describe(window);
        // Descendants gives the whole tree as a flat list, so grandchildren get the same indent as
        // children.
        for (const HWND child : Descendants(window))
        {
            if (IsWindowVisible(child))
                description += "    " + std::to_string(GetDlgCtrlID(child)) + ": " + Describe(child);
        }
    }
    return description;
}
} // namespace test
