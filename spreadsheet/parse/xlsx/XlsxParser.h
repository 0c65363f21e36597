#pragma once

#include "core/Bytes.h"
#include "core/Sheet.h"
#include "parse/text/TextEncoding.h"

namespace QE
{
// Reads a worksheet, counted from 0 in the order of the workbook's tabs. A part in a code page that its declaration
// names is decoded by `decode`, as in that code page.
Sheet ParseXlsx(ByteView file, size_t sheetIndex, StrictDecoder decode);
} // namespace QE
