/*
 * Chooses how to read a workbook from its bytes alone: a compound file goes to the .xls parser, a
 * ZIP archive to the .xlsx reader, and whatever is left is taken as CSV. Only CSV is decoded here,
 * into UTF-16, before it is parsed. Input that fits none of these is refused by an exception.
 */
#include "read/ReadSheet.h"

#include "core/Biff.h"
#include "parse/CompoundFile.h"
#include "parse/CsvParser.h"
#include "parse/XlsParser.h"
#include "parse/ZipArchive.h"
#include "read/XlsxReader.h"
#include "system/Encoding.h"

#include <windows.h>

namespace QE
{
namespace
{
constexpr unsigned kKoreanCodePage = 949;
constexpr ByteView kLittleEndianMark = "\xFF\xFE";
constexpr ByteView kBigEndianMark = "\xFE\xFF";

Text DecodeUtf16(ByteView file)
{
    const bool bigEndian = file.starts_with(kBigEndianMark);
    ByteReader reader(file, kBigEndianMark.size());
    Text text;
    text.reserve(reader.Left() / sizeof(char16_t));
    // U16 reads the low byte first, so "A" in big-endian order, 00 41, arrives as 0x4100 and the
    // rotation makes it 0x0041.
    while (reader.Left() > 0)
        text += std::rotl(reader.U16(), bigEndian ? 8 : 0);
    return text;
}

Text DecodeCsv(ByteView file)
{
    if (file.starts_with(kLittleEndianMark) || file.starts_with(kBigEndianMark))
        return DecodeUtf16(file);

    const bool marked = file.starts_with(kUtf8Mark);
    std::optional<Text> text = Decode(file.substr(marked ? kUtf8Mark.size() : 0), CP_UTF8);
    // A file marked as UTF-8 that fails to decode is refused, not retried as Korean.
    if (!text && !marked)
        text = Decode(file, kKoreanCodePage);
    Require(text.has_value(), "not a text");
    return *std::move(text);
}
} // namespace

Sheet ReadSheet(ByteView file, size_t sheetIndex)
{
    Require(!file.empty(), "the file is empty");
    // An encrypted .xlsx is a compound file too, one without this stream.
    if (IsCompoundFile(file))
        return ParseXls(ReadCompoundStream(file, Biff::kStreamName), sheetIndex);
    if (ZipArchive::IsZip(file))
        return ReadXlsx(file, sheetIndex);
    Require(sheetIndex == 0, "no such sheet");
    return ParseCsv(DecodeCsv(file));
}
} // namespace QE
