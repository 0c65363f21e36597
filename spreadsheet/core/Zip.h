// The constants of the ZIP container around an .xlsx file.
#pragma once

#include <cstdint>

namespace QE::Zip
{
inline constexpr uint32_t kLocalHeader = 0x04034B50;
inline constexpr uint32_t kDirectoryEntry = 0x02014B50;
inline constexpr uint32_t kDirectoryEnd = 0x06054B50;
inline constexpr uint32_t kDirectoryEnd64 = 0x06064B50;
inline constexpr uint32_t kDirectoryLocator64 = 0x07064B50;

inline constexpr uint16_t kStored = 0;
inline constexpr uint16_t kDeflated = 8;
} // namespace QE::Zip
