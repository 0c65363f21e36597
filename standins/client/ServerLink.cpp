/*
 * Carries function calls to a server on the loopback address as length-prefixed blocks. Call
 * connects when no socket is open, frames the name and arguments as one row, and has Exchange send
 * it and read the reply, which ParseAnswer splits into rows of texts. The socket stays open
 * between calls; a failed exchange closes it, so the next Call connects anew.
 */
#include "ServerLink.h"

#include <winsock2.h>

#include <array>
#include <charconv>
#include <cstring>

namespace standin
{
namespace
{

using Length = uint32_t;

// The length does not count itself: "ab" becomes 02 00 00 00 61 62 on a little-endian machine.
void AppendBlock(std::string& to, std::string_view content)
{
    const auto length = static_cast<Length>(content.size());
    to.append(reinterpret_cast<const char*>(&length), sizeof length).append(content);
}

// The blocks are views into data, which has to outlive them. A tail shorter than a length field is
// dropped.
std::vector<std::string_view> SplitBlocks(std::string_view data)
{
    std::vector<std::string_view> blocks;
    while (data.size() >= sizeof(Length))
    {
        Length length = 0;
        std::memcpy(&length, data.data(), sizeof length);
        // substr stops at the end of data, so a length of 10 with 3 bytes left gives a 3-byte
        // block. Removing the block's real size then ends the loop.
        blocks.push_back(data.substr(sizeof length, length));
        data.remove_prefix(sizeof length + blocks.back().size());
    }
    return blocks;
}

// The reply's first row holds the error and the others are the result. Rows [""] and ["a", "b"]
// give a success with one row.
Answer ParseAnswer(std::string_view data)
{
    Answer answer;
    for (const std::string_view row : SplitBlocks(data))
    {
        const auto texts = SplitBlocks(row);
        answer.rows.emplace_back(texts.begin(), texts.end());
    }
    // Value reads the first row, so this has to come before the erase.
    answer.error = answer.Value();
    if (!answer.rows.empty())
        answer.rows.erase(answer.rows.begin());
    return answer;
}

} // namespace

int64_t ToNumber(std::string_view text)
{
    // Stays 0 when from_chars finds no digits or a number out of range; "12a" gives 12.
    int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

uint16_t PortFrom(const char* variable)
{
    std::array<char, sizeof "65535"> text{};
    GetEnvironmentVariableA(variable, text.data(), text.size());
    return static_cast<uint16_t>(ToNumber(text.data()));
}

ServerLink::~ServerLink()
{
    Disconnect();
}

Answer ServerLink::Call(std::string_view function, const Row& arguments)
{
    if (m_socket == kNoSocket && !Connect())
        return {"no stand-in server: run the program through scripts/with-server", {}};

    std::string row;
    AppendBlock(row, function);
    for (const std::string& argument : arguments)
        AppendBlock(row, argument);
    std::string call;
    AppendBlock(call, row);

    std::string answer;
    if (!Exchange(call, answer))
    {
        // The rest of a half-read reply would otherwise be taken for the next call's answer.
        Disconnect();
        return {"the stand-in server hung up", {}};
    }
    return ParseAnswer(answer);
}

// A WSAStartup that succeeded is paired with one WSACleanup, here or in Disconnect.
bool ServerLink::Connect()
{
    const uint16_t port = PortFrom("ZUP_LINK_PORT");
    WSADATA winsock{};
    if (port == 0 || WSAStartup(MAKEWORD(2, 2), &winsock) != 0)
        return false;

    m_socket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (m_socket == kNoSocket)
    {
        WSACleanup();
        return false;
    }
    const BOOL on = TRUE;
    // Sends small requests at once instead of holding them back to be merged.
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        Disconnect();
    return m_socket != kNoSocket;
}

void ServerLink::Disconnect()
{
    if (m_socket == kNoSocket)
        return;
    closesocket(m_socket);
    m_socket = kNoSocket;
    WSACleanup();
}

bool ServerLink::Exchange(std::string_view call, std::string& answer) const
{
    while (!call.empty())
    {
        const int sent = send(m_socket, call.data(), static_cast<int>(call.size()), 0);
        if (sent <= 0)
            return false;
        call.remove_prefix(sent);
    }
    Length length = 0;
    if (!Receive({reinterpret_cast<char*>(&length), sizeof length}))
        return false;
    // Receive fills exactly the buffer it gets, so the size is set first; a length of 0 reads
    // nothing and succeeds.
    answer.resize(length);
    return Receive(answer);
}

bool ServerLink::Receive(std::span<char> buffer) const
{
    while (!buffer.empty())
    {
        const int received = recv(m_socket, buffer.data(), static_cast<int>(buffer.size()), 0);
        // 0 means that the other end closed the connection with bytes still due.
        if (received <= 0)
            return false;
        buffer = buffer.subspan(received);
    }
    return true;
}

} // namespace standin
