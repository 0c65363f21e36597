/*
 * Plays the drop target of a row drag and checks when the data may be had. DragRow registers a
 * Receiver on a window, drags with the mouse and pumps messages until Drop has kept the data
 * object. The row format must be refused on entry and given exactly once during the drop.
 */
#pragma once

#include "mfc/RowDrag.h"
#include "support/AppPump.h"
#include "support/Input.h"

#include <gtest/gtest.h>

namespace test
{
// A COM interface has no virtual destructor.
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// Asks for the data at each stage of a drag, and keeps the data object.
class Receiver final : public IDropTarget
{
public:
    static HRESULT Fetch(IDataObject* data, CLIPFORMAT format, HWND* source = nullptr)
    {
        FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        STGMEDIUM medium{};
        const HRESULT result = data->GetData(&wanted, &medium);
        // The block begins with the source window's handle, stored as a LONG and widened again
        // here.
        if (SUCCEEDED(result) && source)
            *source = static_cast<HWND>(LongToHandle(*static_cast<LONG*>(GlobalLock(medium.hGlobal))));
        // After a failed call the medium is still all zero, that is TYMED_NULL, and releasing it
        // does nothing.
        ReleaseStgMedium(&medium);
        return result;
    }

    STDMETHODIMP QueryInterface(REFIID id, void** out) override
    {
        *out = id == IID_IUnknown || id == IID_IDropTarget ? this : nullptr;
        return *out ? S_OK : E_NOINTERFACE;
    }
    // The counts are fixed because the test owns the receiver; it must outlive its registration.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP DragLeave() override { return S_OK; }

    STDMETHODIMP DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override
    {
        EXPECT_TRUE(FAILED(Fetch(data, RowDragFormat()))) << "before the drop";
        entered = true;
        return DragOver(keys, point, effect);
    }

    STDMETHODIMP DragOver(DWORD, POINTL, DWORD* effect) override
    {
        *effect = DROPEFFECT_COPY;
        return S_OK;
    }

    STDMETHODIMP Drop(IDataObject* data, DWORD, POINTL, DWORD*) override
    {
        EXPECT_TRUE(FAILED(Fetch(data, CF_HDROP)));
        EXPECT_EQ(Fetch(data, RowDragFormat(), &source), S_OK);
        EXPECT_TRUE(FAILED(Fetch(data, RowDragFormat()))) << "a second time";
        // Keeps the object alive after the drop. The reference is the test's to release.
        data->AddRef();
        kept = data;
        return S_OK;
    }

    bool entered = false;
    HWND source = nullptr;
    IDataObject* kept = nullptr;
};

// Drags with the real mouse from a point of the list, and lets go over the target.
inline void DragRow(HWND list, CPoint start, HWND target, Receiver& receiver)
{
    ASSERT_EQ(RegisterDragDrop(target, &receiver), S_OK);
    int nudge = 0;
    const auto press = [&] {
        MoveMouse(list, start);
        PressMouse();
    };
    const auto dragBegins = [&] {
        // Moves to and fro between 20 pixels and 0, so each try is a real movement. The drag has
        // begun once a window other than the list has the capture.
        MoveMouse(list, start + CSize(++nudge % 2 * 20, 0));
        return GetCapture() && GetCapture() != list;
    };
    const auto moveOver = [&] { MoveMouse(target, {50, 50}); };
    // The button is let go only after DragEnter, or the drop would miss the target.
    RunModal([&] { EXPECT_TRUE(PumpAppUntil([&] { return receiver.kept != nullptr; })); },
             {Then(press), When(dragBegins, moveOver), When([&] { return receiver.entered; }, ReleaseMouse)});
    RevokeDragDrop(target);
}
} // namespace test
