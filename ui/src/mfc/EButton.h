#pragma once

#include "Controls.h"
#include "mfc/ButtonMouse.h"
#include "mfc/EButtonGroup.h"
#include "mfc/EInitOnce.h"
#include "mfc/EWnd.h"
#include "mfc/gdiplus/EGP.h"
#include "mfc/gdiplus/EGPText.h"

// The skinned push button, check box or radio button; the button type it starts with says which.
// Its face is drawn in the colours of its state or taken from a strip of state images.
class CEButton : public CEWnd<CEInitOnce<CButton>>
{
    DECLARE_DYNAMIC(CEButton)

    CEButton();

    // A three-frame BITMAP resource or a built-in glyph; 0 changes nothing. A push button takes the size of a frame.
    void SetImage(int id);
    // A selected button looks pressed. In a group it becomes the current button.
    void SetSelected(bool selected);
    [[nodiscard]] bool IsSelected() const;

    void SetCornerRadii(const EGPCorners& radii) override;
    void SetCornerRadius(int radius) override;
    void ApplySkinItem(const Skin::_ITEM& item) override;

protected:
    // The steps of painting. state holds ODS_ bits; cx and cy are the button's size.
    virtual void DrawFace(GP::EGP& context, UINT state, int cx, int cy, ARGB back, ARGB border, ARGB text);
    virtual void DrawImageFrame(GP::EGP& context, int cx, int cy, int frame);
    virtual void DrawBackground(GP::EGP& context, int cx, int cy, ARGB back);
    virtual void DrawFrame(GP::EGP& context, int cx, int cy, ARGB border);
    virtual void DrawText(GP::EGP& context, const CRect& box, EGPFont& font, ARGB text);

    void DrawItem(DRAWITEMSTRUCT* item) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    enum class Kind
    {
        Push,
        CheckBox,
        Radio,
    };

    void Init() override;
    void SetCaption(const char* text);
    void UpdateRegion();
    void LoadFace();
    [[nodiscard]] CSafePtr<Gdiplus::Bitmap> BuildGlyphFace();
    [[nodiscard]] CSafePtr<Gdiplus::Bitmap> BuildStretchedFace();
    void Click();
    [[nodiscard]] bool IsCheckable() const { return m_kind != Kind::Push; }
    [[nodiscard]] bool ShowsParent() const { return m_transparent || (m_image && m_image->noBackground); }
    [[nodiscard]] bool HasOwnGround() const { return m_imageCache && m_image->kind != EGPImage::Kind::Png; }
    [[nodiscard]] int FrameCount() const;
    [[nodiscard]] CSize FrameSize() const;
    [[nodiscard]] int CurrentFrame(UINT state) const;

    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnSizing(UINT edge, RECT* rect);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnNcPaint();
    HBRUSH CtlColor(CDC* dc, UINT type);
    LRESULT OnSetGroup(WPARAM, LPARAM group);
    LRESULT OnSetCheck(WPARAM check, LPARAM);
    LRESULT OnGetCheck(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    CEButtonGroup* m_group = nullptr;
    CButtonMouse m_mouse;
    EGPTextLine m_caption;
    Kind m_kind = Kind::Push;
    bool m_selected = false; // outside a group; a group knows its own current button
    bool m_checked = false;
    bool m_transparent = false;
};
