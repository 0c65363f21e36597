#pragma once

#include "Wnd.h"

// The clipboard format of a dragged row: a memory block that begins with the 32-bit handle of the list's parent.
[[nodiscard]] CLIPFORMAT RowDragFormat();

// Drags a row out of `list` with OLE until the button is released. Does nothing while the application has no main
// window.
void DragListRow(CWnd& list);
