#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standin
{

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

struct Answer
{
    std::string error; // empty when the call succeeded
    Rows rows;

    [[nodiscard]] bool Succeeded() const { return error.empty(); }

    // The first text of the first row; empty when there is none.
    [[nodiscard]] std::string Value() const { return rows.empty() || rows[0].empty() ? std::string() : rows[0][0]; }
};

// The decimal number that a text starts with; 0 without one.
int64_t ToNumber(std::string_view text);

// The port that scripts/with-server put into an environment variable; 0 without one.
uint16_t PortFrom(const char* variable);

// A line to the stand-in server (standins/server/link.py is its other end). It connects at the first call,
// and gives everything back when it is destroyed. Texts are in code page 949.
class ServerLink
{
public:
    ServerLink() = default;
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;
    ~ServerLink();

    Answer Call(std::string_view function, const Row& arguments = {});

private:
    static constexpr uintptr_t kNoSocket = ~uintptr_t{0};

    bool Connect();
    void Disconnect();
    [[nodiscard]] bool Exchange(std::string_view call, std::string& answer) const;
    [[nodiscard]] bool Receive(std::span<char> buffer) const;

    uintptr_t m_socket = kNoSocket;
};

} // namespace standin
