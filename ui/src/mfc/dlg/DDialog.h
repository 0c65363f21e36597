#pragma once

#include "mfc/dlg/BDialog.h"
#include "mfc/dlg/DialogGeometry.h"

#include <memory>
#include <optional>

// Options of a CDDialog. A derived class sets them before the window exists.
namespace DialogFlag
{
constexpr UINT Showable = 0x1;  // without it the dialog stays hidden whatever is asked
constexpr UINT Resizable = 0x2; // by its border strips
constexpr UINT DragAnywhere = 0x4;
constexpr UINT Positioned = 0x8;  // opens at m_initialPosition instead of centred
constexpr UINT KeepsPlace = 0x10; // the same as Positioned, for callers that set the other bit
constexpr UINT AtInitialPosition = Positioned | KeepsPlace;
constexpr UINT ScaleFont = 0x20; // the template's font keeps its 96-DPI pixel size
constexpr UINT SwallowEscape = 0x100;
constexpr UINT SwallowEnter = 0x200; // except in a multi-line edit
constexpr UINT FollowMonitor = 0x400;
constexpr UINT Modal = 0x1000;
} // namespace DialogFlag

// A template dialog as a borderless popup: it moves, resizes and centres itself, and keeps its 96-DPI pixel sizes.
class CDDialog : public CBDialog
{
    DECLARE_DYNAMIC(CDDialog)

public:
    explicit CDDialog(UINT templateId, CWnd* parent = nullptr);

    [[nodiscard]] bool HasFlag(UINT flag) const { return (m_flags & flag) != 0; }
    void ModifyFlags(UINT remove, UINT add) { m_flags = (m_flags & ~remove) | add; }

    // Where the window is centred on its owner, or on the work area when it has no visible owner.
    [[nodiscard]] CPoint CalcCenterPos();

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    // Keeps the dialog from painting over its children until the end of the scope.
    class [[nodiscard]] ClippedChildren
    {
    public:
        explicit ClippedChildren(CWnd& window);
        ~ClippedChildren();

    private:
        CWnd& m_window;
        bool m_added;
    };

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL CheckAutoCenter() override;
    BOOL OnInitDialog() override;

    // What the frame adds to m_minimumSize while the border is dragged.
    virtual CSize GetMinTrackSize() { return {0, 0}; }
    virtual void InitDialogFont();
    virtual void OnCaptionIconClick() {}
    // BorderHit bits for a point of `client`.
    virtual UINT HitTestBorder(CPoint point, const CRect& client);

    // Takes the font over and announces it to the window. Null changes nothing.
    void SetDialogFont(std::unique_ptr<CFont> font);

    // Hides the framework's function: also gives the control the dialog font and its 96-DPI rectangle.
    void DDX_Control(CDataExchange* exchange, int id, CWnd& control);

    int OnCreate(CREATESTRUCT* create);
    void OnLButtonDown(UINT keys, CPoint point);
    LRESULT OnNcHitTest(CPoint point);
    void OnNcLButtonDown(UINT hitCode, CPoint point);
    void OnWindowPosChanging(WINDOWPOS* position);
    void OnWindowPosChanged(WINDOWPOS* position);
    void OnSizing(UINT side, RECT* rect);
    void OnMoving(UINT side, RECT* rect);
    void OnEnterSizeMove();
    void OnExitSizeMove();
    void OnGetMinMaxInfo(MINMAXINFO* limits);
    void OnSize(UINT type, int cx, int cy);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    DECLARE_MESSAGE_MAP()

    [[nodiscard]] bool HasDialogFont() const { return m_dialogFont != nullptr; }
    [[nodiscard]] bool IsChild() const { return (GetStyle() & WS_CHILD) != 0; }
    [[nodiscard]] bool IsMaximized() const { return m_sizeType == SIZE_MAXIMIZED; }

    HICON m_icon = nullptr;      // not owned
    CSize m_minimumSize{-1, -1}; // negative: no limit
    CSize m_initialSize{-1, -1}; // negative: 300 x 200
    CPoint m_initialPosition{0, 0};
    std::optional<CSize> m_fitMargin; // with FollowMonitor: what the dialog gives up on a small monitor

private:
    [[nodiscard]] UINT HitTestClient(CPoint point);
    [[nodiscard]] bool IsMovablePopup() const;
    [[nodiscard]] bool Swallows(const MSG& message) const;
    void TrackResize(CPoint point, UINT sides);
    bool FitToMonitor(CRect& window);
    void FitWindowToMonitor();

    UINT m_flags = DialogFlag::Showable | DialogFlag::DragAnywhere;
    std::unique_ptr<CFont> m_dialogFont; // null while the template's font serves
    UINT m_sizeType = SIZE_RESTORED;
    CPoint m_lastPosition{0, 0};
    bool m_inMoveLoop = false;
    HMONITOR m_lastMonitor = nullptr;
    std::optional<WorkAreaFit> m_fit;
};
