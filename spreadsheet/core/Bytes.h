// Bytes and views of them, and what the parsers and writers do with them everywhere: cut, search and compare them, and
// read and write their little-endian fields.
#pragma once

#include "core/Refusal.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace QE
{
static_assert(std::endian::native == std::endian::little);

using Bytes = std::string;
using ByteView = std::string_view;

// Inlines a function that is called for every cell. Windows' 64-bit convention passes a view by the address of a copy,
// and returns a record of more than eight bytes through memory. When the caller has just written the copy in its two
// halves and the callee reads it whole, the read waits until both writes are done. Inlining the functions called for
// each cell took the read of the bench's sheet, in a Windows program, from 39.4 to 40.7 ms to 34.3 to 35.4. It is
// applied where it was measured to pay: inlining WriteXmlText and IsPlainWholeNumber as well left the read as long as
// it was, within the one or two per cent by which one build varies from run to run.
#define QE_INLINE_PER_CELL [[gnu::always_inline]] inline

// Takes 64-bit bounds so that no sum of a file's fields wraps around in the 32-bit build.
inline ByteView Slice(ByteView bytes, uint64_t offset, uint64_t size)
{
    RequireHeld(offset <= bytes.size() && size <= bytes.size() - offset);
    return bytes.substr(static_cast<size_t>(offset), static_cast<size_t>(size));
}

// Where the first `c` at or after `from` is, or npos. It looks at a word of bytes at a time: the C library's memchr is
// a byte loop on some systems, and a call for the few bytes between two marks of XML.
inline size_t FindByte(ByteView bytes, char c, size_t from)
{
    using Word = size_t;
    constexpr Word kLowBits = ~Word{0} / 0xFF; // 0x01 in each byte
    constexpr Word kHighBits = kLowBits << 7;

    const Word pattern = kLowBits * static_cast<uint8_t>(c);
    size_t at = from;
    for (Word word = 0; at + sizeof word <= bytes.size(); at += sizeof word)
    {
        std::memcpy(&word, bytes.data() + at, sizeof word);
        // A byte that matches becomes zero, and the lowest zero byte sets the lowest high bit.
        const Word matches = word ^ pattern;
        if (const Word zeros = (matches - kLowBits) & ~matches & kHighBits)
            return at + static_cast<size_t>(std::countr_zero(zeros)) / 8;
    }
    for (; at < bytes.size(); ++at)
        if (bytes[at] == c)
            return at;
    return ByteView::npos;
}

// Whether the bytes go on at `at` with the expected ones, such as a name or a piece of markup. They are compared a word
// at a time, the last word overlapping the one before it, so that no loop runs over the bytes that are left and no call
// is made: under Wine, the C library's memcmp costs more than the few bytes of a name.
QE_INLINE_PER_CELL bool ContinuesWith(ByteView bytes, size_t at, ByteView expected)
{
    constexpr size_t kWord = sizeof(uint64_t);
    constexpr size_t kHalf = sizeof(uint32_t);

    const size_t size = expected.size();
    if (bytes.size() - at < size)
        return false;
    const char* const have = bytes.data() + at;
    const auto same = [&](size_t from, size_t width) {
        uint64_t left = 0;
        uint64_t right = 0;
        std::memcpy(&left, have + from, width);
        std::memcpy(&right, expected.data() + from, width);
        return left == right;
    };
    if (size >= kWord)
    {
        for (size_t from = 0; from + kWord < size; from += kWord)
            if (!same(from, kWord))
                return false;
        return same(size - kWord, kWord);
    }
    if (size >= kHalf)
        return same(0, kHalf) && same(size - kHalf, kHalf);
    for (size_t i = 0; i < size; ++i)
        if (have[i] != expected[i])
            return false;
    return true;
}

// A cursor that refuses the file rather than pass the end of its bytes.
class ByteReader
{
public:
    ByteReader() = default;
    explicit ByteReader(ByteView bytes, uint64_t offset = 0) : m_rest(bytes) { Skip(offset); }

    [[nodiscard]] size_t Left() const { return m_rest.size(); }

    ByteView Take(uint64_t size)
    {
        const ByteView taken = Slice(m_rest, 0, size);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    void Skip(uint64_t size) { Take(size); }
    uint8_t U8() { return Read<uint8_t>(); }
    uint16_t U16() { return Read<uint16_t>(); }
    uint32_t U32() { return Read<uint32_t>(); }
    uint64_t U64() { return Read<uint64_t>(); }

private:
    template <class T>
    T Read()
    {
        T value{};
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    ByteView m_rest;
};

// Appends fields to a byte string. A value is cut to the width of its field.
class ByteWriter
{
public:
    ByteWriter& U8(size_t value) { return Write(static_cast<uint8_t>(value)); }
    ByteWriter& U16(size_t value) { return Write(static_cast<uint16_t>(value)); }
    ByteWriter& U32(size_t value) { return Write(static_cast<uint32_t>(value)); }
    ByteWriter& Utf16(std::u16string_view text) { return Raw(text.data(), text.size() * sizeof(char16_t)); }
    ByteWriter& Append(ByteView bytes) { return Raw(bytes.data(), bytes.size()); }
    ByteWriter& Zeros(size_t count) { return Append(Bytes(count, 0)); }

    void Reserve(size_t size) { m_bytes.reserve(size); }
    [[nodiscard]] size_t Size() const { return m_bytes.size(); }
    [[nodiscard]] ByteView View() const { return m_bytes; }
    [[nodiscard]] Bytes Release() { return std::move(m_bytes); }

private:
    template <class T>
    ByteWriter& Write(T value)
    {
        return Raw(&value, sizeof value);
    }

    ByteWriter& Raw(const void* data, size_t size)
    {
        m_bytes.append(static_cast<const char*>(data), size);
        return *this;
    }

    Bytes m_bytes;
};
} // namespace QE
