#include "mfc/ESkin.h"

#include "Wnd.h"
#include "mfc/ECtrl.h"
#include "mfc/gdiplus/EGPImage.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CASkin, CObject)
IMPLEMENT_DYNAMIC(CESkin, CASkin)

std::list<ESkin::_SKIN> g_ESkinList;

namespace
{
using Skin::_COLORS;
using Skin::Slot;

// The skin's colours that stand for slots of a control.
struct ControlColor
{
    SkinColor color;
    Slot slot;
    std::uint32_t group;
};

constexpr std::array kControlColors{
    ControlColor{SkinColor::BackNormal, Slot::BackNormal, _COLORS::kBackMask},
    ControlColor{SkinColor::BackPressed, Slot::BackPressed, _COLORS::kBackMask},
    ControlColor{SkinColor::BackHover, Slot::BackHover, _COLORS::kBackMask},
    ControlColor{SkinColor::BorderNormal, Slot::BorderNormal, _COLORS::kBorderMask},
    ControlColor{SkinColor::BorderPressed, Slot::BorderPressed, _COLORS::kBorderMask},
    ControlColor{SkinColor::BorderHover, Slot::BorderHover, _COLORS::kBorderMask},
    ControlColor{SkinColor::TextNormal, Slot::TextNormal, _COLORS::kTextMask},
    ControlColor{SkinColor::TextPressed, Slot::TextPressed, _COLORS::kTextMask},
    ControlColor{SkinColor::TextHover, Slot::TextHover, _COLORS::kTextMask},
};

// The first entry named after the object's class, else after its base class, and so on.
template <class Entry>
const Entry* FindByClass(const std::list<Entry>& entries, const CObject& object)
{
    for (const CRuntimeClass* type = object.GetRuntimeClass(); type; type = type->m_pBaseClass)
    {
        const auto found = std::ranges::find(entries, std::string_view(type->m_lpszClassName), &Entry::className);
        if (found != entries.end())
            return &*found;
    }
    return nullptr;
}
} // namespace

const std::array<ARGB, CESkin::kColorCount> CESkin::kDefaultColors{
    0xFFFFFFFF, 0xFFA0A0A0, 0xFFF7F7F7, 0xFF1A1A1A, // window, frame, caption, title
    0xFFF6F6F6, 0xFF007FFF, 0xFFEDEDED,             // background
    0xFFA0A0A0, 0xFF003EFF, 0xFFCCCCCC,             // border
    0xFF000000, 0xFFFFFFFF, 0xFF000000,             // text
};

void CESkin::Copy(const CESkin& from)
{
    m_look = from.m_look;
    m_decoded = {};
}

int CESkin::GetImage(SkinImage index) const
{
    return m_look.images[static_cast<std::size_t>(index)];
}

void CESkin::SetImage(SkinImage index, int resourceId)
{
    m_look.images[static_cast<std::size_t>(index)] = resourceId;
    m_decoded[static_cast<std::size_t>(index)] = {};

    // Skins are built while the library is being loaded, so the size is read with GDI rather than GDI+.
    const UniqueBitmap bitmap(resourceId > 0 ? ::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(resourceId))
                                             : nullptr);
    BITMAP info{};
    if ((bitmap && ::GetObject(bitmap.Get(), sizeof info, &info)) || index == SkinImage::Caption)
        SetImageSize(index, {info.bmWidth, info.bmHeight});
}

void CESkin::ClearImage(SkinImage index)
{
    m_look.images[static_cast<std::size_t>(index)] = 0;
    m_decoded[static_cast<std::size_t>(index)] = {};
    SetImageSize(index, {});
}

Gdiplus::Bitmap* CESkin::GetBitmap(SkinImage index) const
{
    DecodedImage& decoded = m_decoded[static_cast<std::size_t>(index)];
    if (!std::exchange(decoded.tried, true))
        decoded.bitmap = LoadImageResource(static_cast<UINT>(GetImage(index)), EGPImage::Kind::Bitmap);
    return decoded.bitmap.get();
}

void CESkin::SetImageSize(SkinImage index, SIZE size)
{
    if (index == SkinImage::Caption)
        m_look.caption = size;
    else if (index == SkinImage::FrameLeft)
        m_look.pieces.left = size.cx;
    else if (index == SkinImage::FrameRight)
        m_look.pieces.right = size.cx;
    else if (index == SkinImage::FrameBottom)
        m_look.pieces.bottom = size.cy;
}

