#pragma once

#include "core/Sheet.h"
#include "parse/text/TextEncoding.h"

namespace QE
{
// Reads a worksheet, counted from 0, out of a workbook in Excel 2003's XML. Each cell is its data as written, a number
// as plain digits, a date in the form of DateText and a truth value as TRUE or FALSE.
Sheet ParseXmlSpreadsheet(ByteView file, size_t sheetIndex, StrictDecoder decode);
} // namespace QE
