#pragma once

#include <windows.h>

#include <utility>

// The sole owner of a system handle, which `Close` gives back. Null and INVALID_HANDLE_VALUE both mean "none".
// A layer adds the aliases it needs: using UniqueInternet = UniqueHandle<HINTERNET, InternetCloseHandle>;
template <class Handle, auto Close>
class UniqueHandle
{
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : m_handle(IsInvalid(handle) ? Handle{} : handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.Release()) {}
    ~UniqueHandle() { Reset(); }

    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        Reset(other.Release());
        return *this;
    }

    [[nodiscard]] Handle Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != Handle{}; }

    // Hands the handle over to a new owner, such as SetWindowRgn.
    Handle Release() { return std::exchange(m_handle, Handle{}); }

    void Reset(Handle handle = {})
    {
        if (const Handle old = std::exchange(m_handle, IsInvalid(handle) ? Handle{} : handle))
            Close(old);
    }

    // For a function that answers through a pointer: RegOpenKeyEx(..., key.Put()).
    [[nodiscard]] Handle* Put()
    {
        Reset();
        return &m_handle;
    }

private:
    static bool IsInvalid(Handle handle) { return static_cast<const void*>(handle) == INVALID_HANDLE_VALUE; }

    Handle m_handle{};
};

using UniqueKernelHandle = UniqueHandle<HANDLE, CloseHandle>; // mutex, event, thread, file mapping
using UniqueFile = UniqueKernelHandle;
using UniqueView = UniqueHandle<void*, UnmapViewOfFile>;
using UniqueGlobal = UniqueHandle<HGLOBAL, GlobalFree>;
using UniqueLibrary = UniqueHandle<HMODULE, FreeLibrary>;
using UniqueKey = UniqueHandle<HKEY, RegCloseKey>;

using UniqueBitmap = UniqueHandle<HBITMAP, DeleteObject>;
using UniqueBrush = UniqueHandle<HBRUSH, DeleteObject>;
using UniqueFont = UniqueHandle<HFONT, DeleteObject>;
using UniqueRegion = UniqueHandle<HRGN, DeleteObject>;
using UniqueDC = UniqueHandle<HDC, DeleteDC>; // a memory DC

using UniqueMenu = UniqueHandle<HMENU, DestroyMenu>;
using UniqueHook = UniqueHandle<HHOOK, UnhookWindowsHookEx>;
