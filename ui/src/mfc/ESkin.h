#pragma once

#include "Object.h"
#include "mfc/ESkinItem.h"
#include "mfc/gdiplus/EGP.h"
#include "util/EString.h"

#include <array>
#include <list>
#include <optional>
#include <string_view>

class CWnd;

enum class SkinColor
{
    Window,
    Frame,
    Caption,
    Title,
    // For the controls that have no item:
    BackNormal,
    BackPressed,
    BackHover,
    BorderNormal,
    BorderPressed,
    BorderHover,
    TextNormal,
    TextPressed,
    TextHover,
};

// All are BITMAP resources but IconPng.
enum class SkinImage
{
    Caption,
    CloseButton,
    MinimizeButton,
    SettingsButton,
    IconBitmap,
    IconPng,
    FrameLeft,
    FrameRight,
    FrameBottom,
    Background,
    OkButton,
    CancelButton,
    YesButton,
    NoButton,
};

// Image ids that stand for the built-in glyphs of the caption buttons.
constexpr int kCloseGlyphImage = -2;
constexpr int kMinimizeGlyphImage = -3;
constexpr int kSettingsGlyphImage = -4;

// The names tell what a dialog makes of a shape; a popup rounds all corners for RoundBottom and none for Painted.
enum class SkinShape
{
    None, // no skin frame
    RoundTop,
    Painted,
    RoundBottom,
    SystemRound,
    Round,
};

// What a control says it is in WM_ESKIN_REQUEST.
enum class SkinKind
{
    Edit = 1,
    Button = 3,
    Static = 6,
    ColorsOnly = 7,
};

// What painting code needs of a skin.
class CASkin : public CObject
{
    DECLARE_DYNAMIC(CASkin)

public:
    [[nodiscard]] virtual int GetImage(SkinImage index) const = 0; // 0: none
    [[nodiscard]] virtual ARGB GetColor(SkinColor index) const = 0;
    [[nodiscard]] virtual int GetRadius() const = 0;
    [[nodiscard]] virtual int GetCaptionHeight() const = 0;
    [[nodiscard]] virtual Gdiplus::StringAlignment GetTitleAlign() const = 0;
    [[nodiscard]] virtual SkinShape GetShape() const = 0;
    [[nodiscard]] virtual RECT CalcClientRect(const RECT& window) const = 0;
    [[nodiscard]] virtual RECT CalcWindowRect(const RECT& client) const = 0;
};

// The look of one window class.
class CESkin : public CASkin
{
    DECLARE_DYNAMIC(CESkin)

public:
    CESkin() = default;
    CESkin(const CESkin& from) : m_look(from.m_look) {}
    CESkin& operator=(const CESkin&) = delete;
    void Copy(const CESkin& from);

    [[nodiscard]] int GetImage(SkinImage index) const override;
    // The caption strip sets the caption's size, a frame piece the frame's width on its side.
    void SetImage(SkinImage index, int resourceId);
    void ClearImage(SkinImage index);
    // A BITMAP image's picture, decoded on first use and kept with this skin until the image changes. Null when there
    // is none or it does not load.
    [[nodiscard]] Gdiplus::Bitmap* GetBitmap(SkinImage index) const;

    [[nodiscard]] ARGB GetColor(SkinColor index) const override;
    void SetColor(SkinColor index, ARGB color);
    // Takes the normal, pressed and hover colours of each group of which the set has any.
    void SetColors(const Skin::_COLORS& colors);
    // The other way round: the colours for a control that has no item.
    [[nodiscard]] static Skin::_COLORS ControlColors(const CASkin& skin);

    [[nodiscard]] bool HasCaptionSize() const { return m_look.caption.has_value(); }
    [[nodiscard]] int GetCaptionWidth() const { return m_look.caption.value_or(SIZE{}).cx; }
    [[nodiscard]] int GetCaptionHeight() const override { return m_look.caption.value_or(SIZE{}).cy; }
    void SetCaptionHeight(int height) { m_look.caption = SIZE{GetCaptionWidth(), height}; }

    [[nodiscard]] int GetRadius() const override { return m_look.radius; }
    void SetRadius(int radius) { m_look.radius = radius; }
    [[nodiscard]] SkinShape GetShape() const override { return m_look.shape; }
    void SetShape(SkinShape shape) { m_look.shape = shape; }
    [[nodiscard]] bool HasShadow() const { return m_look.shadow; }
    void SetShadow(bool shadow) { m_look.shadow = shadow; }
    [[nodiscard]] int GetTransparency() const { return m_look.transparency; }
    void SetTransparency(int percent) { m_look.transparency = percent; }

