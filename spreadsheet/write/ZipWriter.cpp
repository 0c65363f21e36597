#include "write/ZipWriter.h"

#include "core/Zip.h"

#include <zlib.h>

namespace QE
{
namespace
{
constexpr uint16_t kVersionWithDeflate = 20;
constexpr uint16_t kFirstOfJanuary1980 = 0x21;

const Bytef* AsZlibBytes(ByteView bytes)
{
    return reinterpret_cast<const Bytef*>(bytes.data());
}

// A zlib stream is the bare deflate data between a header and a checksum.
Bytes Deflate(ByteView content)
{
    constexpr size_t kHeaderSize = 2;
    constexpr size_t kChecksumSize = 4;

    uLongf size = compressBound(static_cast<uLong>(content.size()));
    Bytes packed(size, '\0');
    Require(compress2(reinterpret_cast<Bytef*>(packed.data()), &size, AsZlibBytes(content),
                      static_cast<uLong>(content.size()), Z_BEST_SPEED) == Z_OK,
            "out of memory");
    return packed.substr(kHeaderSize, size - kHeaderSize - kChecksumSize);
}
} // namespace

void ZipWriter::Add(std::string_view name, ByteView content)
{
    const Bytes packed = Deflate(content);

    ByteWriter description; // the same in the entry's header and in the directory
    description.U16(kVersionWithDeflate).U16(/*flags*/ 0).U16(Zip::kDeflated).U16(/*time*/ 0).U16(kFirstOfJanuary1980);
    description.U32(crc32_z(0, AsZlibBytes(content), content.size())).U32(packed.size()).U32(content.size());
    description.U16(name.size()).U16(/*extras*/ 0);

    m_directory.U32(Zip::kDirectoryEntry).U16(kVersionWithDeflate).Append(description.View());
    m_directory.Zeros(/*comment, disk, attributes*/ 10).U32(m_file.Size()).Append(name);
    m_file.U32(Zip::kLocalHeader).Append(description.View()).Append(name).Append(packed);
    ++m_entries;
}

Bytes ZipWriter::Finish()
{
    const size_t directoryOffset = m_file.Size();
    m_file.Append(m_directory.View());
    m_file.U32(Zip::kDirectoryEnd).Zeros(/*disks*/ 4).U16(m_entries).U16(m_entries);
    m_file.U32(m_directory.Size()).U32(directoryOffset).U16(/*comment*/ 0);
    return m_file.Release();
}
} // namespace QE
