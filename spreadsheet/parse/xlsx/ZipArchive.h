#pragma once

#include "core/Bytes.h"
#include "core/Text.h"
#include "core/Unicode.h"
#include "parse/ReadAhead.h"

#include <map>
#include <optional>
#include <span>
#include <zlib.h>

namespace QE
{
struct ZipEntry
{
    uint16_t method;
    uint32_t crc;
    uint64_t packedSize;
    uint64_t size;
    uint64_t headerOffset;
};

// The directory of a ZIP file, whose bytes must outlive it.
class ZipArchive
{
public:
    static bool IsZip(ByteView file) { return file.starts_with("PK\x03\x04"); }

    explicit ZipArchive(ByteView file);

    // Null when there is none. The case of letters and the kind of slash do not matter.
    [[nodiscard]] const ZipEntry* Find(TextView name) const;
    [[nodiscard]] ByteView PackedData(const ZipEntry& entry) const;

private:
    ByteView m_file;
    std::map<Text, ZipEntry> m_entries;
};

// Unpacks an entry piece by piece, so that it is never in memory whole, and never beyond the size it declares. A large
// entry is unpacked on a thread of its own, a few pieces ahead of the reader.
class ZipStream
{
public:
    // A thread pays off only for an entry of several pieces; the small parts of a package are unpacked inline.
    static constexpr uint64_t kReadAheadFrom = ReadAhead::kPieces * ReadAhead::kPieceSize;

    // Refuses too an entry that is not UTF-8, unless its first bytes show another encoding (see XmlEncodingOf), when
    // asked to check that. A large entry is unpacked on the reader's thread when no thread can be started for it.
    ZipStream(const ZipArchive& archive, const ZipEntry& entry, bool checkUtf8 = false,
              const ReadAhead::Setup& readAhead = {});
    ZipStream(const ZipStream&) = delete;
    ZipStream& operator=(const ZipStream&) = delete;

    // Answers 0 at the end, which is reached only when size and checksum are right. A fault is thrown by the read that
    // reaches it.
    size_t Read(std::span<char> buffer) { return m_ahead ? m_ahead->Read(buffer) : Unpack(buffer); }

    // Whether the entry is unpacked ahead, and can be read in place piece by piece with NextJoinedTo.
    [[nodiscard]] bool ReadsAhead() const { return m_ahead != nullptr; }
    std::span<char> NextJoinedTo(ByteView kept) { return m_ahead->NextJoinedTo(kept); }

    // Work between the pieces of a large entry, for whichever thread is ahead; see WorkBetweenPieces.
    void BetweenPieces(std::function<void()> work)
    {
        if (m_ahead)
            m_ahead->BetweenPieces(std::move(work));
    }

private:
    // zlib's state, which has an owner of its own so that it is ended also when the stream's constructor throws.
    struct Inflater
    {
        Inflater();
        ~Inflater();
        Inflater(const Inflater&) = delete;
        Inflater& operator=(const Inflater&) = delete;

        z_stream state{};
    };

    size_t Unpack(std::span<char> buffer);
    size_t Inflate(std::span<char> buffer);

    ByteView m_packed;
    bool m_deflated;
    uint64_t m_left;
    uint32_t m_expectedCrc;
    uint32_t m_crc = 0;
    std::optional<Utf8Checker> m_utf8;
    Inflater m_inflater;
    std::unique_ptr<ReadAhead> m_ahead; // last, so that its thread stops before what it uses goes
};
} // namespace QE
