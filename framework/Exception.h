#pragma once

#include <exception>
#include <functional>
#include <stdexcept>

// A window class, a control or another resource that the program cannot do without is not to be had.
class CResourceException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void AfxThrowResourceException(const char* what = "A required resource was unavailable.");

// No exception may unwind through the system's frames. So whatever the system calls back (a window procedure, a sort
// comparison, a COM method) parks its exception, and the code that called into the system throws it anew.

// Call in a catch block. Hands the exception to the innermost AfxRethrowFromCallbacks, which keeps the first one it
// is given. Later ones, and those under the host's own message loop, go to CWinApp::ReportException.
void AfxParkException() noexcept;

// Runs `call`, then throws what a callback parked meanwhile. Every message loop of the framework dispatches this way.
void AfxRethrowFromCallbacks(const std::function<void()>& call);

// The outermost frame of our code: what `call` throws, or a callback parks meanwhile, goes to ReportException.
void AfxReportExceptions(const std::function<void()>& call) noexcept;

// The body of a callback: the result of `body`, or `failure` after parking its exception.
template <class Result, class Body>
Result AfxGuardCallback(Result failure, const Body& body) noexcept
{
    try
    {
        return body();
    }
    catch (...)
    {
        AfxParkException();
        return failure;
    }
}
