#pragma once

#include "core/Bytes.h"
#include "core/Cryptography.h"
#include "core/Sheet.h"

namespace QE
{
// Turns the byte strings of an Excel 95 workbook into text in the code page that the workbook names, which is
// kSystemCodePage where it names none. The parsers call nothing of the system, so the caller hands this in.
using CodePageDecoder = Text (*)(ByteView bytes, unsigned codePage);
inline constexpr unsigned kSystemCodePage = 0;

// Reads a worksheet, counted from 0, out of the record stream of an Excel 5.0, 95, 97 or later workbook, decrypting
// one that Excel encrypted or obfuscated under its default password. Only a workbook encrypted by RC4 asks
// `cryptography` for the system's.
Sheet ParseXls(ByteView stream, size_t sheetIndex, CodePageDecoder decode, CryptographySource cryptography);

// Whether the file is a workbook of Excel 4 or before, which no compound file holds.
bool IsWorkbookBeforeExcel5(ByteView file);
} // namespace QE
