#pragma once

#include "Controls.h"
#include "mfc/EInitOnce.h"
#include "mfc/EScrollWnd.h"
#include "mfc/EWnd.h"
#include "mfc/gdiplus/EGP.h"
#include "mfc/gdiplus/EGPText.h"

// The skinned label: a page of rich text on a plain, rounded or see-through background, with a picture, an icon at its
// left and, for a long text, a skinned scroll bar.
class CEStatic : public CEWnd<CEInitOnce<CStatic>>
{
    DECLARE_DYNAMIC(CEStatic)

    // Timers that a caller may start on the label's window. Each fires once.
    static constexpr UINT_PTR kShowTimer = 4097;
    static constexpr UINT_PTR kHideTimer = 4098;
    static constexpr UINT_PTR kShowTextTimer = 4099;

    CEStatic();

    // With redrawParent the parent's area under the label is repainted at once.
    virtual void SetPage(const EGPTextPage& page, bool redrawParent = false);
    virtual void SetLine(const EGPTextLine& line, bool redrawParent = false);
    virtual void SetText(const char* text, bool redrawParent = false);
    virtual void SetText(UINT stringId, bool redrawParent = false);
    [[nodiscard]] const EGPTextPage& GetPage() const { return m_page; }

    // A resource drawn at the left edge; 0 for none.
    void SetIconResource(UINT id, EGPImage::Kind kind);
    void SetTextHidden(bool hidden);

    // The size of the page when its lines wrap at maxWidth.
    void MeasurePage(SIZE* out, int maxWidth);
    // Gives the label a scroll bar for its page at its present size.
    void UpdateScroll();

    void SetCornerRadii(const EGPCorners& radii) override;
    void SetCornerRadius(int radius) override;

protected:
    void Init() override;
    virtual void Draw(GP::EGP& context);

private:
    // Makes the page's words the window's text, which is what a screen reader is given.
    void PublishText();
    void DrawBackground(GP::EGP& context);
    void DrawPage(GP::EGP& context, const CRect& box);
    [[nodiscard]] float ScrollOffset(float pageHeight, int clientHeight);

    void OnPaint();
    void OnNcPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    HBRUSH CtlColor(CDC* dc, UINT type);
    void OnVScroll(UINT request, UINT position, CWnd* bar);
    BOOL OnMouseWheel(UINT keys, short delta, CPoint point);
    void OnTimer(UINT_PTR id);
    LRESULT OnSetText(WPARAM, LPARAM text);
    LRESULT BypassStaticClass(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CEScrollWnd m_scroll;
    EGPTextPage m_page;
    UINT m_iconId = 0;
    EGPImage::Kind m_iconKind = EGPImage::Kind::Bitmap;
    bool m_textHidden = false;
};
