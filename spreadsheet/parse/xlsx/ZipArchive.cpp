/*
 * Finds the entries of a ZIP file through the directory at its end and unpacks them in pieces. The
 * archive's constructor reads the directory once into a map by normalized name; PackedData later
 * goes to an entry's own header to find where its bytes begin. A stream takes those bytes and
 * counts down the declared size, checking each piece as it is made. Unpack does this work for
 * small and large entries alike, called either by the reader or through the read-ahead object.
 */
#include "parse/xlsx/ZipArchive.h"

#include "core/Unicode.h"
#include "core/Zip.h"
#include "parse/xlsx/Crc32.h"

#include <system_error>

namespace QE
{
namespace
{
constexpr uint64_t kMaxEntries = 0xFFFF;

struct Directory
{
    uint64_t entries;
    uint64_t offset;
};

// Applied both to the names stored and to the names looked up, which must agree: "XL\Workbook.xml"
// and "xl/workbook.xml" become the same key.
Text Normalized(Text name)
{
    for (char16_t& c : name)
        c = c == u'\\' ? u'/' : LowerAscii(c);
    return name;
}

// The record that ends the directory is the last thing in the file but for a comment.
size_t FindDirectoryEnd(ByteView file)
{
    constexpr size_t kSize = 22;
    constexpr size_t kMaxComment = 0xFFFF;

    // Searches backwards from the shortest possible record, so the match nearest the end of the
    // file wins. A file under 22 bytes never enters the loop and is refused.
    for (size_t back = kSize; back <= std::min(file.size(), kSize + kMaxComment); ++back)
        if (ByteReader(file, file.size() - back).U32() == Zip::kDirectoryEnd)
            return file.size() - back;
    throw Refusal("the archive is cut off");
}

Directory FindDirectory(ByteView file)
{
    constexpr size_t kLocatorSize = 20;

    const size_t end = FindDirectoryEnd(file);
    // The 64-bit locator, if there is one, lies right before the end record. The min keeps the
    // offset from wrapping below 0 when fewer than 20 bytes precede that record.
    if (ByteReader locator(file, end - std::min(end, kLocatorSize)); locator.U32() == Zip::kDirectoryLocator64)
    {
        locator.Skip(4); // disk
        ByteReader fields(file, locator.U64());
        Require(fields.U32() == Zip::kDirectoryEnd64, "the directory is damaged");
        fields.Skip(28); // record size, versions, disks, entries on this disk
        const uint64_t entries = fields.U64();
        fields.Skip(8); // directory size
        return {entries, fields.U64()};
    }

    ByteReader fields(file, end);
    fields.Skip(10); // signature, disks, entries on this disk
    const uint16_t entries = fields.U16();
    fields.Skip(4); // directory size
    return {entries, fields.U32()};
}

// Writers that stream use the 64-bit fields however small the file is.
void ReadWideFields(ByteReader extras, ZipEntry& entry)
{
    constexpr uint16_t kZip64 = 1;
    constexpr uint32_t kSeeExtra = 0xFFFFFFFF;

    while (extras.Left() >= 2 * sizeof(uint16_t))
    {
        const uint16_t id = extras.U16();
        const size_t size = extras.U16();
        // A block that claims more than is left is cut to what is left. Taking it whole also moves
        // extras to the next block, whatever is read from this one.
        ByteReader fields(extras.Take(std::min(size, extras.Left())));
        if (id != kZip64)
            continue;
        // The order matters: the block holds 8-byte values only for the fields that are full in
        // the 32-bit record, one after another. If only headerOffset is full, the first value is
        // the offset.
        for (uint64_t* field : {&entry.size, &entry.packedSize, &entry.headerOffset})
            if (*field == kSeeExtra)
                *field = fields.U64();
    }
}

std::pair<Text, ZipEntry> ReadEntry(ByteReader& fields)
{
    constexpr uint16_t kEncrypted = 1;

    Require(fields.U32() == Zip::kDirectoryEntry, "the directory is damaged");
    fields.Skip(4); // versions
    Require(!(fields.U16() & kEncrypted), "the archive is encrypted");

    ZipEntry entry{};
    entry.method = fields.U16();
    fields.Skip(4); // time and date
    entry.crc = fields.U32();
    entry.packedSize = fields.U32();
    entry.size = fields.U32();
    const uint16_t nameSize = fields.U16();
    const uint16_t extrasSize = fields.U16();
    const uint16_t commentSize = fields.U16();
    fields.Skip(8); // disk, attributes
    entry.headerOffset = fields.U32();
    const ByteView name = fields.Take(nameSize);
    ReadWideFields(ByteReader(fields.Take(extrasSize)), entry);
    fields.Skip(commentSize);
    // A name that does not decode as UTF-8 becomes the empty name, and the entry does not stop the
    // rest of the directory from being read.
    return {Normalized(DecodeUtf8(name).value_or(u"")), entry};
}
} // namespace

ZipArchive::ZipArchive(ByteView file) : m_file(file)
{
    const Directory directory = FindDirectory(file);
    Require(directory.entries <= kMaxEntries, "too many entries");
    ByteReader fields(file, directory.offset);
    // Each call leaves the reader at the next record. Of entries whose normalized names are equal,
    // insert keeps the first.
    for (uint64_t i = 0; i < directory.entries; ++i)
        m_entries.insert(ReadEntry(fields));
}

const ZipEntry* ZipArchive::Find(TextView name) const
{
    const auto found = m_entries.find(Normalized(Text(name)));
    return found == m_entries.end() ? nullptr : &found->second;
}

ByteView ZipArchive::PackedData(const ZipEntry& entry) const
{
    ByteReader fields(m_file, entry.headerOffset);
    Require(fields.U32() == Zip::kLocalHeader, "an entry is damaged");
    fields.Skip(22); // what the directory says too, and more reliably
    // The sizes of this header are read afresh because its extra fields can differ in length from
    // the directory's, and the data begins right after them.
    const uint64_t nameSize = fields.U16();
    const uint64_t extrasSize = fields.U16();
    fields.Skip(nameSize + extrasSize);
    return fields.Take(entry.packedSize);
}

ZipStream::Inflater::Inflater()
{
    // Negative window bits select raw deflate data, which is how ZIP stores it, without zlib's
    // header and trailer.
    Require(inflateInit2(&state, -MAX_WBITS) == Z_OK, "out of memory");
}

ZipStream::Inflater::~Inflater()
{
    inflateEnd(&state);
}

ZipStream::ZipStream(const ZipArchive& archive, const ZipEntry& entry, bool checkUtf8,
                     const ReadAhead::Setup& readAhead)
    : m_packed(archive.PackedData(entry)), m_deflated(entry.method == Zip::kDeflated), m_left(entry.size),
      m_expectedCrc(entry.crc)
{
    if (checkUtf8)
        m_utf8.emplace();
    Require(m_deflated || entry.method == Zip::kStored, "unknown compression");
    m_inflater.state.next_in = reinterpret_cast<const Bytef*>(m_packed.data());
    m_inflater.state.avail_in = static_cast<uInt>(m_packed.size());
    // What Unpack uses is set by now, since the thread made below may call it at once.
    if (m_left < kReadAheadFrom)
        return;
    try
    {
        m_ahead = std::make_unique<ReadAhead>([this](std::span<char> piece) { return Unpack(piece); }, readAhead);
    }
    catch (const std::system_error&)
    {
        // A host short of address space has no room for the thread's stack; the entry is then unpacked inline, as a
        // small one is.
    }
}

size_t ZipStream::Unpack(std::span<char> buffer)
{
    // Never asks for more than the declared size has left: with 10 bytes left, a buffer of 100 is
    // cut to 10. A buffer left empty is the end.
    buffer = buffer.first(static_cast<size_t>(std::min<uint64_t>(buffer.size(), m_left)));
    if (buffer.empty())
        return 0;

    const size_t size = m_deflated ? Inflate(buffer) : m_packed.copy(buffer.data(), buffer.size());
    // A short count means that the packed data ended before the declared size was reached.
    Require(size == buffer.size(), "an entry is cut off");
    if (!m_deflated)
        m_packed.remove_prefix(size);

    // The checksum runs on from piece to piece and can be compared only once nothing is left, so
    // earlier pieces have been handed out by then.
    m_crc = Crc32(m_crc, {buffer.data(), size});
    m_left -= size;
    Require(m_left > 0 || m_crc == m_expectedCrc, "an entry is damaged");
    Require(!m_utf8 || (m_utf8->Check({buffer.data(), size}) && (m_left > 0 || m_utf8->EndsWhole())),
            "the XML is not Unicode");
    return size;
}

size_t ZipStream::Inflate(std::span<char> buffer)
{
    m_inflater.state.next_out = reinterpret_cast<Bytef*>(buffer.data());
    m_inflater.state.avail_out = static_cast<uInt>(buffer.size());
    // All the packed input was given at the start, so one call fills the buffer unless the data
    // ends or is damaged. The state carries over to the next piece.
    const int result = inflate(&m_inflater.state, Z_NO_FLUSH);
    Require(result == Z_OK || result == Z_STREAM_END, "an entry is damaged");
    return buffer.size() - m_inflater.state.avail_out;
}
} // namespace QE
