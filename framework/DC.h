#pragma once

#include "GdiObject.h"
#include "Geometry.h"

#include <string_view>

class CWnd;

// A device context; converts to its handle. Objects are selected into it with CSelection.
class CDC
{
public:
    CDC() = default;
    // Borrows a context that somebody else releases: CDC dc(item->hDC);
    explicit CDC(HDC dc) : m_hDC(dc) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    // Makes this a memory context of its own, like `other` or, for null, the screen.
    bool CreateCompatibleDC(HDC other);

    operator HDC() const { return m_hDC; }
    [[nodiscard]] int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
    [[nodiscard]] bool IsPrinting() const { return GetDeviceCaps(TECHNOLOGY) == DT_RASPRINTER; }
    int GetClipBox(RECT* box) const { return ::GetClipBox(m_hDC, box); }

    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }

    void MoveTo(int x, int y) { ::MoveToEx(m_hDC, x, y, nullptr); }
    void LineTo(int x, int y) { ::LineTo(m_hDC, x, y); }
    void Rectangle(const RECT* rect) { ::Rectangle(m_hDC, rect->left, rect->top, rect->right, rect->bottom); }
    void FillRect(const RECT* rect, HBRUSH brush) { ::FillRect(m_hDC, rect, brush); }
    // Leaves the background colour as it was.
    void FillSolidRect(const RECT* rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
    {
        FillSolidRect(CRect(x, y, x + cx, y + cy), color);
    }
    void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight);

    int DrawText(std::string_view text, RECT* rect, UINT format);
    // Of the selected font.
    [[nodiscard]] LOGFONT GetLogFont() const
    {
        LOGFONT font{};
        ::GetObject(::GetCurrentObject(m_hDC, OBJ_FONT), sizeof(font), &font);
        return font;
    }

    void BitBlt(int x, int y, int cx, int cy, HDC source, int sourceX, int sourceY, DWORD operation)
    {
        ::BitBlt(m_hDC, x, y, cx, cy, source, sourceX, sourceY, operation);
    }

    // Copies a part of the bitmap; a null bitmap draws nothing.
    void DrawBitmap(int x, int y, int cx, int cy, HBITMAP bitmap, int sourceX, int sourceY)
    {
        const UniqueDC source(::CreateCompatibleDC(m_hDC));
        if (::SelectObject(source.Get(), bitmap))
            BitBlt(x, y, cx, cy, source.Get(), sourceX, sourceY, SRCCOPY);
    }

    HDC m_hDC = nullptr;

private:
    UniqueDC m_memory;
};

// The client area of a window or, for null, the screen.
class CClientDC : public CDC
{
public:
    explicit CClientDC(const CWnd* window);
    ~CClientDC() override { ::ReleaseDC(m_window, m_hDC); }

private:
    HWND m_window;
};

// The whole window, frame included.
class CWindowDC : public CDC
{
public:
    explicit CWindowDC(const CWnd* window);
    ~CWindowDC() override { ::ReleaseDC(m_window, m_hDC); }

private:
    HWND m_window;
};

class CPaintDC : public CDC
{
public:
    explicit CPaintDC(const CWnd* window);
    ~CPaintDC() override { ::EndPaint(m_window, &m_ps); }

    PAINTSTRUCT m_ps{};

private:
    HWND m_window;
};

// Keeps a pen, brush, font or bitmap selected until the end of the scope. A null object changes nothing.
class [[nodiscard]] CSelection
{
public:
    CSelection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(object ? ::SelectObject(dc, object) : nullptr) {}
    template <class Handle>
    CSelection(HDC, const CGdiObject<Handle>*) = delete; // the wrapper's address would pass for a handle
    CSelection(const CSelection&) = delete;
    CSelection& operator=(const CSelection&) = delete;
    ~CSelection()
    {
        if (m_previous)
            ::SelectObject(m_dc, m_previous);
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Restores colours, modes, clipping and selections at the end of the scope.
class [[nodiscard]] CSavedDC
{
public:
    explicit CSavedDC(HDC dc) : m_dc(dc), m_level(::SaveDC(dc)) {}
    CSavedDC(const CSavedDC&) = delete;
    CSavedDC& operator=(const CSavedDC&) = delete;
    ~CSavedDC() { ::RestoreDC(m_dc, m_level); }

private:
    HDC m_dc;
    int m_level;
};
