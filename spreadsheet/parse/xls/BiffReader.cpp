/*
 * Turns the stream into records and reads strings from the fields of the current one. Next
 * replaces those fields with the following record's, and the string readers consume them in place,
 * so calls must follow the order of the data. Strings that may run on go through
 * EnterContinuation, which moves on only into a Continue record. StringLength leaves the string's
 * head in m_string, which StringCharacters needs straight after it.
 */
#include "parse/xls/BiffReader.h"

#include <algorithm>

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
    // A loop, since a Continue record may itself be empty.
    while (m_fields.Left() == 0)
        if (!EnterContinuation())
            return false;
    return true;
}

size_t BiffReader::StringLength()
{
    constexpr uint64_t kRunSize = 4;

    const size_t length = m_fields.U16();
    // Clears the previous string's flags and sizeAfter, so that the early return below leaves
    // nothing to skip.
    m_string = {length, 0, 0};
    if (length == 0 && m_fields.Left() == 0) // some writers give an empty string no flags
        return 0;
    m_string.flags = m_fields.U8();
    const uint16_t runs = m_string.flags & Biff::kHasRuns ? m_fields.U16() : 0;
    const uint32_t phoneticSize = m_string.flags & Biff::kHasPhonetics ? m_fields.U32() : 0;
    // Summed in 64 bits, so it cannot overflow: 2 runs and 10 phonetic bytes give 18.
    m_string.sizeAfter = runs * kRunSize + phoneticSize;
    return length;
}

char16_t* BiffReader::StringCharacters(char16_t* out)
{
    for (size_t left = m_string.length; left > 0;)
    {
        // Each piece says anew how wide its characters are.
        while (m_fields.Left() == 0)
        {
            Require(EnterContinuation(), "a string is cut off");
            m_string.flags = m_fields.U8();
        }
        const bool wide = m_string.flags & Biff::kWideCharacters;
        // With 5 wide characters left and 6 bytes in the record, this takes 3, and the other 2
        // come from the next record.
        const size_t count = std::min(left, m_fields.Left() >> (wide ? 1 : 0));
        RequireHeld(count > 0); // within a wide character
        const ByteView bytes = m_fields.Take(wide ? count * sizeof(char16_t) : count);
        if (wide)
            std::memcpy(out, bytes.data(), bytes.size());
        else
            std::ranges::transform(bytes, out, [](char c) { return static_cast<char16_t>(static_cast<uint8_t>(c)); });
        out += count;
        left -= count;
    }
    // Unlike the characters, these bytes go on in a Continue record without a new flags byte.
    if (m_string.sizeAfter > 0)
        SkipAcrossRecords(m_string.sizeAfter);
    return out;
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
    // Skips only the two size fields; the runs and phonetic data themselves stand after the
    // characters and stay unread.
    m_fields.Skip((flags & Biff::kHasRuns ? kRunCountSize : 0) + (flags & Biff::kHasPhonetics ? kPhoneticSizeSize : 0));
    const bool wide = flags & Biff::kWideCharacters;
    // A length of 10 wide characters with 8 bytes left gives 4.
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
        Require(HasMore(), "a string is cut off");
        size -= m_fields.Take(std::min<uint64_t>(size, m_fields.Left())).size();
    }
}

bool BiffReader::EnterContinuation()
{
    // Looks ahead on a copy, so a record of another type stays unread for Next.
    if (ByteReader ahead = m_stream; static_cast<Biff::Record>(ahead.U16()) != Biff::Record::Continue)
        return false;
    Next();
    return true;
}
} // namespace QE
