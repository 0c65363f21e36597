#pragma once

#include "core/Bytes.h"
#include "core/Sheet.h"

namespace QE
{
// Reads a sheet, counted from 0, out of a file in any of the three formats, or refuses the file.
Sheet ReadSheet(ByteView file, size_t sheetIndex);
} // namespace QE
