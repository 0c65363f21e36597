/*
 * Chooses a parser by a file's content, not its name, and returns the one sheet asked for. The
 * tests run in order: compound file, ZIP archive, old workbook, markup. What matches none of them
 * is read as CSV text, so a test for a further format must come before that.
 */
#include "ReadSheet.h"

#include "core/Biff.h"
#include "core/Unicode.h"
#include "parse/text/CsvParser.h"
#include "parse/web/HtmlTable.h"
#include "parse/web/MarkupKind.h"
#include "parse/web/XmlSpreadsheet.h"
#include "parse/xls/CompoundFile.h"
#include "parse/xls/XlsParser.h"
#include "parse/xlsx/EncryptedPackage.h"
#include "parse/xlsx/XlsxParser.h"
#include "parse/xlsx/ZipArchive.h"
#include "system/Encoding.h"
#include "system/SystemCryptography.h"

namespace QE
{
Sheet ReadSheet(ByteView file, size_t sheetIndex)
{
    Require(!file.empty(), "the file is empty");
    if (IsCompoundFile(file))
    {
        // An encrypted .xlsx is a compound file too, so its package is looked for before the
        // stream of an .xls.
        const CompoundFile compound(file);
        if (compound.Has(kEncryptedPackage))
        {
            const Bytes package = DecryptPackage(compound, SystemCryptography());
            Require(ZipArchive::IsZip(package), "the encrypted package is damaged");
            // The decrypted package ends with this return, so the sheet must hold no view of it.
            return ParseXlsx(package, sheetIndex, Decode);
        }
        const CompoundStream stream = compound.Read({Biff::kStreamName, Biff::kOldStreamName});
        return ParseXls(stream.View(), sheetIndex, DecodeLeniently, SystemCryptography());
    }
    if (ZipArchive::IsZip(file))
        return ParseXlsx(file, sheetIndex, Decode);
    // Without this test, such a file would go on to be tried as markup or text.
    Require(!IsWorkbookBeforeExcel5(file), "a workbook of Excel 4 or before");
    // Web sites send both under the name of a workbook.
    switch (MarkupKindOf(file))
    {
    case MarkupKind::XmlSpreadsheet:
        return ParseXmlSpreadsheet(file, sheetIndex, Decode);
    case MarkupKind::HtmlPage:
        Require(sheetIndex == 0, "no such sheet");
        return ParseHtmlTable(file, Decode);
    case MarkupKind::None:
        break;
    }
    Require(sheetIndex == 0, "no such sheet");
    return ParseCsv(DecodeTextFile(file, kUndeclared, Decode));
}
} // namespace QE
