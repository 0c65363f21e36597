// A DLL on the framework's entry point, as ZupImport.dll is, that runs each CEHttp exchange on a thread of its own.
// The thread reports a failed exchange as our code reports what goes wrong, by an exception, and catches it, so that
// it takes the run-time state that a thread takes when it throws.

#include "Module.h"
#include "mfc/EHttpRequest.h"
#include "mfc/EHttpResponse.h"
#include "thread/EThread.h"

#include <cstdint>
#include <stdexcept>

namespace
{
class CExchangeThread : public CEThread
{
public:
    explicit CExchangeThread(const char* url) : CEThread("exchange")
    {
        m_request.SetUrl(url).AddParam("mode", "check_id");
    }

    [[nodiscard]] bool Failed() const { return m_failed; }

private:
    int Run() override
    {
        try
        {
            if (CEHttp::Execute(m_request, m_response) != 0)
                throw std::runtime_error("the exchange failed");
        }
        catch (const std::runtime_error&)
        {
            m_failed = true;
        }
        return 0;
    }

    void Stop() override {}

    CEHttp::Request m_request;
    CEHttp::XmlResponse m_response;
    bool m_failed = false;
};
} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved)
{
    return AfxDllMain(reason, reserved);
}

// 1 when the exchange with `url` succeeded, 2 when it failed, 0 when no thread started.
extern "C" __declspec(dllexport) std::int64_t ExchangeOnAThreadOfItsOwn(const char* url)
{
    constexpr std::int64_t kSucceeded = 1;
    constexpr std::int64_t kFailed = 2;

    return AfxCallExport([url] {
        CExchangeThread thread(url);
        if (!thread.Start())
            throw std::runtime_error("no thread");
        thread.Join();
        thread.Close();
        return thread.Failed() ? kFailed : kSucceeded;
    });
}
