#pragma once

#include "core/Bytes.h"

#include <cstdint>

namespace QE
{
// The checksum of a ZIP entry, as zlib's crc32_z makes it: that of the bytes after those that `crc` was made of.
// On a processor that multiplies without carries it takes less than half the time, which the thread that unpacks a
// large sheet needs.
[[nodiscard]] uint32_t Crc32(uint32_t crc, ByteView bytes);
} // namespace QE
