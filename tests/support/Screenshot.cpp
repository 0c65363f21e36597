/*
 * Copies a rectangle of the screen into a bitmap and has GDI+ write it as a PNG. The named variant
 * only picks the file and reports a failure on stderr; the other finishes painting, measures the
 * window and keeps GDI+ running just for the save.
 */
#include "support/Screenshot.h"

#include <gdiplus.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace test
{
namespace
{
constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// The programs lie in build/PRESET/bin or build/PRESET/e2e.
std::filesystem::path ScreenshotFolder()
{
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    // From build/debug/bin/tests.exe the three steps up lead to build.
    return std::filesystem::path(program).parent_path().parent_path().parent_path() / "screenshots";
}

// Wine copies a window's pixels to the screen only when a thread of the process goes idle.
void FinishPainting(HWND window)
{
    constexpr DWORD kIdleMilliseconds = 100;
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // With no handles and an empty wake mask nothing ends this wait early, so the thread is idle
    // for the full 100 ms.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kIdleMilliseconds, 0);
}

bool SaveScreenArea(const RECT& area, const std::filesystem::path& file)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP pixels = CreateCompatibleBitmap(screen, width, height);
    SelectObject(memory, pixels);
    // CAPTUREBLT takes in layered windows that lie over the area.
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY | CAPTUREBLT);
    // GDI+ must not be given a bitmap that is still selected into a device context, so this one
    // goes first.
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    // The temporary Bitmap dies with this statement, before its pixels are deleted and before GDI+
    // shuts down.
    const bool saved = Gdiplus::Bitmap(pixels, nullptr).Save(file.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
    DeleteObject(pixels);
    return saved;
}
} // namespace

void SaveScreenshot(HWND window, std::string_view name)
{
    // Only the variable's presence counts: a value of 0 turns screenshots on as well.
    if (!std::getenv("ZUP_SCREENSHOTS"))
        return;

    std::filesystem::create_directories(ScreenshotFolder());
    if (!SaveScreenshotAs(window, (ScreenshotFolder() / name).concat(".png").c_str()))
        std::fprintf(stderr, "The screenshot %.*s could not be saved.\n", static_cast<int>(name.size()), name.data());
}

bool SaveScreenshotAs(HWND window, const wchar_t* file)
{
    FinishPainting(window);
    RECT area;
    GetWindowRect(window ? window : GetDesktopWindow(), &area);

    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    const bool saved = SaveScreenArea(area, file);
    Gdiplus::GdiplusShutdown(token);
    return saved;
}
} // namespace test
