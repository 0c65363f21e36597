/*
 * Reads and operates the windows that an export shows. The functions that return a Step pair a
 * window to wait for with what to do once it is shown; the others act at once on a window already
 * found.
 */
#include "support/ExportDriver.h"

#include "support/Input.h"

#include <stdexcept>

namespace test::exports
{
std::string LabelOf(HWND window)
{
    return TextOf(FindChild(window, {.className = "Static"}));
}

std::string MessageOf(HWND box)
{
    constexpr int kSystemBoxText = 0xFFFF;
    return ClassOf(box) == kDialogClass ? TextOf(FindChild(box, kSystemBoxText)) : LabelOf(box);
}

std::string ProposedName(HWND saveDialog)
{
    const HWND combo = FindChild(saveDialog, cmb13);
    return TextOf(IsWindowVisible(combo) ? combo : FindChild(saveDialog, edt1));
}

// Matches the start of the caption, so "예" also finds "예(&Y)". Hidden buttons are passed over.
void Press(HWND box, const std::string& button)
{
    for (const HWND control : Descendants(box))
    {
        if (IsWindowVisible(control) && TextOf(control).starts_with(button))
            return Click(control);
    }
    throw std::runtime_error("there is no button " + button);
}

Step Start(int line)
{
    return WhenShown(
        kDialog, [](HWND dialog) { Click(FindChild(dialog, kOkButton)); }, line);
}

Step SaveAs(const std::string& path, int line)
{
    // The path is captured by copy, as the handler may run after the caller's string is gone.
    return WhenShown(
        kSaveDialog, [path](HWND dialog) { ChooseFile(dialog, path); }, line);
}

Step AgreeToReplace(int line)
{
    return WhenShown(
        {.className = kDialogClass, .control = IDYES}, [](HWND box) { Press(box, "예"); }, line);
}

Step DeclineToOpen(int line)
{
    return WhenShown(
        kQuestion, [](HWND box) { Press(box, "아니"); }, line);
}
} // namespace test::exports
