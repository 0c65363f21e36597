/*
 * Builds the stream by putting a 16-bit type and a 16-bit length before each record's fields. Only
 * the shared text table is split: it fills a record up to the limit and goes on in Continue
 * records.
 */
#include "write/BiffWriter.h"

#include "core/Unicode.h"

#include <utility>

namespace QE
{
// Does not split, so the fields must fit in one record.
void BiffWriter::Add(Biff::Record record, const ByteWriter& fields)
{
    m_stream.U16(static_cast<uint16_t>(record)).U16(fields.Size()).Append(fields.View());
}

void BiffWriter::AddBof(uint16_t content)
{
    constexpr uint16_t kExcel97Build = 0x0DBB;
    constexpr uint16_t kExcel97Year = 1996;
    constexpr uint32_t kNeedsExcel97 = 6;

    Add(Biff::Record::Bof, ByteWriter()
                               .U16(Biff::kVersion)
                               .U16(content)
                               .U16(kExcel97Build)
                               .U16(kExcel97Year)
                               .U32(/*history*/ 0)
                               .U32(kNeedsExcel97));
}

void BiffWriter::AddSharedTexts(std::span<const TextView> texts, size_t uses)
{
    // A text's length and flags must share a record with its first character, which may be a pair.
    constexpr size_t kSmallestStart = 3 + 2 * sizeof(char16_t);

    Biff::Record record = Biff::Record::Sst;
    ByteWriter fields;
    const auto room = [&] { return Biff::kMaxRecordSize - fields.Size(); };
    const auto flush = [&] {
        // The first flush writes the Sst record, later ones Continue.
        Add(std::exchange(record, Biff::Record::Continue), fields);
        fields = {};
    };

    fields.U32(uses).U32(texts.size());
    for (TextView text : texts)
    {
        if (room() < kSmallestStart)
            flush();
        fields.U16(text.size()).U8(Biff::kWideCharacters);
        while (text.size() * sizeof(char16_t) > room())
        {
            const size_t fitting = room() / sizeof(char16_t);
            // At least two characters fit here, since 7 bytes were free before the 3 of the start.
            // Leaving a pair's first half for the next record therefore still moves one.
            const size_t count = IsHighSurrogate(text[fitting - 1]) ? fitting - 1 : fitting;
            fields.Utf16(text.substr(0, count));
            text.remove_prefix(count);
            flush();
            // A text resumed in a new record repeats its flags, but not its length.
            fields.U8(Biff::kWideCharacters);
        }
        fields.Utf16(text);
    }
    flush();
}
} // namespace QE
