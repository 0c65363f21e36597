#pragma once

#include "UniqueHandle.h"

// Owns a GDI object and converts to its handle. Creating anew deletes the object held before.
template <class Handle>
class CGdiObject
{
public:
    operator Handle() const { return m_object.Get(); }
    [[nodiscard]] Handle GetSafeHandle() const { return m_object.Get(); }

    bool Attach(Handle object)
    {
        m_object.Reset(object);
        return object != nullptr;
    }
    Handle Detach() { return m_object.Release(); }
    void DeleteObject() { m_object.Reset(); }

private:
    UniqueHandle<Handle, ::DeleteObject> m_object;
};

class CPen : public CGdiObject<HPEN>
{
public:
    CPen(int style, int width, COLORREF color) { Attach(::CreatePen(style, width, color)); }
};

class CBrush : public CGdiObject<HBRUSH>
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }

    bool CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
};

class CFont : public CGdiObject<HFONT>
{
public:
    bool CreateFontIndirect(const LOGFONT* font) { return Attach(::CreateFontIndirect(font)); }
    // The size is in tenths of a point, at the screen's resolution.
    bool CreatePointFont(int tenths, const char* face);
    bool GetLogFont(LOGFONT* font) const { return ::GetObject(GetSafeHandle(), sizeof(*font), font) != 0; }
};

class CBitmap : public CGdiObject<HBITMAP>
{
public:
    // From the resource module.
    bool LoadBitmap(UINT id);
    bool CreateCompatibleBitmap(HDC dc, int width, int height)
    {
        return Attach(::CreateCompatibleBitmap(dc, width, height));
    }
    bool GetBitmap(BITMAP* bitmap) const { return ::GetObject(GetSafeHandle(), sizeof(*bitmap), bitmap) != 0; }
};
