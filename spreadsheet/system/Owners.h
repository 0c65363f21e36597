/*
 * Closes handles through unique_ptr, which skips null but not INVALID_HANDLE_VALUE.
 */
#pragma once

#include <windows.h>

#include <memory>

namespace QE
{
template <auto Close>
struct Closer
{
    void operator()(auto handle) const { Close(handle); }
};

using UniqueHandle = std::unique_ptr<void, Closer<CloseHandle>>;
} // namespace QE
