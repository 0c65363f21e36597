// The constants of the compound file around an .xls workbook, which the reader and the writer share.
#pragma once

#include <cstddef>
#include <cstdint>

namespace QE::Compound
{
// Sector ids: higher ones end a chain or say "none".
inline constexpr uint32_t kLastRegularId = 0xFFFFFFF9;
inline constexpr uint32_t kIndexSector = 0xFFFFFFFC;
inline constexpr uint32_t kTableSector = 0xFFFFFFFD;
inline constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
inline constexpr uint32_t kFree = 0xFFFFFFFF;
inline constexpr uint32_t kNoEntry = 0xFFFFFFFF; // of a sibling or child link

inline constexpr uint32_t kHeaderIndexSize = 109; // the ids of the first allocation-table sectors, in the header
inline constexpr uint32_t kMiniSectorSize = 64;
// A stream shorter than this lives in the mini stream.
inline constexpr uint32_t kMiniStreamCutoff = 4096;

inline constexpr uint32_t kDirectoryEntrySize = 128;
inline constexpr size_t kEntryNameSize = 64; // in bytes, the terminator included

enum class EntryType : uint8_t
{
    Stream = 2,
    Root = 5,
};
} // namespace QE::Compound
