#include "write/CompoundWriter.h"
#include "core/Biff.h"
#include "parse/xls/CompoundFile.h"

#include <gtest/gtest.h>

namespace QE
{
namespace
{
constexpr size_t kSectorSize = 512;
constexpr size_t kEntrySize = 128;

uint32_t U32At(ByteView file, size_t offset)
{
    return ByteReader(file, offset).U32();
}

// Streams under one sector, at the mini-stream bound, and past the 109 table sectors that the header can list.
TEST(CompoundWriter, AnyStreamComesBackWholeInAFileOfWholeSectors)
{
    constexpr size_t kHeaderIndexLimit = 109 * 128 * kSectorSize;
    for (const size_t size : {size_t{0}, size_t{1}, size_t{4095}, size_t{4097}, kHeaderIndexLimit + 300'000})
    {
        SCOPED_TRACE(size);
        Bytes content(size, '\0');
        for (size_t i = 0; i < size; ++i)
            content[i] = static_cast<char>(i * 7 + i / 251);
        const Bytes file = WriteCompoundFile(Biff::kStreamName, content);

        EXPECT_EQ(file.size() % kSectorSize, 0U);
        EXPECT_EQ(U32At(file, 72) > 0, size > kHeaderIndexLimit) << "the count of index sectors";
        Bytes padded = content;
        padded.resize(std::max<size_t>(size, 4096), '\0');
        // The file is kept in a variable: ReadCompoundStream(WriteCompoundFile(...), ...) does not compile, as the
        // stream it gives may be a view into the file.
        const CompoundStream stream = ReadCompoundStream(file, {Biff::kStreamName});
        EXPECT_TRUE(stream.View() == padded);
        EXPECT_TRUE(stream.IsInPlace()) << "a stream of one run of sectors is read where it lies";
    }
}

// Other writers may scatter a stream's sectors; they are then read in the order of the chain.
TEST(CompoundWriter, AStreamWhoseSectorsAreOutOfOrderComesBackWhole)
{
    Bytes content(5000, '\0');
    for (size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i / kSectorSize);
    Bytes file = WriteCompoundFile(Biff::kStreamName, content);
    const size_t table = (U32At(file, 76) + 1) * kSectorSize;
    const uint32_t first = U32At(file, (U32At(file, 48) + 1) * kSectorSize + kEntrySize + 116);
    const auto sector = [&](uint32_t id) { return (id + 1) * kSectorSize; };
    const auto link = [&](uint32_t from, uint32_t to) {
        file.replace(table + from * 4, 4, ByteWriter().U32(to).View());
    };

    // The second and third sectors change places, and the chain follows them.
    const Bytes second = file.substr(sector(first + 1), kSectorSize);
    file.replace(sector(first + 1), kSectorSize, file.substr(sector(first + 2), kSectorSize));
    file.replace(sector(first + 2), kSectorSize, second);
    link(first, first + 2);
    link(first + 2, first + 1);
    link(first + 1, first + 3);

    const CompoundStream stream = ReadCompoundStream(file, {Biff::kStreamName});
    EXPECT_TRUE(stream.View() == content);
    EXPECT_FALSE(stream.IsInPlace());
}

// A short stream lies in the root's content, whose size is read from the file as well.
TEST(CompoundWriter, AShortStreamInARootLargerThanItsFileIsRefused)
{
    Bytes file = WriteCompoundFile(Biff::kStreamName, Bytes(5000, 'x'));
    const size_t directory = (U32At(file, 48) + 1) * kSectorSize;
    file.replace(directory + kEntrySize + 120, 4, ByteWriter().U32(100).View());
    file.replace(directory + 120, 4, ByteWriter().U32(0xFFFFFFFF).View());
    EXPECT_THROW(static_cast<void>(ReadCompoundStream(file, {Biff::kStreamName})), Refusal);
}

TEST(CompoundWriter, FreeEntriesAndUnusedBytesAreInTheEmptyForm)
{
    const Bytes file = WriteCompoundFile(Biff::kStreamName, Bytes(5000, 'x'));
    const size_t directory = (U32At(file, 48) + 1) * kSectorSize;
    Bytes freeEntry(kEntrySize, '\0');
    freeEntry.replace(68, 12, 12, '\xFF');
    for (const size_t entry : {2, 3})
        EXPECT_EQ(file.substr(directory + entry * kEntrySize, kEntrySize), freeEntry) << entry;

    // "Root Entry" is followed by zeros only, and so is the stream in its last sector.
    EXPECT_EQ(file.substr(directory + 22, 42), Bytes(42, '\0'));
    const size_t tail = kSectorSize - 5000 % kSectorSize;
    EXPECT_EQ(file.substr(file.size() - tail).find_first_not_of('\0'), Bytes::npos);
}
} // namespace
} // namespace QE