    [[nodiscard]] Gdiplus::StringAlignment GetTitleAlign() const override { return m_look.titleAlign; }
    void SetTitleAlign(Gdiplus::StringAlignment align) { m_look.titleAlign = align; }
    // In pixels; 0 keeps the window font's size, and below 0 no title is drawn.
    [[nodiscard]] int GetTitleSize() const { return m_look.titleSize; }
    void SetTitleSize(int pixels) { m_look.titleSize = pixels; }

    [[nodiscard]] const CEString& GetFontFace() const { return m_look.fontFace; }
    [[nodiscard]] int GetFontSize() const { return m_look.fontSize; } // in points; 0: none
    void SetFont(const char* face, int points);

    // -1 x -1 when not given.
    [[nodiscard]] SIZE GetSize() const { return m_look.size; }
    void SetSize(SIZE size) { m_look.size = size; }
    [[nodiscard]] SIZE GetMinSize() const { return m_look.minSize; }
    void SetMinSize(SIZE size) { m_look.minSize = size; }

    // Around a popup's content; unset leaves the popup its own.
    [[nodiscard]] const std::optional<EGPMargins>& GetPadding() const { return m_look.padding; }
    void SetPadding(const EGPMargins& padding) { m_look.padding = padding; }

    [[nodiscard]] RECT CalcClientRect(const RECT& window) const override;
    [[nodiscard]] RECT CalcWindowRect(const RECT& client) const override;

    // The item of that id, else that of the control's most derived class that has one. The control may be null.
    [[nodiscard]] const Skin::_ITEM* FindItem(int id, const CObject* control = nullptr) const;
    // Replaces the item of the same id, else of the same class name.
    Skin::_ITEM& SetItem(Skin::_ITEM item);
    // The same for an item that yields to colours set by code.
    Skin::_ITEM& AddItem(const Skin::Item& item);
    void RemoveItem(int id, std::string_view className);

    // The answer to WM_ESKIN_REQUEST. A null control is ignored.
    void ApplyToControl(CWnd* control, SkinKind kind) const;

private:
    static constexpr std::size_t kColorCount = static_cast<std::size_t>(SkinColor::TextHover) + 1;
    static constexpr std::size_t kImageCount = static_cast<std::size_t>(SkinImage::NoButton) + 1;
    static const std::array<ARGB, kColorCount> kDefaultColors;

    struct Look
    {
        std::array<ARGB, kColorCount> colors = kDefaultColors;
        std::array<int, kImageCount> images{};
        CEString fontFace;
        int fontSize = 0;
        int radius = 5;
        std::optional<SIZE> caption;
        SIZE size{-1, -1};
        SIZE minSize{-1, -1};
        Gdiplus::StringAlignment titleAlign = Gdiplus::StringAlignmentNear;
        int titleSize = 0;
        int transparency = 0;
        EGPMargins pieces; // thickness of the frame pieces
        SkinShape shape = SkinShape::RoundTop;
        bool shadow = false;
        std::optional<EGPMargins> padding;
        std::list<Skin::_ITEM> items; // those with an id first
    };

    // A slot that was tried stays as it came out, empty when the image did not load.
    struct DecodedImage
    {
        bool tried = false;
        CSafePtr<Gdiplus::Bitmap> bitmap;
    };

    [[nodiscard]] EGPMargins FrameWidths() const;
    void SetImageSize(SkinImage index, SIZE size);

    Look m_look;
    // Each window paints from its own copy of a skin, which decodes its frame, caption and background once.
    mutable std::array<DecodedImage, kImageCount> m_decoded;
};

// A working copy of a registered skin, written back by Commit or at the end of its scope.
class CESkinRef : public CESkin
{
public:
    explicit CESkinRef(CESkin& registered) : CESkin(registered), m_registered(&registered) {}
    CESkinRef(const CESkinRef&) = delete;
    ~CESkinRef() override { Commit(); }

    void Commit();

private:
    CESkin* m_registered;
};

// The process-wide registry of skins by class name.
namespace ESkin
{
struct _SKIN
{
    bool found = false;
    std::string className;
    CESkin skin;
};

// Appends a default skin, also when the name is there already.
_SKIN& Register(std::string_view className);

// Matches the name in any case. A skin that has to be registered starts as a copy of `initial`.
CESkin& FindOrRegister(std::string_view className, const CESkin& initial = {});

// Copies the skin of the window's most derived class that has one. Without any, out.skin stays as it is.
bool Find(_SKIN& out, const CObject& window);
} // namespace ESkin

extern std::list<ESkin::_SKIN> g_ESkinList;
