#pragma once

#include "Geometry.h"
#include "UniqueHandle.h"

#include <commctrl.h>

// Owns an image list and converts to its handle.
class CImageList
{
public:
    bool Create(int cx, int cy, UINT flags, int initial, int grow);
    // From a strip in the resource module, cut every `cx` pixels; `mask` is the transparent colour.
    bool Create(UINT bitmapId, int cx, int grow, COLORREF mask);

    operator HIMAGELIST() const { return m_list.Get(); }
    [[nodiscard]] HIMAGELIST GetSafeHandle() const { return m_list.Get(); }

    // The index of the first new image, or -1.
    int Add(HBITMAP strip, COLORREF mask) { return ImageList_AddMasked(m_list.Get(), strip, mask); }
    void Draw(HDC dc, int image, POINT at, UINT style) const
    {
        ImageList_Draw(m_list.Get(), image, dc, at.x, at.y, style);
    }

private:
    UniqueHandle<HIMAGELIST, ImageList_Destroy> m_list;
};
