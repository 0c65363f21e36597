#pragma once

#include "Controls.h"
#include "mfc/EScrollWnd.h"
#include "mfc/EWnd.h"
#include "mfc/gdiplus/EGP.h"
#include "mfc/gdiplus/EGPText.h"

// The skinned label: a page of rich text on a plain, rounded or see-through background, with a picture, an icon at its
// left and, for a long text, a skinned scroll bar.
class CEStatic : public CEWnd<CStatic>
{
    DECLARE_DYNAMIC(CEStatic)

public:
    // Timers that a caller may start on the label's window. Each fires once.
    static constexpr UINT_PTR kShowTimer = 4097;
    static constexpr UINT_PTR kHideTimer = 4098;
    static constexpr UINT_PTR kShowTextTimer = 4099;

    enum class IconKind
    {
        Bitmap,
        Png,
    };

    CEStatic();

    // With redrawParent the parent's area under the label is repainted at once.
    virtual void SetPage(const EGPTextPage& page, bool redrawParent = false);
    virtual void SetLine(const EGPTextLine& line, bool redrawParent = false);
    virtual void SetText(const char* text, bool redrawParent = false);
    virtual void SetText(UINT stringId, bool redrawParent = false);
    [[nodiscard]] const EGPTextPage& GetPage() const { return m_page; }

    // A resource drawn at the left edge; 0 for none.
    void SetIconResource(UINT id, IconKind kind);
    void SetTextHidden(bool hidden);

    // The size of the page when its lines wrap at maxWidth.
    void MeasurePage(SIZE* out, int maxWidth);
    // Gives the label a scroll bar for its page at its present size.
    void UpdateScroll();

    void SetCornerRadii(short topLeft, short topRight, short bottomLeft, short bottomRight) override;
    void SetCornerRadius(short radius) override;

protected:
    virtual void Init();
    virtual void Draw(GP::EGP& context);

    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void DrawBackground(GP::EGP& context, CSize size);
    void DrawPage(GP::EGP& context, const CRect& box, int clientHeight);
    [[nodiscard]] float ScrollOffset(float pageHeight, int clientHeight);

    int OnCreate(CREATESTRUCT* create);
    void OnPaint();
    void OnNcPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    HBRUSH CtlColor(CDC* dc, UINT type);
    LRESULT OnVScroll(WPARAM request, LPARAM);
    void OnTimer(UINT_PTR id);
    DECLARE_MESSAGE_MAP()

    CEScrollWnd m_scroll;
    EGPTextPage m_page;
    UINT m_iconId = 0;
    IconKind m_iconKind = IconKind::Bitmap;
    bool m_createdByCreate = false;
    bool m_textHidden = false;
};
