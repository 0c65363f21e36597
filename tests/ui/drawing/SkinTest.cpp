/*
 * Checks how skins are registered, how an owner window hands its skin to a control, and how the
 * control stores and reports the result. A control asks through RequestSkin, COwner answers the
 * message with ApplyToControl, and the tests then read the colours, font and image back from the
 * control. The radius often serves as a plain marker that tells which of several skins or items
 * was picked. The lookups by class depend on the MFC runtime class chain, here CFancy, CPlain,
 * CWnd.
 */
#include "Drawing.h"
#include "Geometry.h"
#include "mfc/EWnd.h"
#include "resource.h"

using namespace test;
using Skin::Item;
using Skin::Slot;

namespace
{
// Opens CachedImage and RequestSkin to the tests, counts the calls of the colour hook, and can
// shrink its client area from the left by inset pixels.
class CPlain : public CEWnd<CWnd>
{
    DECLARE_DYNAMIC(CPlain)

    using CELook::CachedImage;
    using CEWnd::RequestSkin;

    int backgroundChanges = 0;
    int inset = 0;

private:
    void OnColorsChanged() override { ++backgroundChanges; }
    int OnNcCalcSizeQuery(NCCALCSIZE_PARAMS* params) override
    {
        params->rgrc[0].left += inset;
        return 0;
    }
};
// Names CWnd as the base, so the CEWnd template between them does not appear in the runtime class
// chain that the skin lookup climbs.
IMPLEMENT_DYNAMIC(CPlain, CWnd)

class CFancy : public CPlain
{
    DECLARE_DYNAMIC(CFancy)
};
IMPLEMENT_DYNAMIC(CFancy, CPlain)

// A window that answers its controls from a skin.
class COwner : public CWnd
{
public:
    CESkin skin;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_ESKIN_REQUEST)
            return CWnd::WindowProc(message, wParam, lParam);
        // The request carries the kind in wParam and a CWnd pointer in lParam, so it works only
        // within one process and while the control is alive.
        skin.ApplyToControl(reinterpret_cast<CWnd*>(lParam), static_cast<SkinKind>(wParam));
        return TRUE;
    }
};

class Skins : public testing::Test
{
protected:
    static constexpr int kId = 0x401;

    void SetUp() override
    {
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "", WS_POPUP, {0, 0, 200, 100}, nullptr, 0));
        ASSERT_TRUE(m_control.Create(nullptr, "", WS_CHILD, {0, 0, 80, 20}, &m_owner, kId));
    }

    // Gives -1 when no item matches, which no test uses as a radius.
    [[nodiscard]] int RadiusOfItem(int id) const
    {
        const Skin::_ITEM* item = m_owner.skin.FindItem(id, &m_control);
        return item ? item->radius : -1;
    }

    // Members are destroyed in reverse order, so the control goes before its owner, and the
    // registry goes last.
    OwnSkins m_registry;
    COwner m_owner;
    CFancy m_control;
};

TEST_F(Skins, AWindowGetsACopyOfTheFirstSkinOfItsMostDerivedClass)
{
    ESkin::_SKIN found;
    found.skin.SetRadius(9);
    // Find compares class names with regard to case, so this entry does not match CFancy. The
    // failed search still reports the control's own class name but leaves the radius at 9.
    ESkin::Register("cfancy").skin.SetRadius(1);
    EXPECT_FALSE(ESkin::Find(found, m_control));
    EXPECT_EQ(std::pair(found.className, found.skin.GetRadius()), std::pair(std::string("CFancy"), 9));

    ESkin::Register("CWnd").skin.SetRadius(2);
    ESkin::Register("CPlain").skin.SetRadius(3);
    // Of two entries for one class the first wins, hence 3 and not 4. CWnd also matches, but
    // CPlain is nearer to the control's class.
    ESkin::Register("CPlain").skin.SetRadius(4);
    EXPECT_TRUE(ESkin::Find(found, m_control));
    // Emptying the registry before the check shows that found holds a copy and not a view of the
    // entry.
    g_ESkinList.clear();
    EXPECT_EQ(std::pair(found.className, found.skin.GetRadius()), std::pair(std::string("CPlain"), 3));
}

