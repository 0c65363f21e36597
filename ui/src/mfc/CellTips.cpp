#include "mfc/CellTips.h"

#include "util/Encoding.h"

namespace
{

constexpr int kIdsPerRow = 1000;
constexpr int kMaxTipWidth = 300;

// A tooltip breaks lines only once it has a maximum width.
void PrepareTooltip(HWND tooltip, HWND list)
{
    if (SendMessage(tooltip, TTM_GETMAXTIPWIDTH, 0, 0) == kMaxTipWidth)
        return;
    SendMessage(tooltip, WM_SETFONT, SendMessage(list, WM_GETFONT, 0, 0), FALSE);
    SendMessage(tooltip, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
}

} // namespace

INT_PTR CCellTips::HitTest(HWND list, POINT point, TOOLINFO* tool)
{
    LVHITTESTINFO hit{};
    hit.pt = point;
    if (ListView_SubItemHitTest(list, &hit) < 0 || (hit.flags & (LVHT_ONITEMLABEL | LVHT_ONITEMICON)) == 0)
        return -1;

    const INT_PTR id = INT_PTR{hit.iItem} * kIdsPerRow + 1 + hit.iSubItem;
    if (tool != nullptr)
    {
        tool->hwnd = list;
        tool->uId = id;
        tool->lpszText = LPSTR_TEXTCALLBACK;
        GetClientRect(list, &tool->rect);
    }
    return id;
}

CCellTips::Cell CCellTips::CellOf(UINT_PTR toolId)
{
    return {static_cast<int>(toolId / kIdsPerRow), static_cast<int>(toolId % kIdsPerRow) - 1};
}

void CCellTips::Answer(HWND list, NMHDR* request, const char* text)
{
    PrepareTooltip(request->hwndFrom, list);
    m_tipBufferA = text != nullptr ? text : "";
    if (request->code == TTN_NEEDTEXTW)
    {
        m_tipBufferW = EToWide(m_tipBufferA);
        reinterpret_cast<NMTTDISPINFOW*>(request)->lpszText = m_tipBufferW.empty() ? nullptr : m_tipBufferW.data();
    }
    else
    {
        reinterpret_cast<NMTTDISPINFOA*>(request)->lpszText = m_tipBufferA.empty() ? nullptr : m_tipBufferA.data();
    }
}
