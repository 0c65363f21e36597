#pragma once

// Works the member import's window as its user does. Rows and columns are the list's: row 0 is the sheet's heading,
// column 0 the status icon.
//
//     host.Run(host.ZUP_ExcelImportMember, {ChooseSheet(path), WhenListed(Next), WhenChecked(Next),
//                                           WhenRegistered(Close)});

#include "support/Host.h"

namespace test::members
{
using Action = std::function<void()>;

enum class Button
{
    Next = 1003,
    Close = 1004,
    Back = 14010,
    OpenFile = 14011,
    CaptionClose = IDCANCEL,
};

enum class Icon
{
    Waiting = 0,
    Passed = 2,
    Registered = 3,
    Warning = 4,
    Error = 5,
};

// standins/samples/members.csv, which is made for the sample company.
std::string SampleSheet();

// Null while there is none.
HWND Dialog();
HWND List();
HWND Toast();
HWND Progress();
HWND ButtonOf(Button button);

void Press(Button button);
inline void Next()
{
    Press(Button::Next);
}
inline void Close()
{
    Press(Button::Close);
}

int RowCount();
std::string CellText(int row, int column);
std::string CellTip(int row, int column);
// In the list's client area.
POINT CellCentre(int row, int column);
Icon IconOf(int row);
// As a user sees it; CLR_INVALID for a cell out of sight.
COLORREF TextColourOf(int row, int column);
std::vector<std::string> ColumnTitles();

// Opens the column's field menu, if it has one.
void ClickColumnTitle(int column);
// These two are for the open menu. An item's command is its field's position in the sheet plus 1.
std::vector<int> MenuCommands();
// Those whose item shows the tick.
std::vector<int> TickedCommands();
void ChooseField(int field);

Step ChooseSheet(const std::string& path, int line = __builtin_LINE());
Step CancelFileDialog(int line = __builtin_LINE());
// Each waits until its step is over and the window takes input again.
Step WhenListed(Action action, int line = __builtin_LINE());
Step WhenChecked(Action action, int line = __builtin_LINE());
Step WhenRegistered(Action action, int line = __builtin_LINE());
Step WhenMenuShows(Action action, int line = __builtin_LINE());
// Dismisses the toast after the action.
Step WhenToastShows(Action action = {}, int line = __builtin_LINE());

// What to do after each step, before going on.
struct Looks
{
    Action listed = {};
    Action checked = {};
    Action registered = {};
};

// A whole import of a sheet in which some row passes. Answers the export's result.
int64_t ImportSheet(Host& host, const std::string& path, const Looks& looks = {});
} // namespace test::members
