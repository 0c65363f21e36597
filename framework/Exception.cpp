#include "Exception.h"

#include "WinApp.h"

namespace
{
// Where the innermost AfxRethrowFromCallbacks takes an exception; null when none is running.
std::exception_ptr* g_parking = nullptr;

void ReportCurrentException() noexcept
{
    try
    {
        throw;
    }
    catch (const std::exception& exception)
    {
        AfxGetApp()->ReportException(exception.what());
    }
    catch (...)
    {
        AfxGetApp()->ReportException("Unknown exception");
    }
}
} // namespace

void AfxThrowResourceException(const char* what)
{
    throw CResourceException(what);
}

void AfxParkException() noexcept
{
    if (g_parking && !*g_parking)
        *g_parking = std::current_exception();
    else
        ReportCurrentException();
}

void AfxRethrowFromCallbacks(const std::function<void()>& call)
{
    std::exception_ptr parked;
    std::exception_ptr* const outer = std::exchange(g_parking, &parked);
    try
    {
        call();
    }
    catch (...)
    {
        AfxParkException();
    }
    g_parking = outer;

    if (parked)
        std::rethrow_exception(parked);
}

void AfxReportExceptions(const std::function<void()>& call) noexcept
{
    try
    {
        AfxRethrowFromCallbacks(call);
    }
    catch (...)
    {
        ReportCurrentException();
    }
}
