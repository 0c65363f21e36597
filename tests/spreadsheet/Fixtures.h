// Small workbooks made in memory, and a sheet as one text that is easy to compare.
#pragma once

#include "ReadSheet.h"
#include "system/Encoding.h"
#include "write/BiffWriter.h"
#include "write/CompoundWriter.h"
#include "write/ZipWriter.h"

#include <map>

namespace QE
{
inline constexpr char kRefused[] = "(refused)";

// "a|b/c|d" in UTF-8 for two rows of two cells.
inline std::string Show(ByteView file, size_t sheetIndex = 0)
{
    try
    {
        const Sheet sheet = ReadSheet(file, sheetIndex);
        Text shown;
        for (uint32_t row = 0; row < sheet.Rows(); ++row)
            for (uint32_t column = 0; column < sheet.Columns(); ++column)
            {
                shown += column > 0 ? u"|" : row > 0 ? u"/" : u"";
                shown += sheet.At(row, column) ? sheet.At(row, column) : u"";
            }
        return ToUtf8(shown);
    }
    catch (const Refusal&)
    {
        return kRefused;
    }
}

// Why the file is refused, or nothing when it is read.
inline std::string RefusalOf(ByteView file)
{
    try
    {
        ReadSheet(file, 0);
        return {};
    }
    catch (const Refusal& refusal)
    {
        return refusal.what();
    }
}

enum class Excel
{
    v97,
    v95, // and 5.0, whose records hold byte strings in the workbook's code page
};

inline Bytes XlsOf(const BiffWriter& globals, const BiffWriter& cells, Excel version = Excel::v97)
{
    const auto addBof = [version](BiffWriter& records, uint16_t content) {
        if (version == Excel::v95)
            records.Add(Biff::Record::Bof, ByteWriter().U16(Biff::kExcel95Version).U16(content).Zeros(4));
        else
            records.AddBof(content);
    };
    const auto stream = [&](size_t sheetOffset) {
        BiffWriter head;
        addBof(head, Biff::kGlobals);
        head.Add(Biff::Record::BoundSheet, ByteWriter().U32(0).U8(0).U8(/*a chart*/ 2));
        head.Add(Biff::Record::BoundSheet, ByteWriter().U32(sheetOffset).U16(0));
        BiffWriter end;
        end.Add(Biff::Record::Eof);
        BiffWriter sheet;
        addBof(sheet, Biff::kWorksheet);
        ByteWriter all;
        const size_t offset = all.Append(head.View()).Append(globals.View()).Append(end.View()).Size();
        return std::pair(offset, all.Append(sheet.View()).Append(cells.View()).Append(end.View()).Release());
    };
    return WriteCompoundFile(version == Excel::v95 ? Biff::kOldStreamName : Biff::kStreamName,
                             stream(stream(0).first).second);
}

using PackageFiles = std::map<std::string, std::string>;

// A workbook in unusual but lawful places, whose first worksheet comes after a chart and is not the first file.
inline PackageFiles PackageOf(const std::string& rows, const std::string& sharedTexts = "")
{
    return {
        {"_rels/.rels", R"(<R><Relationship Id="1" Type="x/officeDocument" Target="/doc/book.xml"/></R>)"},
        {"doc/book.xml", R"(<workbook xmlns:r="r"><sheets><sheet r:id="c"/><sheet r:id="b"/><sheet r:id="a"/>)"
                         "</sheets></workbook>"},
        {"doc/_rels/book.xml.rels", R"(<R><Relationship Id="a" Type="x/worksheet" Target="sheet1.xml"/>)"
                                    R"(<Relationship Id="b" Type="x/worksheet" Target="../data/Sheet2.xml"/>)"
                                    R"(<Relationship Id="c" Type="x/chartsheet" Target="chart.xml"/>)"
                                    R"(<Relationship Id="d" Type="x/sharedStrings" Target="texts.xml"/></R>)"},
        {"doc/sheet1.xml", "<worksheet><sheetData><row><c><v>2</v></c></row></sheetData></worksheet>"},
        {"doc/texts.xml", "<sst>" + sharedTexts + "</sst>"},
        {"data/sheet2.xml", R"(<x:worksheet xmlns:x="x"><x:dimension ref="A1:XFD1048576"/><x:sheetData>)" + rows +
                                "</x:sheetData></x:worksheet>"},
    };
}

inline Bytes Zipped(const PackageFiles& files)
{
    ZipWriter zip;
    for (const auto& [name, content] : files)
        zip.Add(name, content);
    return zip.Finish();
}
} // namespace QE
