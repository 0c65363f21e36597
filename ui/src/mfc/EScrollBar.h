#pragma once

#include "Controls.h"
#include "mfc/ScrollGeometry.h"
#include "mfc/gdiplus/EGP.h"

#include <optional>

// BITMAP ids of the thumb, normal and active, for vertical and horizontal bars. 0 gives a plain grey thumb.
extern int g_nEScrollBmpV1;
extern int g_nEScrollBmpV2;
extern int g_nEScrollBmpH1;
extern int g_nEScrollBmpH2;

enum class ScrollMode
{
    Plain,
    List,           // the list's native bar runs a thumb drag
    ListUnclipped,  // the same, and the bars do not clip their siblings
    AlwaysVertical, // the vertical bar shows even when the control has none
    BarsInControl,  // the bars are children of the control
};

// A skinned bar that lies over one native scroll bar of a control and turns the mouse into its scroll messages.
class CEScrollBar : public CStatic
{
public:
    struct Options
    {
        bool vertical = true;
        ScrollMode mode = ScrollMode::Plain;
        int cornerSize = 0;    // radius of a vertical bar's right corners
        bool bordered = false; // the container draws a border
    };

    bool Create(CWnd* target, const Options& options);
    // Follows the native bar and repaints. True if the bar moved or appeared.
    bool Update();

protected:
    virtual void BeginDrag(CPoint point);
    [[nodiscard]] CPoint ThumbCentre() const;

    CWnd* m_target = nullptr;
    Options m_options;

private:
    [[nodiscard]] std::optional<SCROLLBARINFO> NativeBar() const;
    [[nodiscard]] std::optional<CRect> WantedScreenRect() const;
    [[nodiscard]] ScrollGeometry Geometry() const;
    [[nodiscard]] int Along(CPoint point) const { return m_options.vertical ? point.y : point.x; }
    [[nodiscard]] UINT ScrollMessage() const { return m_options.vertical ? WM_VSCROLL : WM_HSCROLL; }
    [[nodiscard]] int Across(CPoint point) const { return m_options.vertical ? point.x : point.y; }
    void DrawImageThumb(GP::EGP& context, const ScrollGeometry& geometry);
    void DrawPlainThumb(GP::EGP& context, const ScrollGeometry& geometry);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnLButtonDown(UINT keys, CPoint point);
    void OnLButtonDblClk(UINT keys, CPoint point) { OnLButtonDown(keys, point); }
    void OnLButtonUp(UINT keys, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    void OnMouseLeave();
    void OnCaptureChanged(CWnd* next);
    LRESULT OnWheel(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    std::optional<ScrollDrag> m_drag;
    bool m_hovering = false;
    CSafePtr<Gdiplus::Bitmap> m_normalImage;
    CSafePtr<Gdiplus::Bitmap> m_activeImage;
};

// A list view reads the thumb's position from its native bar, not from the message, so that bar has to run the drag.
class CEScrollBarList : public CEScrollBar
{
protected:
    void BeginDrag(CPoint point) override;
};