TEST_F(Skins, AnEditReachesTheRegistryOnceWhenItIsCommitted)
{
    CESkin initial;
    initial.SetRadius(1);
    CESkin& registered = ESkin::FindOrRegister("CPlain", initial);
    {
        // Unlike Find, this lookup ignores case and reaches the entry registered as CPlain. The
        // edit works on its own copy, which is written back when the scope ends: 1 + 1 gives 2.
        CESkinRef edit(ESkin::FindOrRegister("CPLAIN"));
        edit.SetRadius(edit.GetRadius() + 1);
        EXPECT_EQ(registered.GetRadius(), 1);
    }
    EXPECT_EQ(registered.GetRadius(), 2);
    {
        CESkinRef edit(registered);
        edit.SetRadius(3);
        edit.Commit();
        // Comes after the explicit Commit, and the destructor does not commit again, so this 4 is
        // lost and the registry keeps 3.
        edit.SetRadius(4);
    }
    EXPECT_EQ(registered.GetRadius(), 3);
}

TEST_F(Skins, AnItemIsFoundByIdAndThenUpTheClassChain)
{
    CESkin& skin = m_owner.skin;
    skin.AddItem(Item().Radius(1));
    EXPECT_EQ(RadiusOfItem(0), -1) << "neither id 0 nor an empty name matches";

    skin.AddItem(Item("CWnd").Radius(2));
    skin.AddItem(Item("CPlain").Radius(3));
    skin.AddItem(Item("CPlain").Radius(4));
    skin.AddItem(Item(kId).Radius(5));
    skin.AddItem(Item(kId).Radius(6));
    // For items the last one added under an id or name wins, the reverse of the registry's rule
    // for classes.
    EXPECT_EQ(RadiusOfItem(kId), 6);

    // The first removal takes the item with the id and leaves the one with the name, so the search
    // falls back to CPlain's 4. The second takes CPlain as well and leaves CWnd's 2. The replaced
    // radii 5 and 3 never come back.
    skin.RemoveItem(kId, "CPlain");
    EXPECT_EQ(RadiusOfItem(kId), 4);
    skin.RemoveItem(kId, "CPlain");
    EXPECT_EQ(RadiusOfItem(kId), 2);
}

TEST_F(Skins, TheClientAreaLiesInsideCaptionFrameLineAndPieces)
{
    CESkin skin;
    const CRect window(0, 0, 500, 400);
    // Also checks that CalcWindowRect undoes CalcClientRect at each stage.
    const auto client = [&] {
        EXPECT_EQ(CRect(skin.CalcWindowRect(skin.CalcClientRect(window))), window);
        return CRect(skin.CalcClientRect(window));
    };
    EXPECT_FALSE(skin.HasCaptionSize());
    EXPECT_EQ(client(), CRect(1, 1, 499, 399));

    skin.SetImage(SkinImage::Caption, IDB_CAPTION);          // 200 x 32
    skin.SetImage(SkinImage::FrameLeft, IDB_SCROLL_V);       // 10 x 80
    skin.SetImage(SkinImage::FrameRight, IDB_MENU_ICONS);    // 32 x 16
    skin.SetImage(SkinImage::FrameBottom, IDB_CLOSE_BUTTON); // 72 x 24
    EXPECT_EQ(skin.GetCaptionWidth(), 200);
    // Each side adds the one pixel line to its piece: left 10 + 1, top 32 + 1, right 500 - 32 - 1
    // = 467, bottom 400 - 24 - 1 = 375.
    EXPECT_EQ(client(), CRect(11, 33, 467, 375));

    constexpr int kMissing = 1;
    skin.SetImage(SkinImage::Caption, kMissing);
    skin.SetImage(SkinImage::FrameLeft, kMissing);
    skin.ClearImage(SkinImage::FrameRight);
    EXPECT_TRUE(skin.HasCaptionSize());
    // A caption image that cannot be loaded takes the height down to 0, yet the skin still counts
    // as having a caption size. A left piece that cannot be loaded keeps the earlier width of 10,
    // while clearing the right piece frees its 32 pixels.
    EXPECT_EQ(client(), CRect(11, 1, 499, 375));

    skin.SetCaptionHeight(20);
    skin.SetShape(SkinShape::None);
    // Without a shape neither the line nor the caption height of 20 takes room, but the frame
    // pieces still do: 10 on the left and 24 at the bottom.
    EXPECT_EQ(client(), CRect(10, 0, 500, 376));
}

