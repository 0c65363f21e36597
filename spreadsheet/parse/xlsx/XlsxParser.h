#pragma once

#include "core/Bytes.h"
#include "core/Sheet.h"

namespace QE
{
// Reads a worksheet, counted from 0 in the order of the workbook's tabs.
Sheet ParseXlsx(ByteView file, size_t sheetIndex);
} // namespace QE
