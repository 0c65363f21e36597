#pragma once

#include "Wnd.h"
#include "mfc/ECtrl.h"

// A control asks its owner for its skin. wParam: SkinKind; lParam: the CWnd*. The owner answers 1.
constexpr UINT WM_ESKIN_REQUEST = 0x898;
// lParam: const Skin::_ITEM*.
constexpr UINT WM_ESKIN_APPLYITEM = 0x899;
// wParam: Skin::Slot; lParam: the ARGB. The control repaints and answers 1.
constexpr UINT WM_ESKIN_SETCOLOR = 0x89A;
// wParam: Skin::Slot with lParam an ARGB*, or kAllSkinColors with a Skin::_COLORS*. 1 when answered.
constexpr UINT WM_ESKIN_GETCOLOR = 0x89B;
// A wrapper lets the control adjust its client rectangle; parameters of WM_NCCALCSIZE. Non-zero when it did.
constexpr UINT WM_ESKIN_NCCALCSIZE = 0x8FC;

constexpr WPARAM kAllSkinColors = 99;

// The colour of any window that answers WM_ESKIN_GETCOLOR, else the fallback.
[[nodiscard]] inline ARGB QuerySkinColor(HWND window, Skin::Slot slot, ARGB fallback)
{
    ARGB color = fallback;
    ::SendMessage(window, WM_ESKIN_GETCOLOR, static_cast<WPARAM>(slot), reinterpret_cast<LPARAM>(&color));
    return color;
}

// A window class with a look that others reach through the messages above. A derived WindowProc passes on to this one.
template <class T>
class CEWnd : public CECtrl<T>
{
public:
    using CELook::GetFont;
    using T::GetFont;

protected:
    // After WM_ESKIN_SETCOLOR.
    virtual void OnColorChanged(Skin::Slot /*slot*/, ARGB /*color*/) {}
    // May adjust the client rectangle; non-zero when it did.
    virtual int OnNcCalcSizeQuery(NCCALCSIZE_PARAMS* /*params*/) { return 0; }

    // Asks the owner for the skin, unless a skin or code has set the look already.
    void RequestSkin(SkinKind kind)
    {
        CWnd* const self = this;
        if (CWnd* owner = self->GetOwner(); owner && this->m_skinLevel < SkinLevel::Skin)
            owner->SendMessage(WM_ESKIN_REQUEST, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(self));
    }

    // Takes a missing face or size from the owner's font.
    void FillFontFromOwner()
    {
        if (CWnd* owner = this->GetOwner(); owner && !this->m_font.HasFaceAndSize())
            this->m_font.FillFromFont(reinterpret_cast<HFONT>(owner->SendMessage(WM_GETFONT)));
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message)
        {
        case WM_ESKIN_APPLYITEM:
            if (const auto* item = reinterpret_cast<const Skin::_ITEM*>(lParam))
                this->ApplySkinItem(*item);
            return 0;
        case WM_ESKIN_SETCOLOR:
            return OnSkinSetColor(LOWORD(wParam), static_cast<ARGB>(lParam));
        case WM_ESKIN_GETCOLOR:
            return OnSkinGetColor(LOWORD(wParam), reinterpret_cast<void*>(lParam));
        case WM_ESKIN_NCCALCSIZE:
            return OnNcCalcSizeQuery(reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
        case WM_NCCALCSIZE:
        {
            const LRESULT result = T::WindowProc(message, wParam, lParam);
            const int adjusted = wParam ? OnNcCalcSizeQuery(reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)) : 0;
            return adjusted != 0 ? adjusted : result;
        }
        default:
            return T::WindowProc(message, wParam, lParam);
        }
    }

private:
    bool OnSkinSetColor(std::size_t index, ARGB color)
    {
        if (index >= Skin::_COLORS::kSlots)
            return false;
        const auto slot = static_cast<Skin::Slot>(index);
        this->SetColor(slot, color);
        OnColorChanged(slot, color);
        if (const HWND window = this->GetSafeHwnd())
            ::InvalidateRect(window, nullptr, TRUE);
        return true;
    }

    bool OnSkinGetColor(std::size_t index, void* out)
    {
        if (index == kAllSkinColors)
        {
            if (out && this->m_colors.Mask() != 0)
                *static_cast<Skin::_COLORS*>(out) = this->m_colors;
            return true;
        }
        if (index >= Skin::_COLORS::kSlots)
            return false;
        if (out)
            *static_cast<ARGB*>(out) = this->GetColor(static_cast<Skin::Slot>(index));
        return true;
    }
};
