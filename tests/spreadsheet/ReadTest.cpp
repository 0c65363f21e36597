/*
 * Builds small spreadsheet files in memory and checks what the reader makes of them: delimited
 * text, binary workbooks of Excel 95 and 97, and zipped XML packages. A binary workbook starts as
 * records in two BiffWriters, one for the globals and one for the sheet, which XlsOf joins into a
 * file; a package starts as a map from part names to bytes, which Zipped packs. Show then turns a
 * sheet into one line, with '|' between cells and '/' between rows, or gives kRefused, and
 * RefusalOf gives the reason instead. The tests share helpers but no state, and some first assert
 * that the sound file reads, so that a later refusal can be put down to the damage.
 */
#include "DeclaredEncodings.h"
#include "Fixtures.h"
#include "core/Unicode.h"
#include "parse/xlsx/PlainCell.h"

#include <functional>
#include <gtest/gtest.h>

namespace QE
{
namespace
{
using namespace std::literals;
using Biff::Record;

// One row of a test table. The input is a whole file in the CSV test, but rows, cells or a style
// sheet in the Xlsx tests, which wrap it in a package first.
struct Case
{
    std::string input;
    // What Show must give: the cells in its notation, or kRefused where the file must not be read.
    std::string shown;
};

// Also builds the oversized inputs below, where a literal would be unreadable. A count of zero
// gives an empty text: the test sees the zero before the decrement wraps it, and the wrapped value
// is not used again.
std::string Repeat(const std::string& piece, size_t count)
{
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

TEST(Csv, ReadsFieldsAndRefusesWhatIsNoTable)
{
    // In the first case \r, \n and \r\n each end one line, and the table comes out as four rows of
    // three cells: the empty field after "d" and the last line ",," lie at the edge and add
    // nothing. A separator inside quotes does not count when the separator is chosen, so
    // "a\tb\tc",d splits at the comma. A quote inside an unquoted field, as in 5" disk, is plain
    // text. Inputs with zero bytes need the s suffix, or the string would end at the first zero.
    const Case cases[] = {
        {"a,b\rc\n\r\n,,d,\n,,\n", "a|b|/c||/||/||d"},
        {"\"a,\"\"b\"\"\",\"\"\"\",\"\",5\" disk", "a,\"b\"|\"||5\" disk"},
        {"title\na\tb, c", "title|/a|b, c"},
        {"\"a\tb\tc\",d", "a\tb\tc|d"},
        {"staff, 2024\na\tb, c, d\ne\tf\ng\th", "staff, 2024|/a|b, c, d/e|f/g|h"},
        {"a,\t010\nb,02", "a|\t010/b|02"},
        {"5\" disk\t\"a\"\",b,c\"", "5\" disk|a\",b,c"},
        {"<name>,b\x1A", "<name>|b"},
        {"\xFE\xFF\0a\0,\xAC\0"s, ToUtf8(u"a|가")},
        {"\xEF\xBB\xBF", ""},
        {"", kRefused},
        {"a,\"cut off", kRefused},
        {"\xFF\xFE"
         "a\0b"s,
         kRefused},
        {"a,\xB0", kRefused},
        {"\xEF\xBB\xBF\xB0\xA1", kRefused},
        {"BM\0\0,"s, kRefused},
        {"\r\n<HTML><p>", kRefused},
        {"\xEF\xBB\xBF\r\n\xEF\xBB\xBF<html><p>", kRefused},
        {"<meta charset=euc-kr><td>1</td>", kRefused},
    };
    // The input is printed with a failure because the cases have no names.
    for (const auto& [input, shown] : cases)
        EXPECT_EQ(Show(input), shown) << input;
}

TEST(Csv, RefusesMoreThanFiveMillionCells)
{
    // The comma after the last x opens a field that stays empty, so the row counts as 5,000
    // columns, not 5,001.
    const std::string wideRow = Repeat("x,", 5000);
    // The 999 line breaks put "y" in row 1,000, and 1,000 rows of 5,000 columns are exactly the
    // five million cells still allowed.
    EXPECT_EQ(ReadSheet(wideRow + Repeat("\n", 999) + "y", 0).Rows(), 1000U);
    // One more line break makes 1,001 rows, or 5,005,000 cells. Few of them hold anything, so it
    // is the extent of the table that is limited and not its contents.
    EXPECT_THROW(ReadSheet(wideRow + Repeat("\n", 1000) + "y", 0), Refusal);
}

// Writes the six bytes that open a cell record: row, column and style, here style 0. The caller
// appends the value. A cell that needs another style writes the three numbers itself.
ByteWriter Cell(int row, int column)
{
    return ByteWriter().U16(row).U16(column).U16(0);
}

// Writes a formula cell in row 0 with its stored result in two halves, low half first. If the top
// 16 bits of the high half are 0xFFFF the result is no number: the lowest byte of the low half
// then tells its kind, 0 for a text in the String record that follows, 1 for a truth value and 2
// for an error, and the third byte holds the value. So 0x70002 is error 7, #DIV/0!. The eight
// zeros stand where flags and an empty formula go.
ByteWriter Formula(int column, uint32_t low, uint32_t high)
{
    return Cell(0, column).U32(low).U32(high).Zeros(8);
}

// Checks that a shared text is put together across record borders and that the reader ends up
// exactly at the start of the next text. A miscount of the formatting runs or phonetic bytes would
// spoil the second text, "z".
TEST(Xls, JoinsSharedTextsAcrossRecordsWithoutRunsAndPhonetics)
{
    BiffWriter globals;
    const int flags = Biff::kHasRuns | Biff::kHasPhonetics;
    // Text 0 announces four characters, but the record ends after two, stored as one byte each.
    // Its one run takes four bytes and its phonetics three, and both come after the characters.
    globals.Add(Record::Sst,
                ByteWriter().Zeros(8).U16(4).U8(flags).U16(/*runs*/ 1).U32(/*phonetics*/ 3).Append("a\xE9"));
    // A record that goes on inside the characters starts with a new flags byte, so the width may
    // change: the remaining two characters take two bytes each. Then come the first two bytes of
    // the run.
    globals.Add(Record::Continue, ByteWriter().U8(Biff::kWideCharacters).Utf16(u"한글").Append("ru"));
    // Between the characters and the next text there is no flags byte: "ns" ends the run and "PHO"
    // is the phonetics. Taking "n" for flags would shift all that follows.
    globals.Add(Record::Continue, ByteWriter().Append("nsPHO"));
    globals.Add(Record::Continue, ByteWriter().U16(1).U8(0).Append("z"));
    BiffWriter cells;
    // The cells come out of order and name the texts by index: text 0 goes to the second row and
    // text 1 to the first.
    cells.Add(Record::LabelSst, Cell(1, 1).U32(0));
    cells.Add(Record::LabelSst, Cell(0, 0).U32(1));
    // A blank cell holds no value, so it must not stretch the sheet to ten rows and columns.
    cells.Add(Record::Blank, Cell(9, 9));
    EXPECT_EQ(Show(XlsOf(globals, cells)), ToUtf8(u"z|/|aé한글"));
}

TEST(Xls, ReadsStoredResultsAndPackedNumbersButNotAChartsData)
{
    BiffWriter cells;
    // 0x40040000 is the high half of the double 2.5, whose low half is zero.
    cells.Add(Record::Formula, Formula(0, 0, 0x40040000));
    cells.Add(Record::Formula, Formula(1, 0, 0xFFFF0000));
    // Supplies the text of the formula just before it, so the two records must stay next to each
    // other.
    cells.Add(Record::String, ByteWriter().U16(2).U8(0).Append("ok"));
    cells.Add(Record::OldFormula, Formula(2, 0x10001, 0xFFFF0000));
    cells.Add(Record::Formula, Formula(3, 0x70002, 0xFFFF0000));
    // A chart embedded in the sheet has its own pair of Bof and Eof. The zero in between must not
    // overwrite the 2.5 in the same place, and the Eof must end the chart and not the sheet, or
    // the second row would be lost.
    cells.AddBof(/*a chart*/ 0x20);
    cells.Add(Record::Number, Cell(0, 0).Zeros(8));
    cells.Add(Record::Eof);
    // In a packed number bit 0 means divided by 100 and bit 1 means an integer in the upper 30
    // bits. So -1234 * 4 + 3 is -12.34. 0x3FF00001 has bit 0 alone, and what remains is the high
    // half of the double 1.0, which gives 0.01.
    cells.Add(Record::MulRk, Cell(1, 0).U32(-1234 * 4 + 3).U16(0).U32(0x3FF00001).U16(/*last column*/ 1));
    cells.Add(Record::Label, Cell(1, 2).U16(1).U8(0).Append("L"));
    // The last byte says whether the value before it is an error code, as here, or a truth value.
    cells.Add(Record::BoolErr, Cell(1, 3).U8(0x2A).U8(1));
    EXPECT_EQ(Show(XlsOf({}, cells)), "2.5|ok|TRUE|#DIV/0!/-12.34|0.01|L|#N/A");
}

TEST(Xls, RefusesEncryptedAndDamagedWorkbooksWhole)
{
    // Puts a readable cell before the record under test. A reader that kept what it had read so
    // far would show "1", where the whole file must be refused.
    const auto with = [](Record record, const ByteWriter& fields) {
        BiffWriter records;
        // Packed number 6 is the integer 1: 1 * 4, plus 2 for the integer bit.
        records.Add(Record::Rk, Cell(0, 0).U32(6));
        records.Add(record, fields);
        return records;
    };
    const BiffWriter sound = with(Record::Blank, Cell(0, 1));
    ASSERT_EQ(Show(XlsOf({}, sound)), "1");

    EXPECT_EQ(Show(XlsOf(with(Record::FilePass, {}), sound)), kRefused);
    // The sheet asks for shared text 0, but the globals have no table of shared texts.
    EXPECT_EQ(Show(XlsOf({}, with(Record::LabelSst, Cell(1, 0).U32(0)))), kRefused);
    // The stored result says that a text follows, but no String record does.
    EXPECT_EQ(Show(XlsOf({}, with(Record::Formula, Formula(1, 0, 0xFFFF0000)))), kRefused);
    EXPECT_EQ(Show(XlsOf({}, with(Record::Bof, {}))), kRefused) << "the sheet never ends";
    // A single cell in the last row and column of the format would span 65,536 by 256, or
    // 16,777,216 cells.
    EXPECT_EQ(Show(XlsOf({}, with(Record::Rk, Cell(65535, 255).U32(6)))), kRefused);
    EXPECT_EQ(Show(WriteCompoundFile(u"EncryptedPackage", "secret")), kRefused);
}

// Gives the eight bytes of a Number record's value, low half first, as the records store it.
// Working on the bits rather than the object's memory keeps the result the same on a machine of
// the other byte order.
Bytes NumberBits(double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    return ByteWriter().U32(bits).U32(bits >> 32).Release();
}

// Excel 95 keeps a text as bytes in the code page that the workbook names, or in the system's, 949 here, where it names
// none or one that the system does not know.
TEST(Xls, DecodesExcel95TextsInTheCodePageThatTheWorkbookNames)
{
    // Stands for a workbook without a CodePage record. A code page is written as an unsigned
    // 16-bit number, so -1 cannot clash with a real one.
    constexpr int kNone = -1;
    const struct
    {
        int codePage;
        std::string bytes;
        std::u16string shown;
    } cases[] = {
        {949, "\xC8\xAB\xB1\xE6\xB5\xBF", u"홍길동"},
        {1252, "caf\xE9", u"café"},
        {0x8001, "caf\xE9", u"café"}, // Excel's own name for 1252
        {10000, "caf\x8E", u"café"},
        {kNone, "\xC8\xAB", u"홍"},
        {12345, "\xC8\xAB", u"홍"},
        {949, "\xC8", u"?"}, // no whole character
    };
    for (const auto& [codePage, bytes, shown] : cases)
    {
        BiffWriter globals;
        if (codePage != kNone)
            globals.Add(Record::CodePage, ByteWriter().U16(codePage));
        BiffWriter cells;
        // An Excel 95 text has no flags byte, and its length counts bytes, not characters: "홍길동"
        // is written with length 6.
        cells.Add(Record::Label, Cell(0, 0).U16(bytes.size()).Append(bytes));
        EXPECT_EQ(Show(XlsOf(globals, cells, Excel::v95)), ToUtf8(shown)) << codePage;
    }
}

TEST(Xls, ReadsEveryKindOfExcel95Cell)
{
    BiffWriter globals;
    globals.Add(Record::CodePage, ByteWriter().U16(949));
    // Sets the date system that starts in 1904, whose day numbers are 1,462 lower than those of
    // the 1900 system. Day 43889 below is therefore day 45351 of the usual count, 2024-02-29.
    globals.Add(Record::DateMode, ByteWriter().U16(1));
    globals.Add(Record::Format, ByteWriter().U16(164).U8(10).Append("yyyy-mm-dd"));
    // A cell names its style by the position of the Xf record, so the order counts: this one is
    // style 0 with the general format, and the next is style 1 with format 164, defined just
    // above.
    globals.Add(Record::Xf, ByteWriter().U16(0).U16(0).Zeros(12));
    globals.Add(Record::Xf, ByteWriter().U16(0).U16(164).Zeros(12));
    BiffWriter cells;
    cells.Add(Record::Label, Cell(0, 0).U16(4).Append("\xC8\xAB\xB1\xE6"));
    // A text with formatting runs: a one-byte count follows the characters, then two bytes for
    // each run. The runs are passed over and "ab" remains.
    cells.Add(Record::RString, Cell(0, 1).U16(2).Append("ab").U8(/*runs*/ 1).U8(0).U8(1));
    cells.Add(Record::Number, ByteWriter().U16(0).U16(2).U16(/*style*/ 1).Append(NumberBits(43889)));
    // Fills columns 3 and 4 from one record: -12.34 as in the test above, and 26, which is 6 * 4 +
    // 2, the integer 6.
    cells.Add(Record::MulRk, Cell(0, 3).U32(-1234 * 4 + 3).U16(0).U32(26).U16(/*last column*/ 4));
    cells.Add(Record::BoolErr, Cell(0, 5).U8(1).U8(0));
    cells.Add(Record::Formula, Formula(6, 0, 0xFFFF0000));
    cells.Add(Record::String, ByteWriter().U16(2).Append("\xB5\xBF"));
    cells.Add(Record::Formula, Formula(7, 0x70002, 0xFFFF0000));
    EXPECT_EQ(Show(XlsOf(globals, cells, Excel::v95)), ToUtf8(u"홍길|ab|2024-02-29|-12.34|6|TRUE|동|#DIV/0!"));
}

TEST(Xls, RefusesWorkbooksBeforeExcel5AndEncryptedOnesSayingWhich)
{
    constexpr char kOld[] = "a workbook of Excel 4 or before";
    constexpr char kEncrypted[] = "the workbook is encrypted";
    constexpr char kObfuscated[] = "the workbook's XOR obfuscation is not read";
    BiffWriter encrypted;
    encrypted.Add(Record::FilePass, ByteWriter().U16(0).U16(0));
    const std::pair<Bytes, std::string_view> cases[] = {
        {"\x09\x00\x04\x00\x02\x00\x10\x00"s, kOld},
        {"\x09\x02\x06\x00\x00\x00\x10\x00\x00\x00"s, kOld},
        {"\x09\x04\x06\x00\x00\x00\x10\x00\x00\x00"s, kOld},
        {XlsOf(encrypted, {}, Excel::v95), kObfuscated},
        {XlsOf(encrypted, {}), kObfuscated},
        {WriteCompoundFile(u"EncryptedPackage", "an .xlsx"), kEncrypted},
        {XlsOf({}, {}, Excel::v95), ""},
    };
    // The reasons are compared in full, because a user has to be told whether the file is too old
    // or encrypted.
    for (const auto& [file, reason] : cases)
        EXPECT_EQ(RefusalOf(file), reason);
}

// The records that say how cells look hold none of their texts or values, and one that cannot be read costs only
// what it describes. Its length field is too short, too long or zero, or the record is cut. The records that hold
// the cells are still refused with their reason.
TEST(Xls, PassesOverARecordOfHowCellsLookThatCannotBeRead)
{
    using Damage = std::function<Bytes(Bytes fields, size_t lengthAt, size_t lengthSize)>;
    // Overwrites the length field with a value cut to the field's size, low byte first. In a
    // one-byte field 300 becomes 44, since 300 is 256 + 44, which is still more than these records
    // hold.
    const auto length = [](size_t value) -> Damage {
        return [value](Bytes fields, size_t at, size_t size) {
            return fields.replace(at, size, ByteWriter().U16(value).View().substr(0, size));
        };
    };
    // Keeps the first bytes of the record and ignores where the length field is. The record's own
    // header then gives the shorter size, so the records after it stay readable.
    const auto cut = [](size_t size) -> Damage {
        return [size](Bytes fields, size_t, size_t) { return fields.substr(0, size); };
    };

    // The fields of each record, the place of its length field and that field's size, in either version.
    struct Sound
    {
        // Compared with the record to damage, so each kind may stand in the table once.
        Record record;
        // True for a record that belongs among the sheet's cells, false for one of the globals.
        bool inSheet;
        Bytes v97;
        Bytes v95;
        // The offset of the length, or of the count in its place, within the fields. It must hold
        // for both versions, since the table keeps one value for the two.
        size_t lengthAt;
    };
    const Sound sound[] = {
        {Record::Font, false, ByteWriter().Zeros(14).U8(5).U8(0).Append("Arial").Release(),
         ByteWriter().Zeros(14).U8(5).Append("Arial").Release(), 14},
        {Record::Format, false, ByteWriter().U16(164).U16(10).U8(0).Append("yyyy-mm-dd").Release(),
         ByteWriter().U16(164).U8(10).Append("yyyy-mm-dd").Release(), 2},
        {Record::Xf, false, ByteWriter().U16(0).U16(164).Zeros(16).Release(),
         ByteWriter().U16(0).U16(164).Zeros(12).Release(), 0},
        {Record::Style, false, ByteWriter().U16(1).U16(3).U8(0).Append("Own").Release(),
         ByteWriter().U16(1).U8(3).Append("Own").Release(), 2},
        {Record::Name, false,
         ByteWriter().U16(0).U8(0).U8(4).U16(3).Zeros(10).U8(0).Append("Area").U8(0x1E).U16(7).Release(),
         ByteWriter().U16(0).U8(0).U8(4).U16(3).Zeros(10).Append("Area").U8(0x1E).U16(7).Release(), 3},
        {Record::Palette, false, ByteWriter().U16(2).U32(0xFF).U32(0xFF00).Release(),
         ByteWriter().U16(2).U32(0xFF).U32(0xFF00).Release(), 0},
        {Record::Setup, true, ByteWriter().U16(9).Zeros(32).Release(), ByteWriter().U16(9).Zeros(32).Release(), 0},
    };
    // Builds a workbook with every record of the table, one of them damaged, and one cell whose
    // date depends on Format, Xf and DateMode together. If the damage spread to a neighbouring
    // record, the cell would show it.
    const auto workbook = [&](Excel version, Record damaged, const Damage& damage) {
        BiffWriter globals;
        BiffWriter cells;
        globals.Add(Record::DateMode, ByteWriter().U16(1));
        // A plain Xf comes first, so that the one from the table is style 1, which the cell uses.
        // An Xf has 16 bytes in Excel 95 and 20 in Excel 97, hence the different padding.
        globals.Add(Record::Xf, ByteWriter().U16(0).U16(0).Zeros(version == Excel::v95 ? 12 : 16));
        for (const auto& [record, inSheet, v97, v95, lengthAt] : sound)
        {
            const Bytes& fields = version == Excel::v95 ? v95 : v97;
            // Format and Style count in one byte in Excel 95 and in two in Excel 97, while Palette
            // has a two-byte count in both.
            const size_t lengthSize = record == Record::Format || record == Record::Style
                                          ? (version == Excel::v95 ? 1 : 2)
                                      : record == Record::Palette ? 2
                                                                  : 1;
            (inSheet ? cells : globals)
                .Add(record, ByteWriter().Append(record == damaged ? damage(fields, lengthAt, lengthSize) : fields));
        }
        cells.Add(Record::Number, ByteWriter().U16(0).U16(0).U16(/*style*/ 1).Append(NumberBits(43889)));
        return XlsOf(globals, cells, version);
    };

    constexpr char kDate[] = "2024-02-29";
    constexpr char kPlain[] = "43889";
    // "yyyy" is a date too, and a code is taken as far as the record holds it.
    const std::tuple<Record, Damage, std::string_view> cases[] = {
        {Record::Format, length(0), kPlain}, {Record::Format, length(4), kDate}, {Record::Format, length(40), kDate},
        {Record::Format, cut(3), kPlain},    {Record::Format, cut(0), kPlain},   {Record::Xf, cut(3), kPlain},
        {Record::Xf, cut(0), kPlain},
    };
    for (const Excel version : {Excel::v97, Excel::v95})
    {
        // With no record named nothing is damaged. The empty Damage would throw if it were called,
        // so the zero Record must match no entry of the table. This proves the undamaged workbook
        // before the cases rely on it.
        ASSERT_EQ(Show(workbook(version, {}, {})), kDate);
        for (const auto& [record, damage, shown] : cases)
            EXPECT_EQ(Show(workbook(version, record, damage)), shown) << static_cast<int>(record);
        // None of these records bears on the value or its date, so each damage must leave the date
        // as it was.
        for (const Record record : {Record::Font, Record::Style, Record::Name, Record::Palette, Record::Setup})
            for (const Damage& damage : {length(0), length(1), length(300), cut(1), cut(0)})
                EXPECT_EQ(Show(workbook(version, record, damage)), kDate) << static_cast<int>(record);
    }
}

// Excel writes number formats of built-in ids too. One that cannot be read leaves its id the built-in format, as it is
// without the record: here the id is there but not the code's length or flags.
TEST(Xls, ADamagedFormatOfABuiltInIdKeepsTheBuiltInFormat)
{
    constexpr uint16_t kBuiltInDate = 14;
    const auto workbook = [](Excel version, const ByteWriter& format) {
        BiffWriter globals;
        globals.Add(Record::Format, format);
        // The workbook's one style names format 14 directly. There is no DateMode record, so the
        // day below is counted in the 1900 system, where 45351 is 2024-02-29.
        globals.Add(Record::Xf, ByteWriter().U16(0).U16(kBuiltInDate).Zeros(version == Excel::v95 ? 12 : 16));
        BiffWriter cells;
        cells.Add(Record::Number, ByteWriter().U16(0).U16(0).U16(/*style*/ 0).Append(NumberBits(45351)));
        return XlsOf(globals, cells, version);
    };
    const auto id = [] { return ByteWriter().U16(kBuiltInDate); };
    // The whole record comes first as a yardstick. The others stop after the id, inside the
    // two-byte length, or after the length where Excel 97 still needs its flags.
    const std::pair<Excel, ByteWriter> cases[] = {
        {Excel::v97, id().U16(6).U8(0).Append("m/d/yy")},
        {Excel::v97, id()},
        {Excel::v97, id().U8(6)},
        {Excel::v97, id().U16(6)},
        {Excel::v95, id().U8(6).Append("m/d/yy")},
        {Excel::v95, id()},
    };
    for (const auto& [version, format] : cases)
        EXPECT_EQ(Show(workbook(version, format)), "2024-02-29") << static_cast<int>(version) << format.Size();
}

// The code page and the date system change what the cells give, so neither is guessed.
TEST(Xls, RefusesADamagedCodePageOrDateSystemSayingWhich)
{
    const std::pair<Record, std::string_view> cases[] = {
        {Record::CodePage, "the code page record is damaged"},
        {Record::DateMode, "the date system record is damaged"},
    };
    for (const Excel version : {Excel::v97, Excel::v95})
        for (const auto& [record, reason] : cases)
            for (const size_t size : {0, 1})
            {
                BiffWriter globals;
                // Both records hold a two-byte number, so zero bytes or one byte leaves it
                // incomplete.
                globals.Add(record, ByteWriter().Append(ByteView("\x01", size)));
                BiffWriter cells;
                cells.Add(Record::Rk, Cell(0, 0).U32(6));
                EXPECT_EQ(RefusalOf(XlsOf(globals, cells, version)), reason) << size;
            }
}

TEST(Xls, RefusesDamageThatReachesTheCellsWithItsReason)
{
    constexpr char kCut[] = "data is cut off";
    BiffWriter texts;
    texts.Add(Record::Sst, ByteWriter().Zeros(8).U16(5).U8(0).Append("ab"));
    // A writer with a single record, which serves for the globals too, as the BoundSheet case
    // shows.
    const auto cells = [](Record record, const ByteWriter& fields) {
        BiffWriter records;
        records.Add(record, fields);
        return records;
    };
    // The stream ends the file in one run of sectors, which is read in place. Every byte of a stream must be in the
    // file, the zeros that pad it too.
    const auto endedInsideTheStream = [](Bytes file) { return file.substr(0, file.size() - 1); };
    // Each record promises more than it holds: a text of five characters with two of them, a
    // length with no flags byte after it, or four of a number's eight bytes.
    const std::tuple<Bytes, std::string_view> cases[] = {
        {XlsOf(texts, cells(Record::LabelSst, Cell(0, 0).U32(0))), "a string is cut off"},
        {XlsOf({}, cells(Record::Label, Cell(0, 0).U16(1))), kCut},
        {XlsOf({}, cells(Record::Label, Cell(0, 0).U16(5).Append("ab")), Excel::v95), kCut},
        {XlsOf({}, cells(Record::Number, Cell(0, 0).U32(0))), kCut},
        {XlsOf(cells(Record::BoundSheet, ByteWriter().U16(0)), {}), kCut},
        {endedInsideTheStream(XlsOf({}, cells(Record::Rk, Cell(0, 0).U32(6)))), kCut},
    };
    for (const auto& [file, reason] : cases)
        EXPECT_EQ(RefusalOf(file), reason);
}

TEST(Xls, RefusesASectorChainThatLoops)
{
    constexpr size_t kSectorSize = 512;
    Bytes file = XlsOf({}, {});
    // The header of a compound file holds the number of the directory's first sector at byte 48,
    // and at byte 76 that of the first sector of the allocation table.
    const uint32_t directorySector = ByteReader(file, 48).U32();
    const uint32_t tableSector = ByteReader(file, 76).U32();
    // Sector n starts at (n + 1) * 512, because the header fills the first 512 bytes. The table
    // has four bytes for each sector, naming the one that follows it. Here the directory's sector
    // names itself, so a reader that followed the chain without a limit would not come to an end.
    file.replace((tableSector + 1) * kSectorSize + directorySector * 4, 4, ByteWriter().U32(directorySector).View());
    EXPECT_EQ(Show(file), kRefused);
}

// PackageOf puts the given rows in the sheet of the first tab, and other tests replace that sheet
// as data/sheet2.xml. The number in the part's name therefore must not decide the order. An index
// past the last sheet is refused.
TEST(Xlsx, CountsWorksheetsInTheOrderOfTheTabs)
{
    const Bytes file = Zipped(PackageOf("<row><c><v>1</v></c></row>"));
    EXPECT_EQ(Show(file, 0), "1");
    EXPECT_EQ(Show(file, 1), "2");
    EXPECT_EQ(Show(file, 2), kRefused);
}

TEST(Xlsx, ReadsEveryKindOfCell)
{
    // Text 0 is spread over three runs, one a single space that must survive, and its phonetic
    // reading is left out. Text 1 is empty but still takes an index.
    const std::string shared = "<si><r><rPr><b/></rPr><t>ri</t></r><r><t> </t></r><r><t>ch</t></r>"
                               "<rPh><t>reading</t></rPh></si><si/>";
    // A row or cell without a reference follows the one before it: after row 2 comes row 3, and
    // after B3 comes C3. _x005F_ stands for an underscore, so _x005F_x0041_ gives the literal
    // _x0041_ and is not decoded again. &#4294967361; is 2^32 + 65 and would pass for "A" if the
    // number wrapped at 32 bits. XFD1048576 spans 2^34 cells, a product that would wrap to zero in
    // 32 bits. Some expected bytes are split into several literals because a letter or digit after
    // \x8D would be read as part of the escape.
    const Case cases[] = {
        {R"(<x:row><x:c t="s"><x:v>0</x:v></x:c><x:c t="s"><x:v>1</x:v></x:c></x:row>)", "ri ch"},
        {R"(<row r="2"><c/><c><v>1</v></c></row><row><c r="B3"><v>2</v></c><c><v>3</v></c></row>)", "||/|1|/|2|3"},
        {R"(<row><c><v>1.012345678E9</v></c></row><row r="900000"><c r="XFD900000" s="1"/></row>)", "1012345678"},
        {R"(<row><c t="inlineStr"><is><t>a_x000D__x005F_x0041_&lt;_x12</t></is></c></row>)", "a\r_x0041_<_x12"},
        {R"(<row><c t="str"><f>A2</f><v>007&#10;<![CDATA[&#9;]]>&#x9;&#65;</v></c></row>)", "007\n&#9;\tA"},
        {"<row><c xmlns:r='r' x='>' t = 'str' ><v>a\r\nb<!-- > -->\rc</v ></c></row>", "a\nb\nc"},
        {R"(<row><c t="str"><v>&#x4a;&#x4B;&#0065;</v></c></row>)", "JKA"},
        {R"(<row><c t="str"><v>&#54861;&#00065;&#1234;56&#123456;</v></c></row>)", "\xED\x99\x8D"
                                                                                   "A\xD3\x92"
                                                                                   "56\xF0\x9E\x89\x80"},
        {R"(<row><c t="str"><v>&#55296;</v></c></row>)", kRefused},
        {R"(<row><c t="str"><v>&#4294967361;</v></c></row>)", kRefused},
        {R"(<row><c t="str"><v>&#x110000;</v></c></row>)", kRefused},
        {R"(<row><c t="str"><v>&#1a;&#;</v></c></row>)", kRefused},
        {R"(<row><c t="str"><v>&#X41;</v></c></row>)", kRefused},
        {R"(<row><c t="b"><v>0</v></c><c t="e"><v>#N/A</v></c></row>)", "FALSE|#N/A"},
        {R"(<row><c t="d"><v>2024-02-29T00:00:00</v></c><c t="d"><v>2024-02-29T09:30:00.5Z</v></c></row>)",
         "2024-02-29|2024-02-29 09:30:00"},
        {R"(<row><c><v>1</v></c><c t="s"><v>2</v></c></row>)", kRefused},
        {R"(<row><c r="XFD1048576"><v>1</v></c></row>)", kRefused},
        {R"(<row><c r="A0"><v>1</v></c></row>)", kRefused},
        {"<row><c><v>1</v></c></row><row>", kRefused},
        {"<row><c t='str'><v>\xB0\xA1</v></c></row>", kRefused},
        {"<!DOCTYPE a>", kRefused},
    };
    for (const auto& [rows, shown] : cases)
        EXPECT_EQ(Show(Zipped(PackageOf(rows, shared))), shown) << rows;
}

// Most cells are read straight from their bytes. Each is read as the XML reader reads it once a comment stands in
// the way, and a cell in another form, or cut off, is left to that reader.
TEST(Xlsx, ReadsPlainCellsAsTheXmlReaderDoes)
{
    // References are resolved before the _x escapes, so &#95;x0041&#x5f; becomes _x0041_ and then
    // "A". Where a cell has its reference twice, the later one counts: r="A1" r="B1" puts 3 in
    // column B. Both ways of reading must agree on this, which is why such odd input is here.
    const Case cases[] = {
        {"<c r=\"B1\" s=\"0\" t=\"inlineStr\"><is><t>a_x0041_&amp;&#54861;&#x1F600;\xED\x99\x8D</t></is></c>",
         "|aA&\xED\x99\x8D\xF0\x9F\x98\x80\xED\x99\x8D"},
        {"<c t=\"str\"><v>x&#13;y\r\nz_x000D_</v></c><c t=\"n\"><v> 12 </v></c><c/><c r=\"E1\" s=\"1\"/>",
         "x\ry\nz\r|12"},
        {R"(<c t="s"><v>0</v></c><c t="b"><v>1</v></c><c t="inlineStr"><is><t></t></is></c><c></c><c r="F1"><v/></c>)",
         "ri ch|TRUE"},
        {R"(<c r="C1"><v>1</v></c> <c r="A1"><v>2</v></c><c r="A1" r="B1"><v>3</v></c>)", "2|3|1"},
        {R"(<c t="inlineStr"><is><t>&#95;x0041&#x5f;</t></is></c>)", "A"},
        {R"(<c t="str"><v>&#xD800;</v></c>)", kRefused},
        {R"(<c r="A0"><v>1</v></c>)", kRefused},
        {R"(<c s="x"><v>1</v></c>)", kRefused},
    };
    const std::string shapes =
        R"(<row><c r="A1" t="inlineStr"><is><t>a</t></is></c><c r="B1" t="n"><v>1</v></c></row>)"
        R"(<row><c r="A2" t="inlineStr"><is><t>bb&amp;</t></is></c><c r="B2" t="n"><v>22</v></c></row>)"
        R"(<row><c r="A3" t="str"><v>c</v></c><c r="B3"><v>3</v></c></row>)"
        R"(<row><c r="A4" t="str"><v>d</v></c><c r="C4"><v>4</v></c></row>)"
        R"(<row><c r="A5" t="str"><v></v></c><c r="B5" t="s"><v>0</v></c></row>)"
        R"(<row><c r="A6" t="str"><v>e</v><f>x</f></c></row>)"
        R"(<row><c r="A7" t="str"><v>g</v></c><c r="B7" t="n"><v>7</v></c></row>)"
        R"(<row><c r="A8" t="str"><v>h</v></c><c r="B8" t="n"><v>8</v></c></row>)"
        R"(<row><c r="A9" t="str"><v>i</v></c><c r="B9" t="n"><v>9</v></c></row>)"
        R"(<row><c r="A10" t="str"><v>j</v></c><c r="B10" t="s"><v>0</v></c></row>)"
        R"(<row><c r="A11" t="str"><v>k</v></c><c r="B11" t="s"><v>0</v></c></row>)"
        R"(<row><c r="A12" t="str"><v>l</v></c><c r="B12" t="s"><v>0</v></c></row>)"
        R"(<row><c r="A13" t="str"><v>m</v></c><c t="str"><v>n</v></c></row>)"
        R"(<row><c r="A14" t="str"><v>o</v></c><c t="s"><v>0</v></c></row>)"
        R"(<row><c r="A15" t="str"><v>q</v></c><c t="str"><v>p</v></c></row>)"
        R"(<row><c r="A16" t="str"><v>r</v></c><c t="s"><v>0</v></c></row>)";
    // Puts an empty comment behind each opening tag of a cell, which forces the cell to the XML
    // reader without changing its meaning. It works on a copy, and the step of two moves past the
    // "<c" just found, or the search would find the same one again.
    const auto throughComments = [](std::string cells) {
        for (size_t at = 0; (at = cells.find("<c", at)) != std::string::npos; at += 2)
            cells.insert(cells.find('>', at) + 1, "<!---->");
        return cells;
    };
    const std::string shared = "<si><t>ri ch</t></si>";
    for (const auto& [cells, shown] : cases)
    {
        const std::string rows = "<row>" + cells + "</row>";
        EXPECT_EQ(Show(Zipped(PackageOf(rows, shared))), shown) << cells;
        EXPECT_EQ(Show(Zipped(PackageOf(throughComments(rows), shared))), shown) << cells;
    }
    // A cell whose markup is that of the one above it but for its reference and its text is read by comparing the two,
    // and has its type. Column B changes its kind, and so its shape, twice; then its cells' first attribute is their
    // type, which is read for each.
    for (const std::string& rows : {shapes, throughComments(shapes)})
        EXPECT_EQ(
            Show(Zipped(PackageOf(rows, shared))),
            "a|1|/bb&|22|/c|3|/d||4/|ri ch|/e||/g|7|/h|8|/i|9|/j|ri ch|/k|ri ch|/l|ri ch|/m|n|/o|ri ch|/q|p|/r|ri ch|")
            << rows;
}

TEST(Xlsx, LeavesCellsOfOtherFormsToTheXmlReader)
{
    // The number is how many bytes were taken, from the start and including white space before the
    // cell: " \n" and the 11 bytes of <c r="A1"/> make 13, and the second cell is left for the
    // next call. Zero means that nothing was taken and the XML reader must read the cell.
    const std::pair<std::string_view, size_t> cases[] = {
        {" \n<c r=\"A1\"/><c/>", 13},
        {R"(<c r="A1" t="s"><v>0</v></c>)", 28},
        {R"(<c><is><t>x</t></is></c>)", 24},
        {R"(<c r="A1"><v>1</v></c)", 0},
        {R"(<c r="A1"><v>1)", 0},
        {R"(<c r="A1)", 0},
        {R"(<c r='A1'/>)", 0},
        {R"(<c r="A1" />)", 0},
        {"<c\tr=\"A1\"/>", 0},
        {R"(<x:c r="A1"/>)", 0},
        {R"(<c x:r="A1"/>)", 0},
        {R"(<cc r="A1"/>)", 0},
        {R"(<c r="&#65;1"/>)", 0},
        {R"(<c r="A>"/>)", 0},
        {R"(<c a="" b="" c="" d="" e=""/>)", 0},
        {R"(<c><f>1+1</f><v>2</v></c>)", 0},
        {R"(<c><v>1</v><!----></c>)", 0},
        {R"(<c><is><t xml:space="preserve">x</t></is></c>)", 0},
        {R"(<c><is><r><t>x</t></r></is></c>)", 0},
    };
    for (const auto& [bytes, taken] : cases)
    {
        // A new cell for each case, so that nothing carries over from the one before.
        PlainCell cell;
        EXPECT_EQ(ReadPlainCell(bytes, cell), taken) << bytes;
    }
}

// Adds a style sheet to a package in the two places it needs: a link from the workbook and the
// part itself. The link's target is relative to the workbook's folder, so styles.xml means
// doc/styles.xml.
PackageFiles WithStyles(const std::string& rows, const std::string& styles)
{
    PackageFiles files = PackageOf(rows);
    std::string& links = files["doc/_rels/book.xml.rels"];
    // The link has to stand inside the root element. If the fixture had no "</R>", insert would
    // throw, since it would be given npos.
    links.insert(links.find("</R>"), R"(<Relationship Id="e" Type="x/styles" Target="styles.xml"/>)");
    files["doc/styles.xml"] = styles;
    return files;
}

TEST(Xlsx, FindsEachCellsFormatAmongStylesThatAreOfferedTwice)
{
    // 31, 32 and 55 are built into the Korean Excel.
    const PackageFiles files =
        WithStyles(R"(<row><c s="1"><v>1012345678</v></c><c s="2"><v>45351</v></c>)"
                   R"(<c s="3"><v>0.5</v></c><c s="4"><v>45351</v></c></row>)",
                   R"(<styleSheet><numFmts><numFmt numFmtId="176" formatCode="000\-0000\-0000"/></numFmts>)"
                   R"(<cellXfs><xf/><mc:AlternateContent><mc:Choice><xf numFmtId="176"/></mc:Choice>)"
                   R"(<mc:Fallback><xf numFmtId="176"/></mc:Fallback></mc:AlternateContent>)"
                   R"(<xf numFmtId="31"/><xf numFmtId="32"/><xf numFmtId="55"/></cellXfs></styleSheet>)");
    EXPECT_EQ(Show(Zipped(files)), "010-1234-5678|2024-02-29|12:00:00|2024-02-29");
}

// The styles hold none of the cells' texts or values: where they cannot be read, the numbers are shown plainly. An
// archive that is damaged there is still refused.
TEST(Xlsx, ShowsNumbersPlainlyWhereTheStylesCannotBeRead)
{
    const std::string rows = R"(<row><c s="1"><v>1012345678</v></c><c s="2"><v>45351</v></c></row>)";
    // Builds a sheet with three styles: the plain one, the one under test and built-in format 14.
    // The last shows how far the damage reaches: if the style sheet is given up as a whole, its
    // date turns into 45351 too.
    const auto styles = [](const std::string& formats, const std::string& xfs = R"(<xf numFmtId="176"/>)") {
        return "<styleSheet><numFmts>" + formats + "</numFmts><cellXfs><xf/>" + xfs +
               R"(<xf numFmtId="14"/></cellXfs></styleSheet>)";
    };
    const std::string sound = R"(<numFmt numFmtId="176" formatCode="000\-0000\-0000"/>)";
    // Cut to 90 characters, the sheet ends inside the <cellXfs> tag, after the number format was
    // complete. That format must not be used by itself, so both numbers are plain.
    const Case cases[] = {
        {styles(sound), "010-1234-5678|2024-02-29"},
        {styles(R"(<numFmt numFmtId="x" formatCode="0"/>)"), "1012345678|45351"},
        {styles(R"(<numFmt numFmtId="176" formatCode="&bad;"/>)"), "1012345678|45351"},
        {styles(R"(<numFmt numFmtId="176"/>)"), "1012345678|2024-02-29"}, // an empty code is the plain number
        {styles(sound, R"(<xf numFmtId="-1"/>)"), "1012345678|45351"},
        {styles(sound).substr(0, 90), "1012345678|45351"},
        {"<!DOCTYPE a>" + styles(sound), "1012345678|45351"},
        {styles("<numFmt numFmtId='176' formatCode='\xB0'/>"), "1012345678|45351"},
        {"", "1012345678|45351"},
    };
    for (const auto& [styleSheet, shown] : cases)
        EXPECT_EQ(Show(Zipped(WithStyles(rows, styleSheet))), shown) << styleSheet;

    Bytes file = Zipped(WithStyles(rows, styles(sound)));
    // The first place where the name occurs is the entry's own header, and the packed bytes follow
    // it. Flipping a bit there damages the archive rather than the XML, which is what makes the
    // difference between a refusal and plain numbers.
    const size_t packed = file.find("doc/styles.xml") + std::string_view("doc/styles.xml").size();
    file[packed + 8] = static_cast<char>(file[packed + 8] ^ 0x10);
    EXPECT_EQ(Show(file), kRefused);
}

// The file is unpacked in pieces of 128 KB. Shifted a byte at a time, the text has a piece end within each of its
// characters and its reference.
TEST(Xlsx, KeepsCharactersThatStraddleItsBuffers)
{
    // Takes 13 bytes: 3 for 가, 5 for the reference, 4 for the emoji and 1 for b. The 13 shifts
    // therefore put the end of a piece at each offset in the pattern, and 30,000 repeats, or
    // 390,000 bytes, fill more than two pieces.
    const std::string pattern = ToUtf8(u"가&#10;😀b");
    for (size_t shift = 0; shift < pattern.size(); ++shift)
    {
        const std::string text = std::string(shift, 'x') + Repeat(pattern, 30'000);
        const std::string rows = R"(<row><c t="str"><v>)" + text + "</v></c></row>";
        const std::string shown = std::string(shift, 'x') + Repeat(ToUtf8(u"가\n😀b"), 30'000);
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both long texts on a failure.
        EXPECT_TRUE(Show(Zipped(PackageOf(rows))) == shown) << shift;
    }
}

// The '>' in the value sends the reader on to the value's end, unpacking more and moving the tag as it goes.
TEST(Xlsx, KnowsANamespaceDeclarationWhoseValueOutgrowsTheBuffer)
{
    // The declaration xmlns:r must not be taken for the attribute r, even when its name has moved
    // in memory by the time the value ends. The real r="B1" comes after it, so the value belongs
    // in the second column.
    const std::string rows = R"(<row><c xmlns:r="a>)" + Repeat("x", 300'000) + R"(" r="B1"><v>1</v></c></row>)";
    EXPECT_EQ(Show(Zipped(PackageOf(rows))), "|1");
}

Bytes InUtf16(TextView text, std::endian order)
{
    ByteWriter bytes;
    // U16 writes the low byte first. Rotating by 8 bits swaps the two bytes beforehand, which
    // gives big-endian text; rotating by 0 leaves little-endian.
    for (const char16_t unit : text)
        bytes.U16(std::rotl(static_cast<uint16_t>(unit), order == std::endian::big ? 8 : 0));
    return bytes.Release();
}

// UTF-16 is decoded 87,380 bytes at a time, which ends one piece between the halves of an emoji where the text has a
// mark. A half alone is no character. The Korean text is no UTF-8 in either order, so that checking it as UTF-8 would
// refuse it.
TEST(Xlsx, ReadsXmlInUtf16)
{
    // The single x sets the offset. With a mark, 28 bytes precede the repeated 6-byte pairs: 2 for
    // the mark, 24 for the three tags and 2 for x. Of the first 87,380 bytes that leaves 87,352,
    // or 14,558 pairs and 4 bytes, which is 가 and the first half of an emoji.
    std::u16string text = u"x";
    for (int i = 0; i < 30'000; ++i)
        text += u"가😀";
    PackageFiles files = PackageOf(R"(<row><c t="s"><v>0</v></c></row>)");
    for (const std::endian order : {std::endian::little, std::endian::big})
        for (const std::u16string_view mark : {u"", u"\uFEFF"})
        {
            files["doc/texts.xml"] = InUtf16(Text(mark) + u"<sst><si><t>" + text + u"</t></si></sst>", order);
            EXPECT_TRUE(Show(Zipped(files)) == ToUtf8(text)) << (mark.empty() ? "" : "marked");
        }

    files["doc/texts.xml"] = ByteWriter().Utf16(u"\uFEFF<sst><si><t>\xD83D</t></si></sst>").Release();
    EXPECT_EQ(Show(Zipped(files)), kRefused);
}

// Every part of a package, in UTF-16 of either byte order, which its first bytes tell: a byte-order mark, or the zero
// byte of its first character. Its declaration names UTF-16, its byte order, or UTF-8 as a tool that converts only the
// bytes leaves it; or it has none.
TEST(Xlsx, ReadsEveryPartInUtf16WithOrWithoutAMark)
{
    PackageFiles files = WithStyles(R"(<row><c t="s" s="1"><v>0</v></c><c s="1"><v>45351</v></c></row>)",
                                    R"(<styleSheet><cellXfs><xf/><xf numFmtId="14"/></cellXfs></styleSheet>)");
    files["doc/texts.xml"] = ToUtf8(u"<sst><si><t>가😀 &amp;</t></si></sst>");
    const std::string shown = ToUtf8(u"가😀 &|2024-02-29");
    // Establishes the result in UTF-8 first, so that a failure below is due to the recoding.
    ASSERT_EQ(Show(Zipped(files)), shown);

    for (const std::endian order : {std::endian::little, std::endian::big})
    {
        const std::string named = order == std::endian::little ? "UTF-16LE" : "utf-16be";
        const std::string declarations[] = {
            "",
            R"(<?xml version="1.0" encoding="UTF-16"?>)",
            "<?xml version='1.0' encoding = '" + named + "'?>",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n",
        };
        for (const std::string& declaration : declarations)
            for (const std::u16string_view mark : {u"", u"\uFEFF"})
            {
                PackageFiles recoded;
                // Recodes the relationships and the workbook too, not just the sheet. The
                // declaration is put in front while the part is still UTF-8, and the mark goes
                // before both, as it has to be the first character.
                for (const auto& [name, part] : files)
                    recoded[name] = InUtf16(Text(mark) + *DecodeUtf8(declaration + part), order);
                EXPECT_EQ(Show(Zipped(recoded)), shown) << declaration << (mark.empty() ? "" : ", marked");
            }
    }
}

// Any part may be in an encoding that its declaration names by a label that browsers know, as other readers read it. A
// large part is unpacked ahead on a thread of its own, and a text of a code page straddles its pieces.
TEST(Xlsx, ReadsEveryPartInTheEncodingThatItsDeclarationNames)
{
    // 40,000 entries of 17 bytes make 680,000 bytes, which turns the shared texts into a large
    // part. They come after the text under test, so its index stays 0.
    const std::string manyTexts = Repeat("<si><t>x</t></si>", 40'000);
    for (const auto& [label, bytes, text] : kDeclaredTexts)
        for (const std::string& more : {std::string(), manyTexts})
        {
            const std::string declaration = "<?xml version=\"1.0\" encoding=\"" + label + "\" standalone=\"yes\"?>\r\n";
            PackageFiles files =
                PackageOf(R"(<row><c t="s"><v>0</v></c><c t="inlineStr"><is><t>)" + bytes + "</t></is></c></row>",
                          "<si><t>" + bytes + "</t></si>" + more);
            // The parts keep their bytes and merely gain the declaration. That works because the
            // markup is ASCII, which must mean the same in each of the listed encodings. The text
            // is expected twice, as a shared text and inside the sheet.
            for (const char* part : {"doc/texts.xml", "data/sheet2.xml", "doc/book.xml", "_rels/.rels"})
                files[part] = declaration + files[part];
            EXPECT_EQ(Show(Zipped(files)), ToUtf8(Text(text) + u"|" + Text(text))) << label << more.size();
        }
    for (const auto& [label, bytes, reason] : kRefusedTexts)
    {
        const std::string texts =
            "<?xml version=\"1.0\" encoding='" + label + "'?><sst><si><t>" + bytes + "</t></si></sst>";
        PackageFiles files = PackageOf(R"(<row><c t="s"><v>0</v></c></row>)");
        files["doc/texts.xml"] = texts;
        // What is declared as UTF-8 is checked as it is unpacked, before any declaration counts.
        const std::string refusal = RefusalOf(Zipped(files));
        EXPECT_TRUE(label == "utf-8" ? refusal == "the XML is not Unicode" : refusal.ends_with(ToUtf8(reason)))
            << refusal;
    }
}

// The reason names the encoding, which the first bytes and the declaration tell; even for the styles, which are passed
// over where they are damaged. UTF-16 declared as another encoding than UTF-8 contradicts itself. UTF-16 that ends
// inside a character or holds half a pair of surrogates is damaged.
TEST(Xlsx, RefusesXmlInAnotherEncodingOrBrokenUtf16)
{
    constexpr char kUserDefined[] =
        "the text is declared in \"x-user-defined\", which is x-user-defined, an encoding that is not read";
    constexpr char kUnquoted[] = "the text is declared in \"encoding=UTF-8\", which names no known encoding";
    constexpr char kContradicted[] = "the XML declares another encoding than its bytes are in";
    constexpr char kCut[] = "the XML is cut off";
    constexpr char kNotUnicode[] = "the XML is not Unicode";
    constexpr auto kLittle = std::endian::little;
    constexpr auto kBig = std::endian::big;

    const std::u16string sheet = u"<worksheet><sheetData><row><c><v>1</v></c></row></sheetData></worksheet>";
    const std::string sheet8 = ToUtf8(sheet);
    const auto declared = [](std::u16string_view encoding) {
        return u"<?xml version=\"1.0\" encoding=\"" + Text(encoding) + u"\"?>";
    };
    struct Refused
    {
        Bytes sheet;
        std::string reason;
    };
    // UTF-16 as a declared name contradicts bytes that are plainly UTF-8, and a name with a byte
    // order contradicts the other order, whether or not there is a mark. A lone half of a pair at
    // the very end counts as cut off, since its other half might have followed; inside the text it
    // is no Unicode.
    const Refused cases[] = {
        {ToUtf8(declared(u"x-user-defined")) + sheet8, kUserDefined},
        {"<?xml version='1.0' encoding=UTF-8?>" + sheet8, kUnquoted},
        {ToUtf8(declared(u"UTF-16")) + sheet8, kContradicted},
        {InUtf16(declared(u"Shift_JIS") + sheet, kLittle), kContradicted},
        {InUtf16(declared(u"UTF-16LE") + sheet, kBig), kContradicted},
        {InUtf16(u"\uFEFF" + declared(u"UTF-16BE") + sheet, kLittle), kContradicted},
        {"\0\0\0<\0\0\0a\0\0\0/\0\0\0>"s, "the XML is in UCS-4, not UTF-8 or UTF-16"},
        {"\xFF\xFE\0\0<\0\0\0a\0\0\0/\0\0\0>\0\0\0"s, "the XML is in UCS-4, not UTF-8 or UTF-16"},
        {"\x4C\x6F\xA7\x94\x93@\xA5\x85\x99\xA2\x89\x96\x95~"s, "the XML is in EBCDIC, not UTF-8 or UTF-16"},
        {InUtf16(sheet, kLittle) + "\n", kCut},
        {InUtf16(sheet.substr(0, sheet.size() - 1), kBig) + "\0", kCut},
        {InUtf16(sheet + u"\xD83D", kBig), kCut},
        {InUtf16(sheet + u"<!--\xD83D-->", kLittle), kNotUnicode},
        {InUtf16(u"<worksheet><sheetData><row><c t=\"str\"><v>\xDE00</v></c></row></sheetData></worksheet>", kBig),
         kNotUnicode},
    };
    for (const auto& [bytes, reason] : cases)
    {
        PackageFiles files = PackageOf("");
        // Replaces the sheet of the first tab, the one that RefusalOf reads.
        files["data/sheet2.xml"] = bytes;
        EXPECT_EQ(RefusalOf(Zipped(files)), reason) << bytes;
    }

    const std::string styles = "<styleSheet><cellXfs><xf/></cellXfs></styleSheet>";
    // Damaged styles would cost just the formats, but an encoding that is not read has to be
    // reported even here.
    EXPECT_EQ(RefusalOf(Zipped(WithStyles("", ToUtf8(declared(u"x-user-defined")) + styles))), kUserDefined);
}

TEST(Xlsx, RefusesXmlThatUnpacksWithoutBound)
{
    // Two kinds of growth from a file that packs very small: one comment that goes on for three
    // million characters, and a hundred elements open at once.
    EXPECT_EQ(Show(Zipped(PackageOf("<!--" + Repeat("x", 3'000'000) + "-->"))), kRefused);
    EXPECT_EQ(Show(Zipped(PackageOf(Repeat("<a>", 100) + Repeat("</a>", 100)))), kRefused);
}

TEST(Xlsx, RefusesASmallFileThatMultipliesTheWork)
{
    // The text is stored once, but 4,000 cells refer to it: 4,000 times 30,000 characters would
    // make 120 million in the result.
    const std::string sameTextOften = "<row>" + Repeat(R"(<c t="s"><v>0</v></c>)", 4000) + "</row>";
    EXPECT_THROW(ReadSheet(Zipped(PackageOf(sameTextOften, "<si><t>" + Repeat("x", 30'000) + "</t></si>")), 0),
                 Refusal);

    PackageFiles files = PackageOf("");
    std::string& links = files["doc/_rels/book.xml.rels"];
    // The links hold nothing and would unpack to little, so here it is their number, 10,000, that
    // has to be refused.
    links.insert(links.find("</R>"), Repeat("<Relationship/>", 10'000));
    EXPECT_EQ(Show(Zipped(files)), kRefused);
}
} // namespace
} // namespace QE
