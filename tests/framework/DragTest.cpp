#include "Frame.h"
#include "OleDrag.h"
#include "RectTracker.h"
#include "support/Input.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

using namespace test;

namespace
{
constexpr CRect kStart{100, 100, 200, 160};

TEST(RectTracker, FindsHandlesInsideOrAroundTheRectangle)
{
    const CRectTracker inside(kStart, 0);
    EXPECT_EQ(inside.HitTest({101, 101}), CRectTracker::hitTopLeft);
    EXPECT_EQ(inside.HitTest({198, 130}), CRectTracker::hitRight);
    EXPECT_EQ(inside.HitTest({120, 101}), CRectTracker::hitMiddle);
    EXPECT_EQ(inside.HitTest({201, 161}), CRectTracker::hitNothing);
    EXPECT_EQ(CRectTracker(kStart, CRectTracker::resizeOutside).HitTest({201, 161}), CRectTracker::hitBottomRight);
}

TEST(RectTracker, MovesOnlyTheEdgesOfItsHandleAndPutsThemBackWhenCancelled)
{
    const struct
    {
        int handle;
        CPoint by;
        UINT ending;
        CRect expected;
    } cases[] = {
        {CRectTracker::hitBottomRight, {30, 20}, WM_LBUTTONUP, {100, 100, 230, 180}},
        {CRectTracker::hitTop, {30, -20}, WM_LBUTTONUP, {100, 80, 200, 160}},
        {CRectTracker::hitTopLeft, {300, 300}, WM_LBUTTONUP, {192, 152, 200, 160}},
        {CRectTracker::hitMiddle, {-5, 5}, WM_LBUTTONUP, {95, 105, 195, 165}},
        {CRectTracker::hitLeft, {0, 9}, WM_LBUTTONUP, kStart},
        {CRectTracker::hitRight, {30, 0}, WM_KEYDOWN, kStart},
        {CRectTracker::hitRight, {30, 0}, WM_CANCELMODE, kStart},
    };
    Frame frame;
    frame.Open();
    for (const auto& [handle, by, ending, expected] : cases)
    {
        SCOPED_TRACE(testing::Message() << "handle " << handle << ", ending " << ending);
        frame.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(by.x, by.y));
        frame.PostMessage(ending, ending == WM_KEYDOWN ? VK_ESCAPE : 0, MAKELPARAM(by.x, by.y));

        CRectTracker tracker(kStart, CRectTracker::dottedLine);
        EXPECT_EQ(tracker.TrackHandle(handle, &frame, CPoint(0, 0)), expected != kStart);
        EXPECT_TRUE(tracker.m_rect == expected);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

class TextSource : public COleDataSource
{
public:
    TextSource() { DelayRenderData(CF_TEXT); }

    BOOL OnRenderData(FORMATETC*, STGMEDIUM* medium) override
    {
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = GlobalAlloc(GHND, 8);
        return TRUE;
    }
};

HRESULT Fetch(IDataObject* data, CLIPFORMAT format)
{
    FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    const HRESULT outcome = data->GetData(&wanted, &medium);
    ReleaseStgMedium(&medium);
    return outcome;
}

TEST(OleDataSource, RendersWhatItOfferedForAsLongAsItLives)
{
    IDataObject* kept = nullptr;
    {
        const TextSource source;
        kept = source.GetDataObject();
        kept->AddRef();
        EXPECT_EQ(Fetch(kept, CF_TEXT), S_OK);
        EXPECT_EQ(Fetch(kept, CF_HDROP), DV_E_FORMATETC);
    }
    EXPECT_EQ(Fetch(kept, CF_TEXT), DV_E_FORMATETC);
    EXPECT_EQ(kept->Release(), 0U);
}

class WatchedDrop : public COleDropSource
{
public:
    SCODE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override
    {
        last = COleDropSource::QueryContinueDrag(escapePressed, keyState);
        return *last;
    }

    std::optional<SCODE> last;
};

TEST(OleDataSource, ADragLastsUntilTheButtonIsReleased)
{
    ASSERT_TRUE(AfxOleInit());
    Frame frame;
    frame.Open();
    MoveMouse(frame, {50, 50});
    PressMouse();
    ASSERT_TRUE(PumpUntil([] { return GetKeyState(VK_LBUTTON) < 0; }));

    WatchedDrop drop;
    RunModal([&] { EXPECT_EQ(TextSource().DoDragDrop(DROPEFFECT_COPY, &drop), DWORD{DROPEFFECT_NONE}); },
             {Then([&] {
                  MoveMouse(frame, {80, 80});
              }),
              When([&] { return drop.last == S_OK; }, ReleaseMouse)});
    EXPECT_EQ(drop.last, DRAGDROP_S_DROP);
    AfxOleTerm();
}
} // namespace
