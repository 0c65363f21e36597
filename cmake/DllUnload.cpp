// Linked into each of our DLLs. GCC's run-time library sets some 70 KB aside for throwing when memory is short, and
// never frees them: without this, a host would lose that much every time it loads and unloads the DLL.

namespace __gnu_cxx
{
void __freeres() noexcept;
}

namespace
{
[[gnu::destructor]] void FreeExceptionReserve()
{
    __gnu_cxx::__freeres();
}
} // namespace
