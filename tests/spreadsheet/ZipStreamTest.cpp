// Entries small enough to unpack inline, and large enough to unpack ahead of the reader, must read alike.
#include "core/Unicode.h"
#include "core/Zip.h"
#include "parse/xlsx/Crc32.h"
#include "parse/xlsx/ZipArchive.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <new>
#include <random>
#include <system_error>
#include <thread>

namespace QE
{
namespace
{
constexpr size_t kSmall = ZipStream::kReadAheadFrom - 1;
constexpr size_t kLarge = 6 * ZipStream::kReadAheadFrom + 1;
constexpr char kName[] = "xl/worksheets/sheet1.xml";
constexpr char16_t kWideName[] = u"xl/worksheets/sheet1.xml";

struct Entry
{
    uint16_t method;
    Bytes packed;
    uint32_t crc;
    size_t size;
};

Bytes Content(size_t size)
{
    std::mt19937 random(static_cast<uint32_t>(size));
    Bytes content;
    while (content.size() < size)
        content += "<c r=\"" + std::to_string(random()) + "\"><v>" + std::to_string(random() % 1000) + "</v></c>";
    content.resize(size);
    return content;
}

uint32_t Crc(ByteView bytes)
{
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

// Bare deflate data, finished, or flushed to a whole byte and left open.
Bytes Deflated(ByteView content, int flush = Z_FINISH)
{
    constexpr size_t kRoomForTheFlush = 64;

    z_stream deflater{};
    deflateInit2(&deflater, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    Bytes packed(deflateBound(&deflater, content.size()) + kRoomForTheFlush, '\0');
    deflater.next_in = reinterpret_cast<const Bytef*>(content.data());
    deflater.avail_in = static_cast<uInt>(content.size());
    deflater.next_out = reinterpret_cast<Bytef*>(packed.data());
    deflater.avail_out = static_cast<uInt>(packed.size());
    deflate(&deflater, flush);
    packed.resize(deflater.total_out);
    deflateEnd(&deflater);
    return packed;
}

Entry Stored(ByteView content)
{
    return {Zip::kStored, Bytes(content), Crc(content), content.size()};
}

Entry Packed(ByteView content)
{
    return {Zip::kDeflated, Deflated(content), Crc(content), content.size()};
}

Bytes ArchiveOf(const Entry& entry)
{
    ByteWriter description;
    description.U16(/*version*/ 20).U16(/*flags*/ 0).U16(entry.method).U32(/*time and date*/ 0);
    description.U32(entry.crc).U32(entry.packed.size()).U32(entry.size).U16(sizeof kName - 1).U16(/*extras*/ 0);
    ByteWriter file;
    file.U32(Zip::kLocalHeader).Append(description.View()).Append(kName).Append(entry.packed);
    const size_t directoryOffset = file.Size();
    file.U32(Zip::kDirectoryEntry).U16(/*version*/ 20).Append(description.View());
    file.Zeros(/*comment, disk, attributes*/ 10).U32(/*header offset*/ 0).Append(kName);
    const size_t directorySize = file.Size() - directoryOffset;
    file.U32(Zip::kDirectoryEnd).Zeros(/*disks*/ 4).U16(1).U16(1).U32(directorySize).U32(directoryOffset).U16(0);
    return file.Release();
}

// Every read but the last fills the buffer.
Bytes ReadAll(ZipStream& stream, size_t bufferSize)
{
    Bytes read;
    Bytes buffer(bufferSize, '\0');
    for (size_t size = 0, last = bufferSize; (size = stream.Read(buffer)) > 0; last = size)
    {
        EXPECT_EQ(last, bufferSize) << "a short read before the end";
        read.append(buffer, 0, size);
    }
    return read;
}

Bytes ReadAll(const Bytes& archive, size_t bufferSize)
{
    const ZipArchive zip(archive);
    ZipStream stream(zip, *zip.Find(kWideName));
    return ReadAll(stream, bufferSize);
}

// Pieces read in place, each joined to a part of the one before as a reader keeps the start of a tag that a piece
// cuts, and between them a read that copies: together they give every byte once.
TEST(ZipStream, ReadsEveryByteInPlaceAndJoined)
{
    constexpr size_t kKept[] = {0, 1, 100, ReadAhead::kRoomBefore};

    const Bytes content = Content(kLarge);
    const Bytes archive = ArchiveOf(Packed(content));
    const ZipArchive zip(archive);
    ZipStream stream(zip, *zip.Find(kWideName));
    ASSERT_TRUE(stream.ReadsAhead());

    Bytes read;
    ByteView kept;
    for (size_t piece = 0;; ++piece)
    {
        if (piece % 5 == 4)
        {
            read += kept;
            kept = {};
            Bytes copied(7, '\0');
            read.append(copied, 0, stream.Read(copied));
        }
        const Bytes expectedKept(kept);
        const std::span<char> joined = stream.NextJoinedTo(kept);
        if (joined.empty())
            break;
        const ByteView bytes(joined.data(), joined.size());
        ASSERT_TRUE(bytes.starts_with(expectedKept)) << "piece " << piece;
        const size_t keep = std::min(kKept[piece % std::size(kKept)], bytes.size() - expectedKept.size());
        read += bytes.substr(0, bytes.size() - keep);
        kept = bytes.substr(bytes.size() - keep);
    }
    read += kept;
    EXPECT_TRUE(read == content);
}

// Against zlib, for every way the bytes can fall into the 16 and 64 bytes that the fast way takes at a time, and for
// a checksum made in two parts.
TEST(Crc32, IsZlibs)
{
    constexpr size_t kSizes[] = {0, 1, 15, 16, 63, 64, 65, 79, 127, 128, 129, 1000, 4103, 1 << 20};

    const Bytes bytes = Content((1 << 20) + 64);
    for (const size_t size : kSizes)
        for (const size_t offset : {0, 1, 3, 8, 15, 33})
        {
            const ByteView part = ByteView(bytes).substr(offset, size);
            EXPECT_EQ(Crc32(0, part), Crc(part)) << size << " bytes from " << offset;
            const size_t half = size / 2;
            EXPECT_EQ(Crc32(Crc32(0, part.substr(0, half)), part.substr(half)), Crc(part))
                << size << " bytes from " << offset << " in two parts";
        }
}

// Every text split in two at every place, and in three: a character cut in two or three pieces is checked whole.
TEST(Utf8Checker, ChecksACharacterThatPiecesCut)
{
    struct Case
    {
        ByteView text;
        bool utf8;
    };
    const Case cases[] = {
        {"<t>\xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x98\x80 \xC3\xA9</t>", true},
        {"<t>\xED\xA0\x80</t>", false}, // a surrogate
        {"<t>\xC0\xAF</t>", false},     // too long a form
        {"<t>\xE2\x82</t>", false},     // cut short inside the text
        {"<t>ok</t>\xE2\x82", false},   // and at the end
        {"<t>\xF8\x88\x80\x80\x80</t>", false},
        {"<t>\x80</t>", false},
    };
    const auto check = [](ByteView text, size_t first, size_t second) {
        Utf8Checker checker;
        return checker.Check(text.substr(0, first)) && checker.Check(text.substr(first, second - first)) &&
               checker.Check(text.substr(second)) && checker.EndsWhole();
    };
    for (const auto& [text, utf8] : cases)
        for (size_t first = 0; first <= text.size(); ++first)
            for (size_t second = first; second <= text.size(); ++second)
                EXPECT_EQ(check(text, first, second), utf8) << "split at " << first << " and " << second;

    // UTF-16, which is checked as it is decoded, as a stream's first piece tells.
    Utf8Checker checker;
    using namespace std::literals;
    EXPECT_TRUE(checker.Check("\xFF\xFE<\0t\0"sv) && checker.Check(">\0\xC0\xAF"sv));
}

TEST(ZipStream, ReadsEveryByteWhateverTheBufferSize)
{
    constexpr size_t kBufferSizes[] = {7, 0x8000, ReadAhead::kPieceSize, ReadAhead::kPieceSize + 1, 1024 * 1024};

    for (const size_t size : {kSmall, kLarge})
    {
        const Bytes content = Content(size);
        for (const Entry& entry : {Stored(content), Packed(content)})
            for (const size_t bufferSize : kBufferSizes)
                EXPECT_TRUE(ReadAll(ArchiveOf(entry), bufferSize) == content)
                    << size << " bytes, method " << entry.method << ", read " << bufferSize << " at a time";
    }
}

// Not when the stream is made, as it would be if the worker ran through the entry first.
TEST(ZipStream, RefusesADamagedEntryWhenReadingIt)
{
    struct Case
    {
        const char* fault;
        Entry (*make)(ByteView content);
    };
    const Case cases[] = {
        {"a wrong checksum in a stored entry",
         [](ByteView content) {
             Entry entry = Stored(content);
             entry.crc ^= 1;
             return entry;
         }},
        {"a wrong checksum in a deflated entry",
         [](ByteView content) {
             Entry entry = Packed(content);
             entry.crc ^= 1;
             return entry;
         }},
        {"stored data cut off",
         [](ByteView content) {
             Entry entry = Stored(content);
             entry.packed.resize(entry.packed.size() / 2);
             return entry;
         }},
        {"deflated data cut off",
         [](ByteView content) {
             Entry entry = Packed(content);
             entry.packed.resize(entry.packed.size() / 2);
             return entry;
         }},
        {"a block of no known kind after half the data",
         [](ByteView content) {
             Entry entry = Packed(content);
             entry.packed = Deflated(content.substr(0, content.size() / 2), Z_SYNC_FLUSH) + "\x07 rest";
             return entry;
         }},
    };

    for (const size_t size : {kSmall, kLarge})
    {
        const Bytes content = Content(size);
        for (const auto& [fault, make] : cases)
            for (const size_t bufferSize : {size_t{0x8000}, size_t{1024 * 1024}})
            {
                const Bytes archive = ArchiveOf(make(content));
                const ZipArchive zip(archive);
                ZipStream stream(zip, *zip.Find(kWideName));
                EXPECT_THROW(ReadAll(stream, bufferSize), Refusal)
                    << fault << ", " << size << " bytes, read " << bufferSize << " at a time";
            }
    }
}

TEST(ZipStream, EndsWhenDestroyedBeforeTheEnd)
{
    const Bytes archive = ArchiveOf(Packed(Content(kLarge)));
    const ZipArchive zip(archive);
    for (const size_t reads : {0, 1, 2})
    {
        ZipStream stream(zip, *zip.Find(kWideName));
        Bytes buffer(0x8000, '\0');
        for (size_t i = 0; i < reads; ++i)
            ASSERT_EQ(stream.Read(buffer), buffer.size());
    }
}

// The streaming stores that copy each piece into the ring fault where it is not aligned, and a 32-bit C runtime's
// malloc aligns to 8 bytes only: every ring and every piece must be aligned, whatever their sizes.
TEST(ReadAhead, AlignsEveryPieceOfEveryRing)
{
    constexpr size_t kRings[] = {2, 3, ReadAhead::kPieces, 7};
    constexpr size_t kPieceSizes[] = {4000, 4096, 0x10000 + 1, ReadAhead::kPieceSize};

    const Bytes content = Content(2 * ZipStream::kReadAheadFrom);
    const Bytes archive = ArchiveOf(Packed(content));
    const ZipArchive zip(archive);
    for (const size_t pieces : kRings)
        for (const size_t pieceSize : kPieceSizes)
        {
            ZipStream stream(zip, *zip.Find(kWideName), false, {.pieces = pieces, .pieceSize = pieceSize});
            ASSERT_TRUE(stream.ReadsAhead());
            Bytes read;
            size_t misaligned = 0;
            for (std::span<char> piece; !(piece = stream.NextJoinedTo({})).empty();)
            {
                misaligned += reinterpret_cast<uintptr_t>(piece.data()) % kStreamedAlignment != 0;
                read.append(piece.data(), piece.size());
            }
            EXPECT_EQ(misaligned, 0U) << pieces << " pieces of " << pieceSize << " bytes";
            EXPECT_TRUE(read == content) << pieces << " pieces of " << pieceSize << " bytes";
        }
}

// As in a host that has no address space left for another thread's stack.
TEST(ZipStream, UnpacksOnTheReadersThreadWhenNoThreadStarts)
{
    const ReadAhead::Setup noThread{.startThread = [](ReadAhead&) -> Thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }};
    const Bytes content = Content(kLarge);
    for (const bool damaged : {false, true})
    {
        Entry entry = Packed(content);
        entry.crc ^= damaged ? 1 : 0;
        const Bytes archive = ArchiveOf(entry);
        const ZipArchive zip(archive);
        ZipStream stream(zip, *zip.Find(kWideName), false, noThread);
        EXPECT_FALSE(stream.ReadsAhead());
        if (damaged)
            EXPECT_THROW(ReadAll(stream, 0x8000), Refusal);
        else
            EXPECT_TRUE(ReadAll(stream, 0x8000) == content);
    }
}

TEST(ReadAhead, HandsOverWhateverTheSourceThrows)
{
    size_t pieces = 0;
    ReadAhead ahead([&pieces](std::span<char> piece) -> size_t {
        if (++pieces > 2)
            throw std::bad_alloc();
        std::fill(piece.begin(), piece.end(), 'x');
        return piece.size();
    });
    Bytes buffer(2 * ReadAhead::kPieceSize, '\0');
    ASSERT_EQ(ahead.Read(buffer), buffer.size());
    EXPECT_EQ(buffer.find_first_not_of('x'), Bytes::npos);
    EXPECT_THROW(ahead.Read(buffer), std::bad_alloc);
    EXPECT_THROW(ahead.Read(buffer), std::bad_alloc);
}

// The work is left to a reader that waits for pieces, else done by the thread that makes them; never by both at once,
// as they would when the work takes longer than a piece.
TEST(ReadAhead, LeavesTheWorkToTheThreadThatIsAhead)
{
    using namespace std::chrono_literals;
    using Time = std::chrono::microseconds;
    constexpr size_t kMade = 3 * ReadAhead::kPieces;
    struct Case
    {
        const char* name;
        Time making, reading, working;
        size_t leastByReader, leastBySource;
    };
    for (const Case& test :
         {Case{"slow source", 2ms, 0us, 100us, kMade / 2, 0}, Case{"slow reader", 0us, 2ms, 100us, 0, kMade / 2},
          Case{"long work", 1ms, 0us, 1500us, 0, 0}})
    {
        size_t made = 0;
        ReadAhead ahead([&](std::span<char> piece) -> size_t {
            std::this_thread::sleep_for(test.making);
            return made++ < kMade ? piece.size() : 0;
        });
        std::atomic<size_t> byReader = 0;
        std::atomic<size_t> bySource = 0;
        std::atomic<bool> busy = false;
        std::atomic<bool> overlapped = false;
        const std::thread::id reader = std::this_thread::get_id();
        ahead.BetweenPieces([&] {
            overlapped = overlapped || busy.exchange(true);
            ++(std::this_thread::get_id() == reader ? byReader : bySource);
            std::this_thread::sleep_for(test.working);
            busy = false;
        });

        Bytes buffer(ReadAhead::kPieceSize, '\0');
        for (size_t piece = 0; piece < kMade; ++piece)
        {
            ASSERT_EQ(ahead.Read(buffer), buffer.size()) << test.name;
            std::this_thread::sleep_for(test.reading);
        }
        EXPECT_EQ(ahead.Read(buffer), 0U) << test.name;
        EXPECT_FALSE(overlapped) << test.name;
        EXPECT_GE(byReader, test.leastByReader) << test.name;
        EXPECT_GE(bySource, test.leastBySource) << test.name;
    }
}
} // namespace
} // namespace QE
