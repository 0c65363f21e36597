#pragma once

#include "core/Text.h"

namespace QE
{
enum class FileFormat
{
    Xls,
    Xlsx,
    Csv,
};

// The format that a file of this name is written in.
constexpr FileFormat FormatOfPath(TextView path)
{
    const TextView extension = path.substr(std::min(path.rfind(u'.'), path.size()));
    if (EqualsNoCase(extension, u".xlsx"))
        return FileFormat::Xlsx;
    return EqualsNoCase(extension, u".csv") ? FileFormat::Csv : FileFormat::Xls;
}
} // namespace QE
