/*
 * Drives the member import dialog as a user would and reads back what it shows. Windows are looked
 * up anew for each question, so nothing goes stale when the dialog closes or opens a popup. The
 * Step makers pair a condition on the screen with an action, and ImportSheet strings them together
 * from file dialog to closing. Where a control draws its own colours or ticks, the answer comes
 * from its pixels.
 */
#include "support/MemberImportDriver.h"

#include "support/Input.h"

#include <algorithm>
#include <commctrl.h>
#include <dlgs.h>
#include <map>
#include <span>

namespace test::members
{
namespace
{
constexpr int kPopupTextId = 0x401; // of the progress box and of the toast
constexpr int kProgressBarId = 0x402;
constexpr int kFirstField = 2; // of the field menu's items, after the title and the separator

// A popup of the dialog that has such a control, also while it is still hidden.
HWND FindPopup(int control)
{
    const HWND dialog = Dialog();
    for (HWND window : TopWindows())
    {
        // Without the check for a null dialog, windows that have no owner would match it, as null
        // equals null.
        if (dialog && GetWindow(window, GW_OWNER) == dialog && FindChild(window, control))
            return window;
    }
    return nullptr;
}

HWND OpenMenu()
{
    return FindTopWindow({.className = kMenuClass});
}

// The dialog counts as idle when it is enabled, shows the button that marks the stage, and has
// neither a popup nor a menu open. The popup counts even while hidden, so a step does not slip in
// before a progress box or toast appears. `shown` is captured by value because the condition is
// tested after this function has returned.
Step WhenIdleWith(Button shown, Action action, int line)
{
    const auto isIdle = [shown] {
        return IsWindowEnabled(Dialog()) && IsWindowVisible(ButtonOf(shown)) && !FindPopup(kPopupTextId) && !OpenMenu();
    };
    return When(isIdle, std::move(action), line);
}

// The first action may be empty and is then skipped, which lets a caller leave out a look at some
// stage. The second must be callable.
Action Both(Action first, Action second)
{
    return [first = std::move(first), second = std::move(second)] {
        if (first)
            first();
        second();
    };
}

// What a window shows in `area` of its client area, row by row, read in one copy: a pixel at a time from the screen
// would take seconds.
std::vector<COLORREF> PixelsIn(HWND window, const RECT& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return {};

    // Paints what is still invalid in the whole top-level window now; otherwise the copy could
    // hold an outdated picture.
    RedrawWindow(GetAncestor(window, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height; // top row first
    format.bmiHeader.biPlanes = 1;
    // With 32 bits a pixel the rows have no padding, so the bits can be read below as one run of
    // width * height values.
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HDC screen = GetDC(window);
    const HDC copy = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateDIBSection(copy, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    // GDI may batch drawing calls, so the copy has to be finished before the bits are read
    // directly.
    GdiFlush();
    std::vector<COLORREF> pixels;
    for (const uint32_t pixel : std::span(static_cast<const uint32_t*>(bits), size_t(width) * height))
        pixels.push_back(RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF));
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, screen);
    return pixels;
}

// The rectangle is in the header's own coordinates, which do not change when the list scrolls
// sideways. To get a place in the list, callers add the left edge of a row.
RECT ColumnRect(int column)
{
    RECT rect{};
    Header_GetItemRect(ListView_GetHeader(List()), column, &rect);
    return rect;
}
} // namespace

std::string SampleSheet()
{
    return BuiltFile("members.csv");
}

HWND Dialog()
{
    return FindTopWindow({.className = kDialogClass, .text = "사내주소록 > 가져오기"});
}

HWND List()
{
    // The list's scrolling frame may carry its id too.
    return Dialog() ? FindChild(Dialog(), {.className = WC_LISTVIEW}) : nullptr;
}

HWND Progress()
{
    return FindPopup(kProgressBarId);
}

HWND Toast()
{
    // The progress box has the same text control as the toast, so it must be ruled out first.
    return Progress() ? nullptr : FindPopup(kPopupTextId);
}

HWND ButtonOf(Button button)
{
    // The values of Button are the control ids. Without a dialog this gives null, which Click
    // reports as unreachable.
    return GetDlgItem(Dialog(), static_cast<int>(button));
}

void Press(Button button)
{
    Click(ButtonOf(button));
}

int RowCount()
{
    return ListView_GetItemCount(List());
}

std::string CellText(int row, int column)
{
    char text[1024] = "";
    // The list writes straight into this buffer, which works because its window belongs to this
    // process. Longer text is cut at 1023 bytes.
    ListView_GetItemText(List(), row, column, text, sizeof(text));
    return text;
}

// Asks the list for the text of a tooltip by sending the request that a tooltip control would
// send, so no mouse has to hover. The id holds the cell: row 2, column 3 gives 2 * 1000 + 1 + 3 =
// 2004. A request that nobody fills in gives an empty string.
std::string CellTip(int row, int column)
{
    constexpr int kToolsPerRow = 1000;
    NMTTDISPINFOA request{};
    request.hdr = {nullptr, static_cast<UINT_PTR>(row) * kToolsPerRow + 1 + column, static_cast<UINT>(TTN_NEEDTEXTA)};
    SendMessage(List(), WM_NOTIFY, request.hdr.idFrom, reinterpret_cast<LPARAM>(&request));
    return request.lpszText ? request.lpszText : "";
}

POINT CellCentre(int row, int column)
{
    RECT bounds{};
    ListView_GetItemRect(List(), row, &bounds, LVIR_BOUNDS);
    const RECT title = ColumnRect(column);
    // The row's left edge turns negative when the list is scrolled sideways. With bounds.left at
    // -50 and a column from 100 to 200, x is -50 + 150 = 100.
    return {bounds.left + (title.left + title.right) / 2, (bounds.top + bounds.bottom) / 2};
}

// The colour that lies farthest from the cell's background, which is that of the text where a stroke covers a pixel.
COLORREF TextColourOf(int row, int column)
{
    RECT bounds{};
    ListView_GetItemRect(List(), row, &bounds, LVIR_BOUNDS);
    const RECT title = ColumnRect(column);
    std::map<COLORREF, int> counts;
    for (const COLORREF pixel : PixelsIn(
             List(), {bounds.left + title.left + 1, bounds.top + 1, bounds.left + title.right - 1, bounds.bottom - 1}))
        ++counts[pixel];
    if (counts.empty())
        return CLR_INVALID;

    // The commonest colour is taken as the background. Distance is the sum of the three channel
    // differences: from white, pure red lies 510 away and a blended (255, 128, 128) only 254, so
    // smoothed edges lose to full strokes. A cell of one colour returns that colour.
    const COLORREF back = std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
    const auto distance = [back](COLORREF colour) {
        return std::abs(GetRValue(colour) - GetRValue(back)) + std::abs(GetGValue(colour) - GetGValue(back)) +
               std::abs(GetBValue(colour) - GetBValue(back));
    };
    return std::ranges::max_element(counts, {}, [&](const auto& count) { return distance(count.first); })->first;
}

Icon IconOf(int row)
{
    // Zeroed, so a row that does not exist reads as image 0.
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    ListView_GetItem(List(), &item);
    return static_cast<Icon>(item.iImage);
}

std::vector<std::string> ColumnTitles()
{
    const HWND list = List();
    std::vector<std::string> titles;
    char title[64] = "";
    LVCOLUMN column{};
    column.mask = LVCF_TEXT;
    column.pszText = title;
    column.cchTextMax = sizeof(title);
    // The number of titles so far is the next column's index, and the call fails past the last
    // column, which ends the loop.
    while (ListView_GetColumn(list, titles.size(), &column))
        titles.emplace_back(title);
    return titles;
}

void ClickColumnTitle(int column)
{
    const HWND header = ListView_GetHeader(List());
    const RECT rect = ColumnRect(column);
    const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    MoveMouse(header, centre); // the menu opens at the cursor
    PumpPending();
    Click(header, centre);
}

std::vector<int> MenuCommands()
{
    // The menu's window hands out its menu handle on this message. With no menu open the handle is
    // null, the item count is -1, and the result is empty.
    const auto menu = reinterpret_cast<HMENU>(SendMessage(OpenMenu(), MN_GETHMENU, 0, 0));
    std::vector<int> commands;
    for (int item = kFirstField; item < GetMenuItemCount(menu); ++item)
        commands.push_back(static_cast<int>(GetMenuItemID(menu, item)));
    return commands;
}

// Looks for the ticks in the picture of the menu. A pixel counts when blue exceeds red by more
// than 100: (40, 90, 200) does, a grey does not. The menu must be open and on the screen.
std::vector<int> TickedCommands()
{
    // The tick of the icon strip is blue; the menu, its selection and its texts are not.
    const auto isTick = [](COLORREF pixel) { return GetBValue(pixel) > GetRValue(pixel) + 100; };
    const HWND window = OpenMenu();
    const auto menu = reinterpret_cast<HMENU>(SendMessage(window, MN_GETHMENU, 0, 0));
    std::vector<int> ticked;
    for (int item = kFirstField; item < GetMenuItemCount(menu); ++item)
    {
        RECT rect{};
        GetMenuItemRect(nullptr, menu, item, &rect);
        // GetMenuItemRect answers in screen coordinates, while PixelsIn wants those of the
        // window's client area.
        MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
        // A square as wide as the item is high: from left 3, top 0 and bottom 22 the right edge
        // becomes 25.
        rect.right = rect.left + rect.bottom - rect.top; // where an icon goes
        if (std::ranges::any_of(PixelsIn(window, rect), isTick))
            ticked.push_back(static_cast<int>(GetMenuItemID(menu, item)));
    }
    return ticked;
}

// The command id of a field is its number plus one. The first press of the up key selects the last
// item, so it takes as many presses as there are items from the wanted one to the end: with
// commands 1 to 4, field 2 is command 3 and needs two. The field must be in the menu, since
// otherwise Return is posted without any move.
void ChooseField(int field)
{
    // Upwards from the end, since systems differ on whether the arrow keys stop at the disabled title.
    const std::vector<int> commands = MenuCommands();
    for (auto item = std::ranges::find(commands, field + 1); item != commands.end(); ++item)
        PostMessage(OpenMenu(), WM_KEYDOWN, VK_UP, 0);
    PostMessage(OpenMenu(), WM_KEYDOWN, VK_RETURN, 0);
}

Step ChooseSheet(const std::string& path, int line)
{
    // The path is copied into the action, which runs long after the caller's string may be gone.
    const auto choose = [path](HWND shown) {
        SetCursorPos(0, 0); // a row under the mouse would lose its colours
        ChooseFile(shown, path);
    };
    return WhenShown({.className = kDialogClass, .control = cmb1}, choose, line);
}

Step CancelFileDialog(int line)
{
    return WhenShown(
        {.className = kDialogClass, .control = cmb1}, [](HWND shown) { Click(GetDlgItem(shown, IDCANCEL)); }, line);
}

// The three steps from here on differ in the button that marks their stage: OpenFile once the
// sheet is listed, Back once it is checked, Close once the members are registered.
Step WhenListed(Action action, int line)
{
    return WhenIdleWith(Button::OpenFile, std::move(action), line);
}

Step WhenChecked(Action action, int line)
{
    return WhenIdleWith(Button::Back, std::move(action), line);
}

Step WhenRegistered(Action action, int line)
{
    return WhenIdleWith(Button::Close, std::move(action), line);
}

Step WhenMenuShows(Action action, int line)
{
    return When([] { return OpenMenu() != nullptr; }, std::move(action), line);
}

Step WhenToastShows(Action action, int line)
{
    // The action comes first, so it still finds the toast on the screen; the space key is posted
    // to the toast afterwards. Visibility is tested because FindPopup also returns hidden windows.
    return When([] { return IsWindowVisible(Toast()); }, Both(std::move(action), [] { PressKey(Toast(), VK_SPACE); }),
                line);
}

// Goes through a whole import and returns the export's result. At each stage the caller's look
// runs before the button press that leaves the stage, and looks that are not set are skipped.
int64_t ImportSheet(Host& host, const std::string& path, const Looks& looks)
{
    return host.Run(host.ZUP_ExcelImportMember,
                    {ChooseSheet(path), WhenListed(Both(looks.listed, Next)), WhenChecked(Both(looks.checked, Next)),
                     WhenRegistered(Both(looks.registered, Close))});
}
} // namespace test::members
