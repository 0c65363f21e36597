#pragma once

#include "core/Biff.h"
#include "core/Bytes.h"
#include "core/Text.h"

namespace QE
{
// Walks the records of an .xls stream. The stream must not end before its reader stops.
class BiffReader
{
public:
    explicit BiffReader(ByteView stream, uint32_t offset = 0) : m_stream(stream, offset) {}

    Biff::Record Next();

    // What is left of the stream after the current record.
    [[nodiscard]] size_t Left() const { return m_stream.Left(); }

    // What is left of the current record.
    ByteReader& Fields() { return m_fields; }

    // Whether anything is left, in this record or in a Continue record after it, which then becomes the current one.
    bool HasMore();

    // Reads a string across Continue records, leaving out its formatting runs and phonetic reading, in two steps so
    // that its text can be written where it is kept: StringLength reads the string's head and answers how many
    // characters follow; StringCharacters writes them from `out` on, moves past the rest of the string, and answers
    // where they end.
    size_t StringLength();
    char16_t* StringCharacters(char16_t* out);

    // Reads an Excel 95 string: its size, in a field of one or two bytes, and its bytes in the workbook's code page.
    ByteView ByteString(size_t sizeFieldSize);

    // The same for a string that a record of its own holds, as far as the record holds it: some writers get its length
    // wrong, and readers take what is there.
    Text StringInRecord();
    ByteView ByteStringInRecord(size_t sizeFieldSize);

private:
    // Of the string whose head was read last.
    struct StringHead
    {
        size_t length;
        uint8_t flags;
        uint64_t sizeAfter; // of its runs and phonetic reading
    };

    void SkipAcrossRecords(uint64_t size);
    bool EnterContinuation();

    ByteReader m_stream;
    ByteReader m_fields;
    StringHead m_string{};
};
} // namespace QE
