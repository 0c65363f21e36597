#include "mfc/app/InitGDIPlus.h"

#include "util/EString.h"

InitGDIPlus g_GdiPlus;

void InitGDIPlus::Start()
{
    if (m_view)
        return;

    const CEString name = CEString::Format("GDIPlusInitID_APP=[%x]", static_cast<unsigned>(GetCurrentProcessId()));
    UniqueKernelHandle mapping(
        CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(LONG), name.c_str()));
    if (mapping)
        m_view.Reset(MapViewOfFile(mapping.Get(), FILE_MAP_WRITE, 0, 0, sizeof(LONG)));
    if (!m_view)
        return;

    m_mapping = std::move(mapping);
    if (++Users() > 1)
        return;
    StartLibrary();
    if (!m_token)
        Stop(); // or the next module would take GDI+ for started
}

void InitGDIPlus::Stop()
{
    if (!m_view)
        return;

    if (--Users() == 0 && m_token)
        ShutDownLibrary();
    m_view.Reset();
    m_mapping.Reset();
}

void InitGDIPlus::StartLibrary()
{
    // A DLL gets here under the loader lock, where GDI+ would wait for its background thread for ever.
    Gdiplus::GdiplusStartupInput input;
    input.SuppressBackgroundThread = TRUE;
    Gdiplus::GdiplusStartupOutput output{};
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, &output) != Gdiplus::Ok)
        return;

    m_token = token;
    if (output.NotificationHook && output.NotificationHook(&m_hookToken) == Gdiplus::Ok)
        m_unhook = output.NotificationUnhook;
}

void InitGDIPlus::ShutDownLibrary()
{
    if (const auto unhook = std::exchange(m_unhook, nullptr))
        unhook(m_hookToken);
    Gdiplus::GdiplusShutdown(std::exchange(m_token, 0));
}