TEST_F(Skins, APictureIsDecodedOnceAndAgainWhenItsImageChanges)
{
    CESkin skin;
    EXPECT_EQ(skin.GetBitmap(SkinImage::Caption), nullptr);
    skin.SetImage(SkinImage::Caption, IDB_CAPTION);
    Gdiplus::Bitmap* const caption = skin.GetBitmap(SkinImage::Caption);
    EXPECT_EQ(ImageSize(caption).cx, 200);
    // The same address means that the cached picture was returned and not decoded anew.
    EXPECT_EQ(skin.GetBitmap(SkinImage::Caption), caption);

    skin.SetImage(SkinImage::Caption, IDB_CLOSE_BUTTON);
    EXPECT_EQ(ImageSize(skin.GetBitmap(SkinImage::Caption)).cx, 72);
    CESkin other;
    other.SetImage(SkinImage::Caption, IDB_SCROLL_V);
    // Copy has to drop the cached picture as well, or the old 72 pixel wide one would still be
    // returned.
    skin.Copy(other);
    EXPECT_EQ(ImageSize(skin.GetBitmap(SkinImage::Caption)).cx, 10);
    skin.ClearImage(SkinImage::Caption);
    EXPECT_EQ(skin.GetBitmap(SkinImage::Caption), nullptr);
}

TEST_F(Skins, AControlWithoutAnItemTakesTheSkinsControlColours)
{
    m_owner.skin.SetColors(Skin::BackColors(1, 2, 3, 4) | Skin::BorderColors(5, 6, 7, 8));
    m_control.SetExtraColor(kRed);

    m_control.RequestSkin(SkinKind::Button);

    // BackDisabled yields the normal colour 1, not the skin's own 4. TextPressed turns white
    // because the skin gives no text colours, and the extra colour set on the control survives.
    const std::pair<Slot, ARGB> expected[] = {{Slot::BackPressed, 2},
                                              {Slot::BorderHover, 7},
                                              {Slot::TextPressed, kOpaqueWhite},
                                              {Slot::BackDisabled, 1},
                                              {Slot::ExtraNormal, kRed}};
    for (const auto& [slot, color] : expected)
        EXPECT_EQ(m_control.GetColor(slot), color) << static_cast<int>(slot);
    EXPECT_EQ(m_control.GetSkinLevel(), SkinLevel::Skin);
}

TEST_F(Skins, AnItemChangesOnlyWhatItGives)
{
    m_control.SetFontFace("굴림");
    m_control.SetFontSize(11);
    m_control.SetImageRecord({IDP_TOAST, EGPImage::Kind::Png, 1});
    // Fills the image cache, so the item's new image has to displace a picture already decoded.
    ASSERT_TRUE(m_control.CachedImage());
    m_owner.skin.AddItem(Item(kId)
                             .Colors(Skin::TextColors(kRed))
                             .Image({.resourceId = IDB_STATUS_ICONS, .kind = EGPImage::Kind::Bitmap})
                             .Font(0, Gdiplus::FontStyleBold));

    m_control.RequestSkin(SkinKind::Static);

    EGPFont font;
    m_control.GetFont(font);
    // The item's size of 0 means not given: 11 and the face stay, and only the style changes.
    EXPECT_EQ(std::tuple(font.face, font.size, font.style), std::tuple(L"굴림", 11, Gdiplus::FontStyleBold));
    EXPECT_EQ(m_control.GetColor(Slot::TextHover), kRed);
    EXPECT_EQ(m_control.GetColor(Slot::BackNormal), 0);
    EXPECT_EQ(ImageSize(m_control.CachedImage()).cx, 6 * 16);
    // ImageTest finds this pixel magenta when the bitmap is loaded plainly, so the control loads
    // it masked.
    EXPECT_EQ(PixelAt(*m_control.CachedImage(), 0, 0), kClear);
}

