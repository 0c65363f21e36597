#include "GdiObject.h"

#include "DC.h"
#include "Module.h"

bool CFont::CreatePointFont(int tenths, const char* face)
{
    constexpr int kTenthsPerInch = 720;

    LOGFONT font{};
    font.lfHeight = -MulDiv(tenths, CClientDC(nullptr).GetDeviceCaps(LOGPIXELSY), kTenthsPerInch);
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpyn(font.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirect(&font);
}

bool CBitmap::LoadBitmap(UINT id)
{
    return Attach(::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(id)));
}
