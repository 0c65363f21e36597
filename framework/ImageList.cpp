#include "ImageList.h"

#include "Module.h"

bool CImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    m_list.Reset(ImageList_Create(cx, cy, flags, initial, grow));
    return static_cast<bool>(m_list);
}

bool CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask)
{
    // Without a DIB section the strip would be cut down to sixteen colours.
    m_list.Reset(ImageList_LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(bitmapId), cx, grow, mask, IMAGE_BITMAP,
                                     LR_CREATEDIBSECTION));
    return static_cast<bool>(m_list);
}
