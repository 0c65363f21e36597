/*
 * Builds the list of steps that plays a user in the import wizard, and reads the wizard's state
 * off its windows. A WizardUser method clicks nothing itself: it appends steps that pair a
 * condition with an action, and these run later in the order added. Windows are looked up afresh
 * when a step runs, so no handle is kept. Open and Next number the wizard's steps while the list
 * is built, hence Open comes before Next, and Unhurried before both.
 */
#include "support/WizardDriver.h"

#include "support/Input.h"
#include "support/Pixel.h"
#include "support/Screenshot.h"

#include <commctrl.h>
#include <dlgs.h>
#include <gtest/gtest.h>

namespace test
{
namespace
{
constexpr UINT_PTR kCompletionTimer = 0x9999;
// No step leaves its progress bar full, so a full one marks a step that has not begun.
constexpr int kNotBegun = 100;

// Asked every few milliseconds while a step runs, so it looks for the wizard only once.
HWND ProgressBar()
{
    // The bar sits in a popup of its own, a top-level window whose owner is the wizard; the owner
    // test passes over popups of other windows. Without a wizard the list is empty and the result
    // is null.
    const HWND wizard = wizard::Window();
    for (HWND window : wizard ? TopWindows() : std::vector<HWND>{})
    {
        if (HWND bar = GetDlgItem(window, IDC_WIZARD_PROGRESS_BAR); bar && GetParent(window) == wizard)
            return bar;
    }
    return nullptr;
}

bool IsIdle()
{
    const HWND list = wizard::Control(IDC_WIZARD_LIST);
    const HWND bar = ProgressBar();
    // A hidden bar alone would also hold between a press of Next and the start of the step, so the
    // mark that Next leaves on the bar must be gone too. An open modal box disables the wizard,
    // which therefore does not count as idle.
    return IsWindowVisible(list) && IsWindowEnabled(GetParent(list)) && !IsWindowVisible(bar) &&
           SendMessage(bar, PBM_GETPOS, 0, 0) != kNotBegun;
}

HWND Header()
{
    return ListView_GetHeader(wizard::Control(IDC_WIZARD_LIST));
}

// For column 0, its check box.
RECT CellRect(int row, int column)
{
    constexpr int kBoxLeft = 5;
    RECT cell{};
    ListView_GetSubItemRect(wizard::Control(IDC_WIZARD_LIST), row, column, LVIR_BOUNDS, &cell);
    // For column 0 the list view gives the bounds of the whole row, so a square is worked out from
    // the row's height. A row from y 20 to 40 gives x 5 to 23 and y 21 to 39.
    if (column == 0)
        SetRect(&cell, kBoxLeft, cell.top + 1, kBoxLeft + cell.bottom - cell.top - 2, cell.bottom - 1);
    return cell;
}

POINT Middle(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
} // namespace

WizardUser& WizardUser::Add(Step step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

WizardUser& WizardUser::Unhurried()
{
    // Counts only for what is added afterwards, since Open and Next read the flag while the list
    // is built.
    m_hurried = false;
    return *this;
}

WizardUser& WizardUser::ChooseSource(int radio, int line)
{
    // `radio` is captured by value, because the step runs long after this method has returned.
    const auto choose = [radio](HWND dialog) { Click(FindChild(dialog, radio)); };
    const auto confirm = [](HWND dialog) {
        SaveScreenshot(dialog, "wizard-source");
        Click(FindChild(dialog, IDC_SOURCE_OK));
    };
    return Add(WhenShown({.control = IDC_SOURCE_OK}, choose, line))
        .Add(WhenShown({.control = IDC_SOURCE_OK}, confirm, line));
}

WizardUser& WizardUser::Open(const std::string& path, int line)
{
    const auto choose = [path](HWND dialog) { ChooseFile(dialog, path); };
    // Sets the count to 1 now and gives the lambda its own copy, so later calls of Next do not
    // change the timer id it posts. A further Open starts the count at 1 again.
    const auto hurry = [step = m_step = 1] { PostMessage(wizard::Window(), WM_TIMER, step, 0); };
    Add(WhenShown({.className = kDialogClass, .control = cmb1}, choose, line));
    // Waits for the wizard's window first: a message posted to a null handle would go to the queue
    // of the posting thread instead.
    return m_hurried ? Add(When([] { return IsWindowVisible(wizard::Window()); }, hurry, line)) : *this;
}

WizardUser& WizardUser::Next(int line)
{
    // The count goes up when Next is called, not when the button is pressed: Open, Next, Next post
    // the ids 1, 2 and 3.
    const auto press = [step = ++m_step, hurried = m_hurried] {
        // Set before the click, so that IsIdle cannot take the pause after the click for the end
        // of the step.
        SendMessage(ProgressBar(), PBM_SETPOS, kNotBegun, 0);
        Click(wizard::Control(IDC_WIZARD_NEXT));
        if (hurried)
            PostMessage(wizard::Window(), WM_TIMER, step, 0);
    };
    return Do(press, line);
}

WizardUser& WizardUser::Finish(const std::string& text, const Action& look, int line)
{
    if (m_hurried)
    {
        // The timer message is posted only while the wizard is enabled; a disabled one already has
        // a box in front of it.
        Add(When([] { return IsWindowVisible(wizard::Control(IDC_WIZARD_FINISH)); },
                 [] {
                     if (IsWindowEnabled(wizard::Window()))
                         PostMessage(wizard::Window(), WM_TIMER, kCompletionTimer, 0);
                 },
                 line));
    }
    // The closing message is a plain box: neither icon nor the sound that comes with one.
    const auto plain = [look](HWND box) {
        // A static control that holds an icon answers with its handle, so a nonzero answer from a
        // visible child is a failure.
        for (HWND child : Descendants(box))
            EXPECT_FALSE(IsWindowVisible(child) && SendMessage(child, STM_GETICON, 0, 0)) << "an icon shows";
        SaveScreenshot(box, "wizard-completion");
        if (look)
            look();
    };
    // Two steps wait for the same box: this one only looks at it, and the one from Answer closes
    // it.
    Add(WhenShown({.className = kDialogClass, .shows = text}, plain, line));
    return Answer(text, IDOK, line);
}

WizardUser& WizardUser::ImportAll(const std::string& path, int rows, int line)
{
    // The line is handed on, as the default argument would give the steps the line of this call
    // instead of the test's.
    return Open(path, line).Next(line).Next(line).Finish("등록 완료 개수: " + std::to_string(rows), {}, line);
}

WizardUser& WizardUser::Do(Action action, int line)
{
    return Add(When(IsIdle, std::move(action), line));
}

WizardUser& WizardUser::Press(int button, int line)
{
    return Do([button] { Click(wizard::Control(button)); }, line);
}

WizardUser& WizardUser::MapColumn(int column, int entry, int line)
{
    // Entry 0 takes two presses of the down key, entry 3 takes five: one for the title and four
    // for the entries 0 to 3.
    const auto choose = [entry](HWND menu) {
        SaveScreenshot(nullptr, "wizard-menu");
        // The first stop is the menu's title.
        for (int stop = 0; stop < entry + 2; ++stop)
            PressKey(menu, VK_DOWN);
        PressKey(menu, VK_RETURN);
    };
    return Do([column] { wizard::ClickHeading(column); }, line).Add(WhenShown({.className = kMenuClass}, choose, line));
}

WizardUser& WizardUser::Answer(const std::string& text, int button, int line)
{
    const auto answer = [button](HWND box) { Click(FindChild(box, button)); };
    return Add(WhenShown({.className = kDialogClass, .shows = text}, answer, line));
}

WizardUser& WizardUser::DuringStep(Action action, int line)
{
    // Before the popup exists the handle is null, which counts as not visible, so the step goes on
    // waiting.
    return Add(When([] { return IsWindowVisible(ProgressBar()); }, std::move(action), line));
}

HWND wizard::Window()
{
    for (HWND window : TopWindows())
    {
        // The wizard is known by a control that it holds, not by its title or class.
        if (GetDlgItem(window, IDC_WIZARD_SELECT_NONE))
            return window;
    }
    return nullptr;
}

HWND wizard::Control(int id)
{
    return GetDlgItem(Window(), id);
}

std::vector<std::string> wizard::Headings()
{
    std::vector<std::string> headings;
    for (int column = 1; column < Header_GetItemCount(Header()); ++column)
    {
        // Room for 63 bytes and the terminator; a longer heading comes back cut off.
        char text[64] = "";
        HDITEM item{};
        item.mask = HDI_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        Header_GetItem(Header(), column, &item);
        headings.emplace_back(text);
    }
    return headings;
}

std::string wizard::Checks()
{
    constexpr int kOnTick = 7; // from the box's left edge
    const HWND list = Control(IDC_WIZARD_LIST);
    std::string checks;
    for (int row = 0; row < ListView_GetItemCount(list); ++row)
    {
        const RECT box = CellRect(row, 0);
        // One pixel decides: 7 to the right of the box's edge and halfway down. The window colour
        // there means that no tick is drawn.
        checks += PixelAt(list, box.left + kOnTick, Middle(box).y) == GetSysColor(COLOR_WINDOW) ? '-' : 'x';
    }
    return checks;
}

std::string wizard::ToolTip(int row)
{
    constexpr int kToolsPerRow = 1000;
    NMTTDISPINFOA request{};
    // Like a tool-tip window, the desktop has no control id.
    request.hdr = {GetDesktopWindow(), static_cast<UINT_PTR>(row) * kToolsPerRow + 1, TTN_NEEDTEXTA};
    // Asks the list as a tool-tip window would. Row 3 goes by the id 3001, and the text pointer
    // stays null unless the list fills it in, which gives an empty string.
    SendMessage(Control(IDC_WIZARD_LIST), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    return request.lpszText ? request.lpszText : "";
}

void wizard::ClickCell(int row, int column)
{
    Click(Control(IDC_WIZARD_LIST), Middle(CellRect(row, column)));
}

void wizard::PointAtCell(int row, int column)
{
    MoveMouse(Control(IDC_WIZARD_LIST), Middle(CellRect(row, column)));
}

void wizard::ClickHeading(int column)
{
    RECT heading{};
    Header_GetItemRect(Header(), column, &heading);
    MoveMouse(Header(), Middle(heading));
    Click(Header(), Middle(heading));
}
} // namespace test
