// What a thread of a DLL on the framework takes for itself must end with the thread: a long import makes an exchange
// after another, and the DLL stays loaded all the while.
#include "support/Leaks.h"
#include "support/Pace.h"
#include "support/StandIn.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
namespace server = test::server;

enum Outcome : std::int64_t
{
    kNoThread,
    kSucceeded,
    kFailed,
};

// Every other exchange is cut short, so that its thread throws and catches an error.
TEST(HttpThreads, ExchangesOnThreadsOfTheirOwnLeaveNothingBehind)
{
    constexpr int kExchanges = 10;

    server::Reset();
    server::Answer("/whole", 200, "<items><item/></items>");
    server::AnswerRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n<items>");
    const std::string urls[] = {server::Url("/whole"), server::Url("/cut")};
    const HMODULE probe = LoadLibraryA("http_probe.dll");
    ASSERT_NE(probe, nullptr);
    using Exchange = std::int64_t(const char*);
    auto* const exchange =
        reinterpret_cast<Exchange*>(reinterpret_cast<void*>(GetProcAddress(probe, "ExchangeOnAThreadOfItsOwn")));
    ASSERT_NE(exchange, nullptr);

    int outcomes[3] = {};
    const auto round = [&] {
        for (int turn = 0; turn < kExchanges; ++turn)
            ++outcomes[exchange(urls[turn % 2].c_str())];
    };
    EXPECT_TRUE(test::LeaksNothing(test::Rounds(100), round));
    EXPECT_EQ(outcomes[kNoThread], 0);
    EXPECT_EQ(outcomes[kSucceeded], outcomes[kFailed]);
    FreeLibrary(probe);
}
} // namespace
