#pragma once

#include "Wnd.h"

#include <vector>

// Where CEUiHelper::Add puts a window, and what else it does to it. A window moves only when it is given both a
// vertical and a horizontal place.
namespace Place
{
enum : UINT
{
    Top = 0x1,
    Bottom = 0x2,
    Left = 0x10,  // and use up that width of the row
    Right = 0x20, // and use up that width of the row
    Centre = 0x40,
    Show = 0x100,
    Hide = 0x200,
    Enable = 0x400,  // at once
    Remove = 0x800,  // disable and hide at once, and do nothing else
    Redraw = 0x1000, // without it the move repaints nothing
    EndRow = 0x2000,
};
} // namespace Place

// Lays out child windows in rows along the top and bottom edges of a rectangle. Made on the stack for one pass: the
// windows move together, at the latest when it goes out of scope.
class CEUiHelper
{
public:
    static constexpr int kFill = -1;     // as a width or height: all that is left
    static constexpr int kOwnSize = 0;   // as a width or height: what the window's client area has now
    static constexpr int kAutoLine = -1; // as a line height: the window's height
    static constexpr RECT kNoGap{};
    static constexpr RECT kDefaultMargins{5, 5, 5, 5};

    CEUiHelper() = default;
    explicit CEUiHelper(const RECT& area, const RECT& margins = kDefaultMargins) { Init(area, margins); }
    CEUiHelper(const CEUiHelper&) = delete;
    CEUiHelper& operator=(const CEUiHelper&) = delete;
    ~CEUiHelper() { Apply(); }

    // Starts over in `area` less the four `margins`.
    void Init(const RECT& area, const RECT& margins);

    // Queues the move of one window, with `gap` free on its four sides. A window lower than `lineHeight` is centred in
    // the line. A null or uncreated window still takes its room.
    void Add(CWnd* window, int cx, int cy, const RECT& gap, int lineHeight, UINT flags);

    // Makes the queued moves, in the order they were added.
    void Apply();

    const CRect& GetInnerArea() const { return m_inner; }
    // The box around the windows that the last Apply moved.
    const CRect& GetBounds() const { return m_bounds; }

private:
    struct _NODE
    {
        HWND window;
        CRect rect;
        UINT flags;
    };

    CSize ResolveSize(HWND window, CSize size, const RECT& gap, int lineHeight) const;
    CPoint Locate(CSize size, const RECT& gap, int lineHeight, UINT flags) const;
    void UseUp(int width, const RECT& gap, int lineHeight, UINT flags);

    CRect m_inner;
    CRect m_free; // what the finished rows and the windows of the current row have left
    CRect m_bounds;
    std::vector<_NODE> m_queue;
};
