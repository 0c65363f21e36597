// GCC's run-time libraries expect to live as long as the process. Linked into a DLL, they leave behind at each unload
// an emergency pool for exceptions, their static mutexes, the per-thread exception state and a TLS slot; once the
// slots run out they abort the host. The linker routes their few threading calls through here, and the DLL's entry
// point gives a thread's state back when the thread ends, and everything else after the last static destructor.
// Threads of the threading library itself (std::thread) are beyond this: it keeps a TLS slot and a record of each
// thread that started or joined one for good, so a DLL starts its threads with the system's calls, and one that
// starts a std::thread does not link.
#include "Ledger.h"

#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <pthread.h>
#include <utility>

namespace __gnu_cxx
{
void __freeres() noexcept;
}

namespace
{
// A key is its TLS slot. The slot holds a ThreadValue, so that the values of all threads can be found again. The
// value of a thread that has ended is free for another thread to take, so that a host that starts many threads does
// not grow the list.
struct ThreadValue
{
    DWORD slot;
    void* value;
    LONG free; // 1 once its thread has ended
};

struct Key
{
    DWORD slot;
    void (*destroy)(void*);
};

constinit HINSTANCE g_module = nullptr;
// Walked while other threads add to them: the keys at every thread's end, the values at every thread's first value of
// a key. At the unload, when no other thread is inside the DLL, they are walked once more and cleared.
constinit Ledger<Key> g_keys;
constinit Ledger<ThreadValue> g_threadValues;
constinit Ledger<pthread_mutex_t*> g_staticMutexes;

ThreadValue* OwnValue(DWORD slot)
{
    const DWORD error = GetLastError(); // TlsGetValue clears it
    auto* own = static_cast<ThreadValue*>(TlsGetValue(slot));
    SetLastError(error);
    return own;
}

// Such a mutex allocates when it is first locked, and nothing ever destroys it.
bool IsUnusedStatic(const pthread_mutex_t* mutex)
{
    MEMORY_BASIC_INFORMATION region{};
    return (*mutex == PTHREAD_MUTEX_INITIALIZER || *mutex == PTHREAD_RECURSIVE_MUTEX_INITIALIZER) &&
           VirtualQuery(mutex, &region, sizeof region) && region.AllocationBase == g_module;
}

// Called on the thread that ends, as POSIX runs the destructors of its keys. A destructor may set a value again,
// and is then called again, a few times at most.
void ReleaseThread()
{
    constexpr int kRounds = 4;

    g_keys.ForEach([](const Key& key) {
        ThreadValue* own = OwnValue(key.slot);
        if (!own)
            return;
        for (int round = 0; round < kRounds && own->value; ++round)
        {
            void* const value = std::exchange(own->value, nullptr);
            if (key.destroy)
                key.destroy(value);
        }
        TlsSetValue(key.slot, nullptr);
        InterlockedExchange(&own->free, 1);
    });
}

ThreadValue* NewValue(DWORD slot)
{
    ThreadValue* own = g_threadValues.Claim(
        [&](ThreadValue& value) { return value.slot == slot && InterlockedCompareExchange(&value.free, 0, 1) == 1; });
    return own ? own : g_threadValues.Add({slot, nullptr, 0});
}

void ReleaseRuntime()
{
    g_keys.Clear([](const Key& key) {
        g_threadValues.ForEach([&](const ThreadValue& own) {
            if (own.slot == key.slot && own.value && key.destroy)
                key.destroy(own.value);
        });
        TlsFree(key.slot);
    });
    g_threadValues.Clear([](const ThreadValue&) {});
    g_staticMutexes.Clear([](pthread_mutex_t* mutex) {
        if (*mutex) // null once destroyed
            pthread_mutex_destroy(mutex);
    });
    __gnu_cxx::__freeres();
}
} // namespace

extern "C"
{
BOOL WINAPI DllMainCRTStartup(HINSTANCE module, DWORD reason, void* processExiting);
int __real_pthread_mutex_lock(pthread_mutex_t* mutex);

BOOL WINAPI DllEntry(HINSTANCE module, DWORD reason, void* processExiting)
{
    g_module = module;
    const BOOL result = DllMainCRTStartup(module, reason, processExiting);
    if (reason == DLL_THREAD_DETACH)
        ReleaseThread();
    else if (reason == DLL_PROCESS_DETACH && !processExiting)
        ReleaseRuntime();
    return result;
}

int __wrap_pthread_mutex_lock(pthread_mutex_t* mutex)
{
    if (IsUnusedStatic(mutex))
        g_staticMutexes.Add(mutex);
    return __real_pthread_mutex_lock(mutex);
}

// The library's own gives the calling thread a record and a TLS slot for good.
int __wrap_pthread_once(pthread_once_t* state, void (*initialize)())
{
    constexpr LONG kRunning = 1;
    constexpr LONG kDone = 2;

    LONG seen = 0;
    while ((seen = InterlockedCompareExchange(state, kRunning, PTHREAD_ONCE_INIT)) == kRunning)
        SwitchToThread();
    if (seen != kDone)
    {
        initialize();
        InterlockedExchange(state, kDone);
    }
    return 0;
}

int __wrap_pthread_key_create(pthread_key_t* key, void (*destroy)(void*))
{
    *key = TlsAlloc();
    return *key != TLS_OUT_OF_INDEXES && g_keys.Add({*key, destroy}) ? 0 : ENOMEM;
}

void* __wrap_pthread_getspecific(pthread_key_t key)
{
    const ThreadValue* own = OwnValue(key);
    return own ? own->value : nullptr;
}

int __wrap_pthread_setspecific(pthread_key_t key, const void* value)
{
    ThreadValue* own = OwnValue(key);
    if (!own)
        own = NewValue(key);
    if (!own || !TlsSetValue(key, own))
        return ENOMEM;
    own->value = const_cast<void*>(value);
    return 0;
}
}
