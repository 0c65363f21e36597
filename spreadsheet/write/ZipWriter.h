#pragma once

#include "core/Bytes.h"

namespace QE
{
// Builds a ZIP file of deflated entries.
class ZipWriter
{
public:
    void Add(std::string_view name, ByteView content);
    Bytes Finish();

private:
    ByteWriter m_file;
    ByteWriter m_directory;
    size_t m_entries = 0;
};
} // namespace QE
