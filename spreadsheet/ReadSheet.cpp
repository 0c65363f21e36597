#include "ReadSheet.h"

#include "core/Biff.h"
#include "core/Unicode.h"
#include "parse/CompoundFile.h"
#include "parse/CsvParser.h"
#include "parse/EncryptedPackage.h"
#include "parse/XlsParser.h"
#include "parse/XlsxParser.h"
#include "parse/ZipArchive.h"
#include "system/Encoding.h"
#include "system/SystemCryptography.h"

namespace QE
{
namespace
{
constexpr unsigned kKoreanCodePage = 949;

Text DecodeCsv(ByteView file)
{
    if (const std::optional<std::endian> order = Utf16Order(file))
        return DecodeUtf16(file.substr(sizeof(char16_t)), *order);

    const bool marked = file.starts_with(kUtf8Mark);
    std::optional<Text> text = DecodeUtf8(file.substr(marked ? kUtf8Mark.size() : 0));
    if (!text && !marked)
        text = Decode(file, kKoreanCodePage);
    Require(text.has_value(), "not a text");
    return *std::move(text);
}
} // namespace

Sheet ReadSheet(ByteView file, size_t sheetIndex)
{
    Require(!file.empty(), "the file is empty");
    if (IsCompoundFile(file))
    {
        const CompoundFile compound(file);
        if (compound.Has(kEncryptedPackage))
        {
            const Bytes package = DecryptPackage(compound, SystemCryptography());
            Require(ZipArchive::IsZip(package), "the encrypted package is damaged");
            return ParseXlsx(package, sheetIndex);
        }
        const CompoundStream stream = compound.Read({Biff::kStreamName, Biff::kOldStreamName});
        return ParseXls(stream.View(), sheetIndex, DecodeLeniently, SystemCryptography());
    }
    if (ZipArchive::IsZip(file))
        return ParseXlsx(file, sheetIndex);
    Require(!IsWorkbookBeforeExcel5(file), "a workbook of Excel 4 or before");
    Require(sheetIndex == 0, "no such sheet");
    return ParseCsv(DecodeCsv(file));
}
} // namespace QE
