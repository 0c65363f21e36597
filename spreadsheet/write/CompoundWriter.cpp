#include "write/CompoundWriter.h"

#include "core/Compound.h"

#include <algorithm>
#include <vector>

namespace QE
{
namespace
{
using namespace Compound;

constexpr uint32_t kSectorShift = 9;
constexpr uint32_t kSectorSize = 1U << kSectorShift;
constexpr uint32_t kMiniSectorShift = 6;
static_assert(1U << kMiniSectorShift == kMiniSectorSize);
constexpr uint32_t kIdsPerSector = kSectorSize / sizeof(uint32_t);
constexpr uint32_t kIdsPerIndexSector = kIdsPerSector - 1; // the last links to the next index sector
constexpr uint32_t kEntriesPerSector = kSectorSize / kDirectoryEntrySize;

constexpr uint8_t kBlack = 1;

uint32_t SectorsFor(uint64_t bytes, uint32_t perSector)
{
    return static_cast<uint32_t>((bytes + perSector - 1) / perSector);
}

// The file's sectors in order: the allocation table, its overflow index, the directory, then the stream.
struct Layout
{
    uint32_t tableSectors = 0;
    uint32_t indexSectors = 0;
    uint32_t streamSectors = 0;

    explicit Layout(uint64_t streamSize) : streamSectors(SectorsFor(streamSize, kSectorSize))
    {
        // The table covers its own sectors and those of its index, which grow with it, so settle on a fixed point.
        for (uint32_t previous = kFree; previous != tableSectors;)
        {
            previous = tableSectors;
            indexSectors =
                tableSectors > kHeaderIndexSize ? SectorsFor(tableSectors - kHeaderIndexSize, kIdsPerIndexSector) : 0;
            tableSectors = SectorsFor(uint64_t{FirstStreamSector()} + streamSectors, kIdsPerSector);
        }
    }

    [[nodiscard]] uint32_t FirstIndexSector() const { return tableSectors; }
    [[nodiscard]] uint32_t DirectorySector() const { return tableSectors + indexSectors; }
    [[nodiscard]] uint32_t FirstStreamSector() const { return DirectorySector() + 1; }
    [[nodiscard]] uint64_t Sectors() const { return uint64_t{FirstStreamSector()} + streamSectors; }
};

void AddHeader(ByteWriter& file, const Layout& layout)
{
    constexpr char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    constexpr uint16_t kMinorVersion = 0x003E;
    constexpr uint16_t kMajorVersion = 3; // 512-byte sectors
    constexpr uint16_t kLittleEndian = 0xFFFE;

    file.Append({kSignature, sizeof kSignature - 1}).Zeros(/*class id*/ 16);
    file.U16(kMinorVersion).U16(kMajorVersion).U16(kLittleEndian).U16(kSectorShift).U16(kMiniSectorShift);
    file.Zeros(/*reserved*/ 6).U32(/*directory sectors, always 0 in this version*/ 0);
    file.U32(layout.tableSectors).U32(layout.DirectorySector()).U32(/*transaction*/ 0).U32(kMiniStreamCutoff);
    file.U32(/*mini table*/ kEndOfChain).U32(0);
    file.U32(layout.indexSectors == 0 ? kEndOfChain : layout.FirstIndexSector()).U32(layout.indexSectors);
    for (uint32_t i = 0; i < kHeaderIndexSize; ++i)
        file.U32(i < layout.tableSectors ? i : kFree);
}

void AddTable(ByteWriter& file, const Layout& layout)
{
    std::vector<uint32_t> table(size_t{layout.tableSectors} * kIdsPerSector, kFree);
    std::fill_n(table.begin(), layout.tableSectors, kTableSector);
    std::fill_n(table.begin() + layout.FirstIndexSector(), layout.indexSectors, kIndexSector);
    table[layout.DirectorySector()] = kEndOfChain;
    for (uint32_t i = 0; i < layout.streamSectors; ++i)
    {
        const uint32_t id = layout.FirstStreamSector() + i;
        table[id] = i + 1 < layout.streamSectors ? id + 1 : kEndOfChain;
    }
    file.Append({reinterpret_cast<const char*>(table.data()), table.size() * sizeof table.front()});
}

// The table sectors beyond those that the header lists, each index sector ending with the id of the next.
void AddIndex(ByteWriter& file, const Layout& layout)
{
    uint32_t next = kHeaderIndexSize;
    for (uint32_t sector = 0; sector < layout.indexSectors; ++sector)
    {
        for (uint32_t i = 0; i < kIdsPerIndexSector; ++i, ++next)
            file.U32(next < layout.tableSectors ? next : kFree);
        file.U32(sector + 1 < layout.indexSectors ? layout.FirstIndexSector() + sector + 1 : kEndOfChain);
    }
}

void AddEntry(ByteWriter& file, std::u16string_view name, EntryType type, uint32_t child, uint32_t firstSector,
              uint32_t size)
{
    const size_t nameBytes = (name.size() + 1) * sizeof(char16_t);
    Require(nameBytes <= kEntryNameSize, "a stream name is too long");
    file.Utf16(name).Zeros(kEntryNameSize - name.size() * sizeof(char16_t)).U16(nameBytes);
    file.U8(static_cast<uint8_t>(type)).U8(kBlack).U32(kNoEntry).U32(kNoEntry).U32(child);
    file.Zeros(/*class id, state, times*/ 36).U32(firstSector).U32(size).U32(/*high half of the size*/ 0);
}

// The free form of an entry: zeros, with no siblings and no child.
void AddFreeEntry(ByteWriter& file)
{
    constexpr size_t kLinksAt = kEntryNameSize + /*name size, type, colour*/ 4;
    constexpr size_t kLinksEnd = kLinksAt + 3 * sizeof(uint32_t);

    file.Zeros(kLinksAt).U32(kNoEntry).U32(kNoEntry).U32(kNoEntry).Zeros(kDirectoryEntrySize - kLinksEnd);
}
} // namespace

Bytes WriteCompoundFile(const char16_t* streamName, ByteView content)
{
    // A shorter stream would belong in the mini stream; padding it with zeros, as Excel does, spares writing one.
    const uint64_t streamSize = std::max<uint64_t>(content.size(), kMiniStreamCutoff);
    const Layout layout(streamSize);
    Require(streamSize <= UINT32_MAX && layout.Sectors() <= kLastRegularId, "the workbook is too large");

    ByteWriter file;
    file.Reserve((layout.Sectors() + 1) * kSectorSize);
    AddHeader(file, layout);
    AddTable(file, layout);
    AddIndex(file, layout);

    constexpr uint32_t kStreamEntry = 1;
    AddEntry(file, u"Root Entry", EntryType::Root, kStreamEntry, kEndOfChain, 0);
    AddEntry(file, streamName, EntryType::Stream, kNoEntry, layout.FirstStreamSector(),
             static_cast<uint32_t>(streamSize));
    for (uint32_t i = kStreamEntry + 1; i < kEntriesPerSector; ++i)
        AddFreeEntry(file);

    file.Append(content).Zeros((layout.Sectors() + 1) * kSectorSize - file.Size());
    return file.Release();
}
} // namespace QE
