// A libFuzzer target for the parsers that read a file's bytes themselves. Run it with scripts/fuzz.
#include "core/Biff.h"
#include "core/XlsxEscape.h"
#include "parse/CompoundFile.h"
#include "parse/CsvParser.h"
#include "parse/NumberFormat.h"
#include "parse/XlsParser.h"
#include "parse/ZipArchive.h"

#include <array>

namespace
{
using namespace QE;

void UnpackSheet(ByteView file)
{
    const ZipArchive archive(file);
    if (const ZipEntry* entry = archive.Find("xl/worksheets/sheet1.xml"))
    {
        std::array<char, 4096> buffer{};
        for (ZipStream stream(archive, *entry); stream.Read(buffer) > 0;)
        {
        }
    }
}

void ParseAsText(ByteView bytes)
{
    ByteReader reader(bytes);
    const auto number = std::bit_cast<double>(reader.U64());
    const Text text = FromAscii(reader.Take(reader.Left()));

    const NumberFormat format(text);
    for (const DateSystem dates : {DateSystem::From1900, DateSystem::From1904})
        static_cast<void>(format.Apply(number, dates));
    ParseNumber(text);
    if (text.find_first_of(u"&<>\"\r") == Text::npos && UnescapeXlsx(EscapeXlsx(text)) != text)
        __builtin_trap();
    ParseCsv(text);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ByteView input(reinterpret_cast<const char*>(data), size);
    try
    {
        if (IsCompoundFile(input))
            ParseXls(ReadCompoundStream(input, Biff::kStreamName), 0);
        else if (input.starts_with("\x09\x08")) // the bare records, which mutate further without their container
            ParseXls(input, 0);
        else if (ZipArchive::IsZip(input))
            UnpackSheet(input);
        else
            ParseAsText(input);
    }
    catch (const Refusal&)
    {
    }
    return 0;
}
