#pragma once

#include <windows.h>

#include <memory>
#include <unknwn.h>

namespace QE
{
template <auto Close>
struct Closer
{
    void operator()(auto handle) const { Close(handle); }
};

struct Releaser
{
    void operator()(IUnknown* object) const { object->Release(); }
};

using UniqueHandle = std::unique_ptr<void, Closer<CloseHandle>>;

template <class Interface>
using ComPtr = std::unique_ptr<Interface, Releaser>;
} // namespace QE
