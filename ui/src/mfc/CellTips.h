#pragma once

#include <windows.h>

#include <commctrl.h>
#include <string>

// A tooltip for each cell of a report list.
class CCellTips
{
public:
    struct Cell
    {
        int row;
        int column;
    };

    // For OnToolHitTest: describes the tool of the cell whose label or icon is at the point. Its id, or -1 for none.
    static INT_PTR HitTest(HWND list, POINT point, TOOLINFO* tool);
    // The cell that a tool id stands for; the column is negative if the id is not a cell's.
    [[nodiscard]] static Cell CellOf(UINT_PTR toolId);

    // Answers TTN_NEEDTEXTA or TTN_NEEDTEXTW with a copy of the text (null for no tip) that lasts until the next call.
    void Answer(HWND list, NMHDR* request, const char* text);

private:
    std::string m_tipBufferA;
    std::wstring m_tipBufferW;
};
