#pragma once

#include "util/EString.h"

#include <array>
#include <span>

// The digest of RFC 1321 as 32 lower-case hexadecimal digits, but empty for an empty text.
[[nodiscard]] CEString EMd5Hex(ETextView text);
// Mixes one block into the state.
void EMd5Transform(std::array<uint32_t, 4>& state, std::span<const uint8_t, 64> block);
