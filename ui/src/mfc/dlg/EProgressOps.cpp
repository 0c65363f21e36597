#include "mfc/dlg/EProgressOps.h"

#include "mfc/dlg/EProgressBox.h"
#include "thread/ELock.h"
#include "thread/Timing.h"

#include <cstdarg>
#include <utility>

HWND g_hEProgressWnd = nullptr;

namespace
{
// One operation on a box, which holds the progress lock under the operation's name.
class Operation
{
public:
    Operation(const char* name, HWND box) : m_lock(g_EProgressLock, name), m_box(box ? box : g_hEProgressWnd) {}

    [[nodiscard]] HWND Box() const { return m_box; }

    int Send(UINT message, int number = 0) const
    {
        return static_cast<int>(SendMessage(m_box, message, static_cast<WPARAM>(number), 0));
    }

    void SetText(const char* text) const
    {
        SendMessage(m_box, WM_EPROGRESS_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    }

private:
    CSingleLock<CELock> m_lock;
    HWND m_box;
};
} // namespace

HWND EProgressCreate(CWnd* parent)
{
    const Operation operation("EProgressCreate", nullptr);
    if (!IsWindow(operation.Box()))
        g_hEProgressWnd = CEProgressBox::CreateSelfOwned(parent);
    EPumpMessages();
    return g_hEProgressWnd;
}

void EProgressInit(HWND box, int range, const char* text)
{
    const Operation operation("EProgressInit", box);
    operation.Send(WM_EPROGRESS_SETRANGE, range);
    operation.Send(WM_EPROGRESS_SETPOS, 0);
    operation.SetText(text);
    operation.Send(WM_EPROGRESS_START);
    ShowWindow(operation.Box(), SW_SHOW);
    EPumpMessages();
}

void EProgressSetRange(HWND box, int range)
{
    const Operation operation("EProgressSetRange", box);
    operation.Send(WM_EPROGRESS_SETRANGE, range);
    EPumpMessages();
}

void EProgressSet(HWND box, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const CEString text = format ? CEString::FormatV(format, arguments) : CEString();
    va_end(arguments);

    const Operation operation("EProgressSet", box);
    operation.SetText(text.c_str());
    EPumpMessages();
}

void EProgressSet(HWND box, int position)
{
    const Operation operation("EProgressSet", box);
    if (position > 0)
        operation.Send(WM_EPROGRESS_SETPOS, position);
    EPumpMessages();
}

int EProgressSetOffset(HWND box, int delta)
{
    const Operation operation("EProgressSetOffset", box);
    const int position = operation.Send(WM_EPROGRESS_OFFSET, delta);
    EPumpMessages();
    return position;
}

void EProgressStop(HWND box)
{
    const Operation operation("EProgressStop", box);
    // Posted to no window, the message would go to the thread.
    if (!operation.Box())
        return;
    PostMessage(operation.Box(), WM_EPROGRESS_STOP, 0, 0);
    SetForegroundWindow(operation.Box());
}

void EProgressHide(HWND box)
{
    const Operation operation("EProgressHide", box);
    if (!box)
        g_hEProgressWnd = nullptr;
    operation.Send(WM_EPROGRESS_CLOSE);
}

void EProgressWait(HWND box)
{
    // The user may take any time, so the wait is outside the lock.
    const HWND target = Operation("EProgressWait", box).Box();
    SendMessage(target, WM_EPROGRESS_WAIT, 0, 0);
}

void EProgressSetData(HWND box, WPARAM code, LPARAM value)
{
    const Operation operation("EProgressSetData", box);
    SendMessage(operation.Box(), WM_EPROGRESS_SETDATA, code, value);
}

void EProgressPacer::Step()
{
    ++m_unreported;
    if (GetTickCount64() >= m_due)
        Flush();
}

void EProgressPacer::Flush()
{
    if (m_unreported == 0)
        return;
    EProgressSetOffset(m_box, std::exchange(m_unreported, 0));
    m_due = GetTickCount64() + kIntervalMs;
}
