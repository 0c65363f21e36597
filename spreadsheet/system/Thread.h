#pragma once

#ifdef _WIN32
#include "system/Owners.h"

#include <cerrno>
#include <exception>
#include <memory>
#include <process.h>
#include <system_error>
#include <type_traits>
#include <utility>
#else
#include <thread>
#endif

namespace QE
{
// A thread of the library's own, joined before the call that started it returns. On Windows it is the system's. The
// standard library's comes from the pthreads layer linked into the DLL, which takes a TLS slot at its first thread and
// a record for every thread that starts or joins one, and gives back neither at the DLL's unload: each load that
// unpacked a large sheet kept a slot and 1,216 bytes, and a host that loaded the library about a thousand times would
// run out of slots and be aborted. Elsewhere, as in the native builds of the parsers, it is the standard library's.
#ifdef _WIN32
class Thread
{
public:
    // Runs `run` on the new thread. Throws std::system_error when the system starts none, as in a host short of address
    // space. An exception must not leave the thread, for 32-bit GCC cannot unwind through the system's frame below it.
    template <class Run>
    requires std::is_nothrow_invocable_v<Run&>
    explicit Thread(Run run)
    {
        auto owned = std::make_unique<Run>(std::move(run));
        m_handle.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, Start<Run>, owned.get(), 0, nullptr)));
        if (!m_handle)
            throw std::system_error(errno, std::generic_category(), "_beginthreadex");
        static_cast<void>(owned.release()); // the thread deletes it
    }

    Thread(Thread&&) noexcept = default;
    Thread& operator=(Thread&&) = delete;
    // As a std::thread, it must be joined: one that ran on would run code that the DLL's unload takes away.
    ~Thread()
    {
        if (m_handle)
            std::terminate();
    }

    void join()
    {
        WaitForSingleObject(m_handle.get(), INFINITE);
        m_handle.reset();
    }

    // The standard library's would bring its thread start into the DLL, which then does not link.
    [[nodiscard]] static unsigned hardware_concurrency() noexcept
    {
        SYSTEM_INFO system{};
        GetSystemInfo(&system);
        return system.dwNumberOfProcessors;
    }

private:
    template <class Run>
    static unsigned __stdcall Start(void* run)
    {
        const std::unique_ptr<Run> owned(static_cast<Run*>(run));
        (*owned)();
        return 0;
    }

    UniqueHandle m_handle;
};
#else
using Thread = std::thread;
#endif
} // namespace QE
