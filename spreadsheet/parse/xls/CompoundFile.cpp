#include "parse/xls/CompoundFile.h"

#include "core/Compound.h"

#include <optional>
#include <vector>

namespace QE
{
namespace
{
using namespace Compound;

struct Header
{
    uint32_t sectorSize;
    uint32_t tableSectors;
    uint32_t firstDirectorySector;
    uint32_t firstMiniTableSector;
    uint32_t nextIndexSector;
    ByteView index; // the ids of the first sectors of the allocation table
};

struct DirectoryEntry
{
    Text name;
    bool isStream;
    uint32_t left;
    uint32_t right;
    uint32_t child;
    uint32_t firstSector;
    uint32_t size;
};

// Sectors of one size, and the table that links each to the next of its chain.
struct Sectors
{
    ByteView data;
    uint32_t sectorSize;
    Bytes table;

    // A sector of the table or its index, which the file must hold whole.
    [[nodiscard]] ByteView Read(uint32_t id, uint32_t size) const
    {
        return Slice(data, uint64_t{id} * sectorSize, size);
    }

    // A chain to its end, or to `size` bytes, as far as the file holds it: some writers end the file inside its last
    // sector, in bytes that the chain's content may not use. What reads the content refuses the file if it needs more.
    [[nodiscard]] Bytes ReadHeldChain(uint32_t id, std::optional<uint32_t> size = std::nullopt) const
    {
        Bytes content;
        // A size that the file cannot hold is refused as the chain is read.
        content.reserve(std::min<size_t>(size.value_or(0), data.size()));
        ForEachSector(id, size, [&](ByteView piece) { content += piece; });
        return content;
    }

    // A stream's `size` bytes, all of which the file must hold.
    [[nodiscard]] Bytes ReadChain(uint32_t id, uint32_t size) const
    {
        Bytes content = ReadHeldChain(id, size);
        RequireHeld(content.size() == size);
        return content;
    }

    // The same, in place while its sectors follow one another in the file, and copied from the first that does not.
    [[nodiscard]] CompoundStream ReadStream(uint32_t id, uint32_t size) const
    {
        ByteView run;
        std::optional<Bytes> copy;
        uint64_t held = 0;
        ForEachSector(id, size, [&](ByteView piece) {
            held += piece.size();
            if (copy)
                *copy += piece;
            else if (run.empty())
                run = piece;
            else if (run.data() + run.size() == piece.data())
                run = ByteView(run.data(), run.size() + piece.size());
            else
            {
                copy.emplace().reserve(size);
                *copy += run;
                *copy += piece;
            }
        });
        RequireHeld(held == size);
        return copy ? CompoundStream(*std::move(copy)) : CompoundStream(run);
    }

