#pragma once

#include <windows.h>

class CWnd;

// The messages that drive a CEProgressBox. All answer 0 but WM_EPROGRESS_OFFSET.
constexpr UINT WM_EPROGRESS_START = 0x900;    // disables the parent and begins the wait cursor
constexpr UINT WM_EPROGRESS_SETRANGE = 0x901; // wParam: the range, kProgressNoBar or kProgressMarquee
constexpr UINT WM_EPROGRESS_SETPOS = 0x902;   // wParam: the position; a negative one is ignored
constexpr UINT WM_EPROGRESS_OFFSET = 0x903;   // wParam: the step; answers the new position or kProgressStopPressed
constexpr UINT WM_EPROGRESS_SETTEXT = 0x904;  // lParam: const char*
constexpr UINT WM_EPROGRESS_STOP = 0x905;     // the work is over: the box keeps its text and offers Close
constexpr UINT WM_EPROGRESS_CLOSE = 0x906;    // undoes WM_EPROGRESS_START and destroys the box
constexpr UINT WM_EPROGRESS_WAIT = 0x907;     // pumps messages until the box is gone
constexpr UINT WM_EPROGRESS_SETDATA = 0x908;  // wParam and lParam go to CEProgressBox::SetData
constexpr UINT WM_EPROGRESS_SHOWSTOP = 0x909; // wParam: whether the Stop button shows

constexpr int kProgressNoBar = 0;
constexpr int kProgressMarquee = -1;
constexpr int kProgressStopPressed = -1;

// The shared box, which every operation takes when it is given a null window. May be stale.
extern HWND g_hEProgressWnd;

// For the thread that owns the box. The operations up to EProgressSetOffset then let the thread's waiting messages run
// for up to 100 ms, so that the box repaints while the caller works. On a box that is gone they have no other effect.

// The shared box, made hidden and centred on `parent` unless it exists. Null when it cannot be made.
HWND EProgressCreate(CWnd* parent);
// Shows the box at position 0 and disables its parent.
void EProgressInit(HWND box, int range, const char* text);
void EProgressSetRange(HWND box, int range);
// Sets the text.
[[gnu::format(gnu_printf, 2, 3)]] void EProgressSet(HWND box, const char* format, ...);
// Sets the position, when it is above 0.
void EProgressSet(HWND box, int position);
// Returns the new position, kProgressStopPressed once the user has pressed Stop, and 0 when the box is gone.
int EProgressSetOffset(HWND box, int delta);

// Turns the box into a message with a Close button, as soon as messages run again.
void EProgressStop(HWND box);
// Closes the box.
void EProgressHide(HWND box);
// Returns when the box is gone.
void EProgressWait(HWND box);
void EProgressSetData(HWND box, WPARAM code, LPARAM value);

// Moves a box's bar one step for each item of work, but only as often as the eye can follow: redrawing the bar costs
// far more than a row of a list or a sheet. The thread's messages run each time the bar moves, and at the end of the
// scope the bar catches up.
class [[nodiscard]] EProgressPacer
{
public:
    explicit EProgressPacer(HWND box) : m_box(box) {}
    EProgressPacer(const EProgressPacer&) = delete;
    EProgressPacer& operator=(const EProgressPacer&) = delete;
    ~EProgressPacer() { Flush(); }

    void Step();
    void Flush();

private:
    static constexpr ULONGLONG kIntervalMs = 50;

    HWND m_box;
    int m_unreported = 0;
    ULONGLONG m_due = 0;
};
