// A libFuzzer target for the parsers of the three formats, of web pages and XML workbooks, and for the compound-file
// writer. Run it with scripts/fuzz.
#include "OpenSslCryptography.h"
#include "core/Biff.h"
#include "core/Unicode.h"
#include "core/XlsxEscape.h"
#include "parse/NumberFormat.h"
#include "parse/text/CsvParser.h"
#include "parse/web/HtmlTable.h"
#include "parse/web/MarkupKind.h"
#include "parse/web/XmlSpreadsheet.h"
#include "parse/xls/CompoundFile.h"
#include "parse/xls/XlsParser.h"
#include "parse/xlsx/EncryptedPackage.h"
#include "parse/xlsx/XlsxParser.h"
#include "parse/xlsx/ZipArchive.h"
#include "write/CompoundWriter.h"
#include "write/ZipWriter.h"

namespace
{
using namespace QE;

// Excel 95's byte strings, as though every code page were Latin-1.
Text Widened(ByteView bytes, unsigned /*codePage*/)
{
    Text text(bytes.size(), u'\0');
    std::ranges::transform(bytes, text.begin(), [](char c) { return static_cast<uint8_t>(c); });
    return text;
}

// The same for a page, an XML workbook or a part of a package in a code page.
std::optional<Text> WidenedStrictly(ByteView bytes, unsigned codePage)
{
    return Widened(bytes, codePage);
}

// Changed bytes rarely get past an archive's checksums, so XML is fuzzed bare and packed here. Each line of the input
// is one file of the package, and begins with its name, which ends at a '<' or at the first byte of a part in UTF-16.
void ParseAsPackage(ByteView input)
{
    constexpr ByteView kNameEnds("<\0\xFE\xFF", 4);

    ZipWriter zip;
    for (int files = 0; files < 8 && !input.empty(); ++files)
    {
        const ByteView line = input.substr(0, input.find('\n'));
        const ByteView name = line.substr(0, line.find_first_of(kNameEnds));
        zip.Add(name, line.substr(name.size()));
        input.remove_prefix(std::min(input.size(), line.size() + 1));
    }
    ParseXlsx(zip.Finish(), 0, WidenedStrictly);
}

// The text of a file as the library decodes it, where that needs no code page of the system.
Text DecodedOrWidened(ByteView bytes)
{
    if (const std::optional<std::endian> order = Utf16Order(bytes))
        return DecodeUtf16(bytes.substr(sizeof(char16_t)), *order);
    return DecodeUtf8(bytes).value_or(FromAscii(bytes));
}

void ParseAsText(ByteView bytes)
{
    ByteReader reader(bytes);
    const auto number = std::bit_cast<double>(reader.U64());
    const ByteView rest = reader.Take(reader.Left());
    const Text text = FromAscii(rest);

    const NumberFormat format(text);
    for (const DateSystem dates : {DateSystem::From1900, DateSystem::From1904})
        static_cast<void>(format.Apply(number, dates));
    ParseNumber(text);
    if (text.find_first_of(u"&<>\"\r") == Text::npos && UnescapeXlsx(EscapeXlsx(text)) != text)
        __builtin_trap();
    ParseCsv(DecodedOrWidened(rest));
}

// As the library reads it: a workbook of Excel 97 or before, or an .xlsx that is encrypted.
void ParseCompoundFile(ByteView input)
{
    const CompoundFile file(input);
    if (file.Has(kEncryptedPackage))
    {
        ParseXlsx(DecryptPackage(file, OpenSslCryptography()), 0, WidenedStrictly);
        return;
    }
    const CompoundStream stream = file.Read({Biff::kStreamName, Biff::kOldStreamName});
    ParseXls(stream.View(), 0, Widened, OpenSslCryptography());
}

// Whatever stream is written comes back, padded with zeros to the size that keeps it out of the mini stream.
void WriteAndReadCompoundFile(ByteView content)
{
    const Bytes file = WriteCompoundFile(Biff::kStreamName, content);
    const CompoundStream stream = ReadCompoundStream(file, {Biff::kStreamName});
    const ByteView read = stream.View();
    if (!read.starts_with(content) || read.find_first_not_of('\0', content.size()) != ByteView::npos)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ByteView input(reinterpret_cast<const char*>(data), size);
    WriteAndReadCompoundFile(input);
    try
    {
        if (IsCompoundFile(input))
            ParseCompoundFile(input);
        else if (input.starts_with("\x09\x08")) // the bare records, which mutate further without their container
            ParseXls(input, 0, Widened, OpenSslCryptography());
        else if (ZipArchive::IsZip(input))
            ParseXlsx(input, 0, WidenedStrictly);
        else if (input.starts_with("xl/"))
            ParseAsPackage(input);
        else if (const MarkupKind markup = MarkupKindOf(input); markup == MarkupKind::HtmlPage)
            ParseHtmlTable(input, WidenedStrictly);
        else if (markup == MarkupKind::XmlSpreadsheet)
            ParseXmlSpreadsheet(input, 0, WidenedStrictly);
        else
            ParseAsText(input);
    }
    catch (const Refusal&)
    {
    }
    return 0;
}