    // Calls visit(piece) with the part of each sector of the chain that the content takes, and stops at the end of the
    // file, which may cut the last piece short. Every piece lies within the file.
    void ForEachSector(uint32_t id, std::optional<uint32_t> size, const auto& visit) const
    {
        Require(size.value_or(0) <= data.size(), "a stream is larger than its file");
        std::vector<bool> visited(data.size() / sectorSize + 1);
        for (uint64_t done = 0; size ? done < *size : id <= kLastRegularId;)
        {
            Require(id < visited.size() && !visited[id], "a sector chain is broken");
            visited[id] = true;
            const auto wanted = static_cast<size_t>(size ? std::min<uint64_t>(sectorSize, *size - done) : sectorSize);
            // The sector begins within the file or at its end, as the bound of `visited` says.
            const ByteView piece = data.substr(size_t{id} * sectorSize, wanted);
            visit(piece);
            if (piece.size() < wanted)
                return;
            done += piece.size();
            id = ByteReader(table, uint64_t{id} * sizeof id).U32();
        }
    }
};

Header ReadHeader(ByteView file)
{
    constexpr size_t kSize = 512;
    constexpr size_t kSectorShiftAt = 30;
    constexpr size_t kTableSectorsAt = 44;

    const ByteView bytes = Slice(file, 0, kSize);
    const uint16_t sectorShift = ByteReader(bytes, kSectorShiftAt).U16();
    Require(sectorShift == 9 || sectorShift == 12, "unknown sector size");

    Header header{};
    header.sectorSize = 1U << sectorShift;
    ByteReader fields(bytes, kTableSectorsAt);
    header.tableSectors = fields.U32();
    header.firstDirectorySector = fields.U32();
    fields.Skip(8); // transaction number, mini stream cutoff
    header.firstMiniTableSector = fields.U32();
    fields.Skip(4); // mini table sectors
    header.nextIndexSector = fields.U32();
    fields.Skip(4); // index sectors
    header.index = fields.Take(fields.Left());
    return header;
}

Sectors ReadSectors(ByteView file, const Header& header)
{
    RequireHeld(file.size() >= header.sectorSize);
    Sectors sectors{file.substr(header.sectorSize), header.sectorSize, {}};
    Require(header.tableSectors <= sectors.data.size() / header.sectorSize, "the table is larger than its file");

    ByteReader index(header.index);
    uint32_t nextIndexSector = header.nextIndexSector;
    for (uint32_t i = 0; i < header.tableSectors; ++i)
    {
        if (index.Left() == 0)
        {
            ByteReader sector(sectors.Read(nextIndexSector, header.sectorSize));
            index = ByteReader(sector.Take(header.sectorSize - sizeof nextIndexSector));
            nextIndexSector = sector.U32();
        }
        sectors.table += sectors.Read(index.U32(), header.sectorSize);
    }
    return sectors;
}

DirectoryEntry ReadEntry(ByteView directory, uint32_t id)
{
    ByteReader fields(Slice(directory, uint64_t{id} * kDirectoryEntrySize, kDirectoryEntrySize));
    ByteReader name(fields.Take(kEntryNameSize));
    const size_t nameSize = std::min<size_t>(fields.U16(), kEntryNameSize); // in bytes, with the terminator

    DirectoryEntry entry{};
    while ((entry.name.size() + 1) * sizeof(char16_t) < nameSize)
        entry.name += static_cast<char16_t>(name.U16());
    entry.isStream = fields.U8() == static_cast<uint8_t>(EntryType::Stream);
    fields.Skip(1); // colour in the tree
    entry.left = fields.U32();
    entry.right = fields.U32();
    entry.child = fields.U32();
    fields.Skip(36); // class id, state, times
    entry.firstSector = fields.U32();
    entry.size = fields.U32();
    return entry;
}

// Searches the siblings only: an embedded workbook has a stream of the same name further down. The tree's order is not
// relied on, as some writers do not keep it.
std::optional<DirectoryEntry> FindStream(ByteView directory, uint32_t firstSibling, TextView name)
{
    std::vector<bool> visited(directory.size() / kDirectoryEntrySize);
    std::vector<uint32_t> pending{firstSibling};
    while (!pending.empty())
    {
        const uint32_t id = pending.back();
        pending.pop_back();
        if (id >= visited.size() || visited[id])
            continue;
        visited[id] = true;

        DirectoryEntry entry = ReadEntry(directory, id);
        if (entry.isStream && EqualsNoCase(entry.name, name))
            return entry;
        pending.insert(pending.end(), {entry.left, entry.right});
    }
    return std::nullopt;
}
} // namespace

bool IsCompoundFile(ByteView file)
{
    return file.starts_with("\xD0\xCF\x11\xE0");
}

struct CompoundFile::Layout
{
    Header header;
    Sectors sectors;
    Bytes directory;
    DirectoryEntry root;
};

CompoundFile::CompoundFile(ByteView file)
{
    auto layout = std::make_unique<Layout>();
    layout->header = ReadHeader(file);
    layout->sectors = ReadSectors(file, layout->header);
    layout->directory = layout->sectors.ReadHeldChain(layout->header.firstDirectorySector);
    layout->root = ReadEntry(layout->directory, 0);
    m_layout = std::move(layout);
}

CompoundFile::~CompoundFile() = default;

bool CompoundFile::Has(TextView name) const
{
    return FindStream(m_layout->directory, m_layout->root.child, name).has_value();
}

CompoundStream CompoundFile::Read(std::initializer_list<TextView> names) const
{
    const auto& [header, sectors, directory, root] = *m_layout;
    std::optional<DirectoryEntry> stream;
    for (const TextView name : names)
        if (!stream)
            stream = FindStream(directory, root.child, name);
    Require(stream.has_value(), "no such stream");

    if (stream->size >= kMiniStreamCutoff)
        return sectors.ReadStream(stream->firstSector, stream->size);

    // Short streams share the root's content, cut into small sectors with a table of their own.
    const Bytes miniData = sectors.ReadHeldChain(root.firstSector, root.size);
    const Sectors miniSectors{miniData, kMiniSectorSize, sectors.ReadHeldChain(header.firstMiniTableSector)};
    return CompoundStream(miniSectors.ReadChain(stream->firstSector, stream->size));
}

CompoundStream ReadCompoundStream(ByteView file, std::initializer_list<TextView> names)
{
    return CompoundFile(file).Read(names);
}
} // namespace QE
