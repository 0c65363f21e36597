/*
 * Walks a stream of typed, sized records and reads strings that may run on into Continue records.
 * Next points m_fields at the body of one record, and the other methods consume it from there.
 * HasMore, String and SkipAcrossRecords move on through continuations, while ByteString and the
 * two InRecord methods stay within the current body.
 */
#include "parse/BiffReader.h"

namespace QE
{
Biff::Record BiffReader::Next()
{
    const auto record = static_cast<Biff::Record>(m_stream.U16());
    m_fields = ByteReader(m_stream.Take(m_stream.U16()));
    return record;
}

bool BiffReader::HasMore()
{
    while (m_fields.Left() == 0)
        if (!EnterContinuation())
            return false;
    return true;
}

Text BiffReader::String()
{
    constexpr uint64_t kRunSize = 4;

    const size_t length = m_fields.U16();
    if (length == 0 && m_fields.Left() == 0) // some writers give an empty string no flags
        return {};
    uint8_t flags = m_fields.U8();
    const uint16_t runs = flags & Biff::kHasRuns ? m_fields.U16() : 0;
    const uint32_t phoneticSize = flags & Biff::kHasPhonetics ? m_fields.U32() : 0;

    Text text(length, u'\0');
    for (char16_t& c : text)
    {
        // Each piece says anew how wide its characters are.
        while (m_fields.Left() == 0)
        {
            Require(EnterContinuation(), "a string is cut off");
            flags = m_fields.U8();
        }
        c = flags & Biff::kWideCharacters ? m_fields.U16() : m_fields.U8();
    }
    // The data counted by the flags' size fields follows the characters and may cross records too;
    // left in place, it would be read as the next field.
    SkipAcrossRecords(runs * kRunSize + phoneticSize);
    return text;
}

ByteView BiffReader::ByteString(size_t sizeFieldSize)
{
    return m_fields.Take(sizeFieldSize == 1 ? m_fields.U8() : m_fields.U16());
}

Text BiffReader::StringInRecord()
{
    constexpr size_t kRunCountSize = 2;
    constexpr size_t kPhoneticSizeSize = 4;

    const size_t length = m_fields.U16();
    if (length == 0) // and perhaps no flags
        return {};
    const uint8_t flags = m_fields.U8();
    m_fields.Skip((flags & Biff::kHasRuns ? kRunCountSize : 0) + (flags & Biff::kHasPhonetics ? kPhoneticSizeSize : 0));
    const bool wide = flags & Biff::kWideCharacters;
    // The length counts characters, so a wide string of 10 with 6 bytes left becomes 3 characters.
    Text text(std::min(length, m_fields.Left() / (wide ? sizeof(char16_t) : 1)), u'\0');
    for (char16_t& c : text)
        c = wide ? m_fields.U16() : m_fields.U8();
    return text;
}

ByteView BiffReader::ByteStringInRecord(size_t sizeFieldSize)
{
    const size_t size = sizeFieldSize == 1 ? m_fields.U8() : m_fields.U16();
    return m_fields.Take(std::min(size, m_fields.Left()));
}

void BiffReader::SkipAcrossRecords(uint64_t size)
{
    while (size > 0)
    {
        // HasMore leaves at least one byte to take, so each round shrinks the size.
        Require(HasMore(), "a string is cut off");
        size -= m_fields.Take(std::min<uint64_t>(size, m_fields.Left())).size();
    }
}

bool BiffReader::EnterContinuation()
{
    // The peek moves a copy of the reader, so a record of another type is still there for Next.
    if (ByteReader ahead = m_stream; static_cast<Biff::Record>(ahead.U16()) != Biff::Record::Continue)
        return false;
    Next();
    return true;
}
} // namespace QE