ARGB CESkin::GetColor(SkinColor index) const
{
    return m_look.colors[static_cast<std::size_t>(index)];
}

void CESkin::SetColor(SkinColor index, ARGB color)
{
    m_look.colors[static_cast<std::size_t>(index)] = color;
}

void CESkin::SetColors(const _COLORS& colors)
{
    for (const ControlColor& entry : kControlColors)
    {
        if (colors.Mask() & entry.group)
            SetColor(entry.color, colors[entry.slot]);
    }
}

_COLORS CESkin::ControlColors(const CASkin& skin)
{
    _COLORS colors;
    for (const ControlColor& entry : kControlColors)
        colors.Set(entry.slot, skin.GetColor(entry.color));
    return colors;
}

void CESkin::SetFont(const char* face, int points)
{
    m_look.fontFace = face;
    m_look.fontSize = points;
}

EGPMargins CESkin::FrameWidths() const
{
    if (m_look.shape == SkinShape::None)
        return m_look.pieces;
    constexpr int kLine = 1;
    const EGPMargins& pieces = m_look.pieces;
    return {pieces.left + kLine, GetCaptionHeight() + kLine, pieces.right + kLine, pieces.bottom + kLine};
}

RECT CESkin::CalcClientRect(const RECT& window) const
{
    const EGPMargins frame = FrameWidths();
    return {window.left + frame.left, window.top + frame.top, window.right - frame.right, window.bottom - frame.bottom};
}

RECT CESkin::CalcWindowRect(const RECT& client) const
{
    const EGPMargins frame = FrameWidths();
    return {client.left - frame.left, client.top - frame.top, client.right + frame.right, client.bottom + frame.bottom};
}

const Skin::_ITEM* CESkin::FindItem(int id, const CObject* control) const
{
    if (const auto found = std::ranges::find(m_look.items, id, &Skin::_ITEM::id);
        id != 0 && found != m_look.items.end())
        return &*found;
    return control ? FindByClass(m_look.items, *control) : nullptr;
}

Skin::_ITEM& CESkin::SetItem(Skin::_ITEM item)
{
    RemoveItem(item.id, item.className);
    const auto place = item.id != 0 ? m_look.items.begin() : m_look.items.end();
    return *m_look.items.insert(place, std::move(item));
}

Skin::_ITEM& CESkin::AddItem(const Skin::Item& item)
{
    Skin::_ITEM& added = SetItem(item.Get());
    added.flags |= Skin::_ITEM::FromSkin;
    return added;
}

void CESkin::RemoveItem(int id, std::string_view className)
{
    auto& items = m_look.items;
    auto found = id != 0 ? std::ranges::find(items, id, &Skin::_ITEM::id) : items.end();
    if (found == items.end() && !className.empty())
        found = std::ranges::find(items, className, &Skin::_ITEM::className);
    if (found != items.end())
        items.erase(found);
}

void CESkin::ApplyToControl(CWnd* control, SkinKind kind) const
{
    auto* look = dynamic_cast<CELook*>(control);
    constexpr std::array kKinds{SkinKind::Edit, SkinKind::Button, SkinKind::Static, SkinKind::ColorsOnly};
    if (!look || std::ranges::count(kKinds, kind) == 0)
        return;

    const Skin::_ITEM* item = FindItem(control->GetDlgCtrlID(), control);
    if (!item)
        look->LoadSkinColors(*this);
    else if (kind == SkinKind::ColorsOnly)
        look->SetColors(item->colors);
    else
        look->ApplySkinItem(*item);
}

void CESkinRef::Commit()
{
    if (CESkin* registered = std::exchange(m_registered, nullptr))
        registered->Copy(*this);
}

ESkin::_SKIN& ESkin::Register(std::string_view className)
{
    _SKIN& record = g_ESkinList.emplace_back();
    record.className = className;
    return record;
}

CESkin& ESkin::FindOrRegister(std::string_view className, const CESkin& initial)
{
    const std::string name(className);
    for (_SKIN& record : g_ESkinList)
    {
        if (::_stricmp(record.className.c_str(), name.c_str()) == 0)
            return record.skin;
    }
    CESkin& skin = Register(className).skin;
    skin.Copy(initial);
    return skin;
}

bool ESkin::Find(_SKIN& out, const CObject& window)
{
    const _SKIN* record = FindByClass(g_ESkinList, window);
    out.found = record != nullptr;
    out.className = record ? record->className : window.GetRuntimeClass()->m_lpszClassName;
    if (record)
        out.skin.Copy(record->skin);
    return out.found;
}