TEST_F(Skins, ColoursSetByCodeYieldOnlyToAnItemAppliedByCode)
{
    const Item green = Item(kId).Colors(Skin::BackColors(kGreen));
    m_control.SetBackColor(kRed);

    m_owner.skin.ApplyToControl(&m_control, SkinKind::Edit);
    m_owner.skin.AddItem(green);
    m_owner.skin.ApplyToControl(&m_control, SkinKind::Edit);
    EXPECT_EQ(m_control.GetColor(Slot::BackNormal), kRed);

    // A null item has to be tolerated and change nothing. Only the item sent directly in the next
    // message overrides the colour set by code.
    m_control.SendMessage(WM_ESKIN_APPLYITEM, 0, 0);
    m_control.SendMessage(WM_ESKIN_APPLYITEM, 0, reinterpret_cast<LPARAM>(&green.Get()));
    EXPECT_EQ(m_control.GetColor(Slot::BackNormal), kGreen);
}

TEST_F(Skins, OnlyBackgroundColoursCallTheRepaintHook)
{
    m_control.SetTextColor(kRed);
    m_control.SetColor(Slot::BorderNormal, kRed);
    // An empty set is ignored, whereas a set with at least one colour replaces everything, text
    // colours included.
    m_control.SetColors({});
    EXPECT_EQ(m_control.GetColor(Slot::TextHover), kRed);
    m_control.SetColors(Skin::BorderColors(kBlue));
    EXPECT_EQ(m_control.GetColor(Slot::TextHover), 0) << "a set replaces all colours";
    EXPECT_EQ(m_control.backgroundChanges, 0);

    m_control.SetColor(Slot::BackDisabled, kRed);
    m_control.SetColors(Skin::BackColors(kRed));
    m_control.SetBackColor(kRed);
    m_control.SetExtraColor(kRed);
    // One call of the hook for each of the four setters; the disabled and the extra colour count
    // as background too.
    EXPECT_EQ(m_control.backgroundChanges, 4);
}

TEST_F(Skins, ColoursAreReachedThroughTheWindow)
{
    Skin::_COLORS all = Skin::TextColors(kBlue);
    EXPECT_EQ(m_control.SendMessage(WM_ESKIN_GETCOLOR, kAllSkinColors, reinterpret_cast<LPARAM>(&all)), 1);
    EXPECT_EQ(all, Skin::TextColors(kBlue)) << "a control without colours leaves the set alone";

    EXPECT_EQ(m_control.SendMessage(WM_ESKIN_SETCOLOR, static_cast<WPARAM>(Slot::BorderHover), kRed), 1);
    // kSlots is one past the last slot and has to be refused.
    EXPECT_EQ(m_control.SendMessage(WM_ESKIN_SETCOLOR, Skin::_COLORS::kSlots, kRed), 0);
    m_control.SendMessage(WM_ESKIN_GETCOLOR, kAllSkinColors, reinterpret_cast<LPARAM>(&all));
    // One single bit, 1 << 10, so the fetched set replaced the text colours that were in it
    // before.
    EXPECT_EQ(all.Mask(), 0x400);

    EXPECT_EQ(QuerySkinColor(m_control, Slot::BorderHover, kGreen), kRed);
    // The owner does not handle the colour message, so the caller's fallback comes back.
    EXPECT_EQ(QuerySkinColor(m_owner, Slot::BorderHover, kGreen), kGreen);
    EXPECT_EQ(m_control.SendMessage(WM_ESKIN_GETCOLOR, Skin::_COLORS::kSlots, reinterpret_cast<LPARAM>(&all)), 0);
}

TEST_F(Skins, AControlMayNarrowItsClientArea)
{
    // The inset takes effect only when Windows recalculates the frame, and as the size does not
    // change, SWP_FRAMECHANGED is needed to force that.
    m_control.inset = 7;

    ::SetWindowPos(m_control, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);

    EXPECT_EQ(GP::EGP(m_control.m_hWnd).Width(), 80 - 7);
}
} // namespace
