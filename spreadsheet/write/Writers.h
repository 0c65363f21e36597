// Each gives the whole content of a file, or refuses a draft that its format cannot hold.
#pragma once

#include "core/Bytes.h"
#include "core/FileFormat.h"
#include "write/Draft.h"

namespace QE
{
inline constexpr TextView kSheetName = u"Sheet1";
inline constexpr uint16_t kTextFormatId = 49; // the built-in "@"

Bytes WriteXls(const Draft& draft);
Bytes WriteXlsx(const Draft& draft);
Bytes WriteCsv(const Draft& draft);

inline Bytes Write(const Draft& draft, FileFormat format)
{
    if (format == FileFormat::Xls)
        return WriteXls(draft);
    return format == FileFormat::Xlsx ? WriteXlsx(draft) : WriteCsv(draft);
}
} // namespace QE
