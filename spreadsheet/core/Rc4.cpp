/*
 * Shuffles a 256-byte state under the key, then walks that state to make one key byte for each
 * data byte and XORs it in place, so a second call with the same key restores the data.
 */
#include "core/Rc4.h"

#include <array>
#include <numeric>
#include <utility>

namespace QE
{
void Rc4(ByteView key, std::span<char> data)
{
    constexpr size_t kLongestKey = 256;
    Require(!key.empty() && key.size() <= kLongestKey, "the encryption key is malformed");

    std::array<uint8_t, 256> state{};
    std::iota(state.begin(), state.end(), uint8_t{0});
    uint8_t j = 0;
    for (size_t i = 0; i < state.size(); ++i)
    {
        // The key repeats when it is shorter than the state, and the cast wraps the sum at 256,
        // which keeps j a valid index.
        j = static_cast<uint8_t>(j + state[i] + static_cast<uint8_t>(key[i % key.size()]));
        std::swap(state[i], state[j]);
    }

    uint8_t i = 0;
    j = 0;
    for (char& byte : data)
    {
        ++i;
        j = static_cast<uint8_t>(j + state[i]);
        std::swap(state[i], state[j]);
        byte = static_cast<char>(static_cast<uint8_t>(byte) ^ state[static_cast<uint8_t>(state[i] + state[j])]);
    }
}
} // namespace QE
