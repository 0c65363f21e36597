// The container around an .xls file. The system's Structured Storage can loop for ever on a damaged one, so reading
// it is done here, where no sector is visited twice.
#pragma once

#include "core/Bytes.h"
#include "core/Text.h"

#include <memory>
#include <optional>

namespace QE
{
bool IsCompoundFile(ByteView file);

// A stream's content: a view into the file where its sectors are one run, as they are in most writers' files, and
// otherwise a copy. Reading a large workbook in place saves copying it, and holding it twice.
class CompoundStream
{
public:
    explicit CompoundStream(ByteView inPlace) : m_inPlace(inPlace) {}
    explicit CompoundStream(Bytes copy) : m_copy(std::move(copy)) {}

    // Lives no longer than the file, nor than this object.
    [[nodiscard]] ByteView View() const& { return m_copy ? ByteView(*m_copy) : m_inPlace; }
    ByteView View() const&& = delete;
    [[nodiscard]] bool IsInPlace() const { return !m_copy; }

private:
    ByteView m_inPlace;
    std::optional<Bytes> m_copy;
};

// A file whose header, sector tables and directory have been read, once for all the streams that are looked up in it.
// Its bytes must outlive it.
class CompoundFile
{
public:
    explicit CompoundFile(ByteView file);
    // Its streams may be views into the file, which a temporary would take with it.
    explicit CompoundFile(Bytes&& file) = delete;
    ~CompoundFile();
    CompoundFile(const CompoundFile&) = delete;
    CompoundFile& operator=(const CompoundFile&) = delete;

    // Whether a stream of that name is at the top level of the file.
    [[nodiscard]] bool Has(TextView name) const;

    // The content of a stream at the top level of the file: the first of the names that is there.
    [[nodiscard]] CompoundStream Read(std::initializer_list<TextView> names) const;

private:
    struct Layout;
    std::unique_ptr<const Layout> m_layout;
};

// The same for a file that is read for one stream alone.
CompoundStream ReadCompoundStream(ByteView file, std::initializer_list<TextView> names);
// The stream may be a view into the file, which a temporary would take with it.
CompoundStream ReadCompoundStream(Bytes&& file, std::initializer_list<TextView> names) = delete;
} // namespace QE
