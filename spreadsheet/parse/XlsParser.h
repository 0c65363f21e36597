#pragma once

#include "core/Bytes.h"
#include "core/Sheet.h"

namespace QE
{
// Reads a worksheet, counted from 0, out of the record stream of an Excel 97 or later workbook.
Sheet ParseXls(ByteView stream, size_t sheetIndex);
} // namespace QE
