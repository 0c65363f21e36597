#pragma once

#include "OleDrag.h"
#include "Wnd.h"

// The clipboard format of a dragged row: a memory block that begins with the 32-bit handle of the list's parent.
[[nodiscard]] CLIPFORMAT RowDragFormat();

// Drags a row out of `list` with OLE until the button is released. Does nothing while the application has no main
// window.
void DragListRow(CWnd& list);

// The data of a dragged row. It is rendered once, and only for the window it was dropped on.
class CAceOleDataSource : public COleDataSource
{
public:
    explicit CAceOleDataSource(HWND source);

    void OnDropped() { m_pending = true; }
    BOOL OnRenderData(FORMATETC* format, STGMEDIUM* medium) override;

private:
    HWND m_source;
    bool m_pending = false;
};

class CAceOleDropSource : public COleDropSource
{
public:
    explicit CAceOleDropSource(CAceOleDataSource& data) : m_data(data) {}

    SCODE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;

private:
    CAceOleDataSource& m_data;
};
