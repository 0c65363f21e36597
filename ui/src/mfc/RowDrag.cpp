#include "mfc/RowDrag.h"

namespace
{
constexpr SIZE_T kBlockSize = 8;
} // namespace

CLIPFORMAT RowDragFormat()
{
    static const auto format =
        static_cast<CLIPFORMAT>(RegisterClipboardFormat("Velvane_3BCFE9D1_6D61_4cb6_9D0B_3BB3F643CA82"));
    return format;
}

void DragListRow(CWnd& list)
{
    if (!AfxGetMainWnd())
        return;
    CAceOleDataSource data(GetSafeHwnd(list.GetOwner())); // the parent of a wrapped list is only its container
    CAceOleDropSource source(data);
    data.DoDragDrop(DROPEFFECT_COPY, &source);
}

CAceOleDataSource::CAceOleDataSource(HWND source) : m_source(source)
{
    DelayRenderData(RowDragFormat());
    DelayRenderData(CF_HDROP);
}

BOOL CAceOleDataSource::OnRenderData(FORMATETC* format, STGMEDIUM* medium)
{
    if (!m_pending || format->cfFormat != RowDragFormat())
        return FALSE;

    UniqueGlobal block(GlobalAlloc(GHND | GMEM_SHARE, kBlockSize));
    auto* handle = static_cast<LONG*>(GlobalLock(block.Get()));
    if (!handle)
        return FALSE;
    *handle = HandleToLong(m_source);
    GlobalUnlock(block.Get());

    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = block.Release();
    m_pending = false;
    return TRUE;
}

SCODE CAceOleDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState)
{
    const SCODE verdict = COleDropSource::QueryContinueDrag(escapePressed, keyState);
    if (verdict == DRAGDROP_S_DROP)
        m_data.OnDropped();
    return verdict;
}
