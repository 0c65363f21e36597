#pragma once

#include "support/Pace.h"
#include "support/StandIn.h"

#include <array>
#include <functional>

// The ways in which an exchange goes wrong, which neither client may take for success.
namespace test
{
// Short, so that waiting out a silent server is quick, and long enough for a good reply: the cases that expect one
// failed now and then on the emulated machine under load, whose replies can take longer than the native 300 ms.
inline int ShortTimeoutMs()
{
    constexpr std::chrono::milliseconds kNative{300};
    return static_cast<int>(Stretched(kNative).count());
}

struct Failure
{
    const char* name;
    std::function<std::string()> arrange; // gives the address to ask for "get_company_org"
};

inline std::string MemberPage(server::Port port = server::Port::Http)
{
    return server::Url("/member.jsp", port);
}

inline auto Failures()
{
    const auto after = [](auto order, auto... arguments) {
        return [=] {
            order("/member.jsp", arguments..., server::Turns{});
            return MemberPage();
        };
    };
    // Through WinINet the end of a chunked or close-delimited reply that broke off looks like a normal end.
    const auto cut = [](int bytes, server::Framing framing) {
        return [=] {
            server::Cut("/member.jsp", bytes, {}, framing);
            return MemberPage();
        };
    };
    return std::to_array<Failure>({
        {"refused connection", [] { return "http://127.0.0.1:1/member.jsp"; }},
        {"silence", after(server::StaySilent)},
        {"hang-up before the head", after(server::AnswerRaw, "")},
        {"stalled body",
         [] {
             server::Stall("/member.jsp", 20);
             return MemberPage();
         }},
        {"body one byte short", cut(-1, server::Framing::Length)},
        {"no body at all", cut(0, server::Framing::Length)},
        {"cut inside a chunk", cut(-10, server::Framing::Chunks)},
        {"cut between chunks", cut(2 * server::kChunkBytes, server::Framing::Chunks)},
        {"cut without a length", cut(-10, server::Framing::Close)},
        {"no body and no length", cut(0, server::Framing::Close)},
        {"short body, header in lower case",
         after(server::AnswerRaw, "HTTP/1.1 200 OK\r\ncontent-length: 99\r\n\r\n<a/>")},
        {"unreadable status line", after(server::AnswerRaw, "HTTP/1.1 fine OK\r\nContent-Length: 4\r\n\r\n<a/>")},
    });
}
} // namespace test
