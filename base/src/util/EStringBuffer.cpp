#include "util/EStringBuffer.h"

#include "util/Encoding.h"
#include "util/PercentEscape.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>

namespace EString
{
namespace
{
constexpr int64_t kMaxCapacity = INT_MAX - 1;

// Gives the array exactly `capacity` bytes and its NUL, unless it is fixed or memory has run out.
void Resize(_Buffer* record, int64_t capacity)
{
    if (record->fixed || capacity > kMaxCapacity)
        return;
    auto* data = static_cast<char*>(std::realloc(record->data, static_cast<size_t>(capacity) + 1));
    if (!data)
        return;
    data[record->length] = '\0';
    data[capacity] = '\0';
    record->data = data;
    record->capacity = static_cast<int>(capacity);
}

int64_t WithSpareRoom(int64_t need)
{
    constexpr int kShortText = 42;
    constexpr int kShortTextSpare = 20;
    return need < kShortText ? need + kShortTextSpare : need + need / 2;
}

// Makes `bytes` the text from `offset` on, first growing the array to `grownCapacity` when they do not fit.
bool WriteAt(_Buffer* record, int offset, const char* bytes, int length, int64_t grownCapacity)
{
    std::string aside;
    if (length > record->capacity - offset)
    {
        // Growing may move the array, and with it `bytes` that lie inside.
        if (std::less_equal<>()(record->data, bytes) && std::less<>()(bytes, record->data + record->length))
            bytes = aside.assign(bytes, static_cast<size_t>(length)).data();
        Resize(record, grownCapacity);
    }
    const int count = std::min(length, record->capacity - offset);
    if (!record->data || (count < length && !record->fixed))
        return false;

    std::memmove(record->data + offset, bytes, static_cast<size_t>(count));
    record->length = offset + count;
    record->data[record->length] = '\0';
    record->hash = 0;
    return true;
}

// Shortens the text and zeroes what it gave up.
void Truncate(_Buffer* record, int length)
{
    std::fill(record->data + length, record->data + record->length, '\0');
    record->length = length;
    record->hash = 0;
}

void AppendZeros(_Buffer* record, int64_t count)
{
    for (; count > 0; --count)
        AppendChar(record, '0');
}

// The magnitude with exactly `decimals` decimals, rounded half up.
void AppendFixedPoint(_Buffer* record, double magnitude, int decimals)
{
    constexpr double kRounding = 0.5000000001;
    constexpr double kIntegerLimit = 0x1p63;

    int64_t unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    const double scaled = magnitude * static_cast<double>(unit) + kRounding;
    if (scaled < kIntegerLimit)
    {
        AppendInteger(record, 10, static_cast<int64_t>(scaled) / unit, 0);
        AppendChar(record, '.');
        AppendInteger(record, 10, static_cast<int64_t>(scaled) % unit, decimals);
    }
    else
    {
        Format(record, record->length, "%.*f", decimals, magnitude);
    }
}
} // namespace

_Buffer* Alloc(int capacity, bool zeroFill)
{
    auto* record = new (std::nothrow) _Buffer;
    if (record && capacity > 0)
    {
        Resize(record, capacity);
        if (zeroFill)
            std::fill_n(record->data, record->capacity, '\0');
    }
    return record;
}

void Release(_Buffer*& record)
{
    if (!record)
        return;
    if (record->shares > 0)
    {
        --record->shares;
    }
    else
    {
        if (!record->fixed)
            std::free(record->data);
        delete record;
    }
    record = nullptr;
}

_Buffer* Set(_Buffer* record, const char* bytes, int length)
{
    if (length > 0)
    {
        WriteAt(record, 0, bytes, length, length);
        return record;
    }
    std::fill_n(record->data, record->capacity, '\0');
    record->length = 0;
    record->hash = 0;
    return record;
}

_Buffer* Empty(_Buffer* record)
{
    if (record->fixed)
        return Set(record, nullptr, 0);
    std::free(record->data);
    *record = {.shares = record->shares};
    return record;
}

_Buffer* Append(_Buffer* record, const char* bytes, int length)
{
    if (length < 1)
        return nullptr;
    WriteAt(record, record->length, bytes, length, WithSpareRoom(int64_t{record->length} + length));
    return record;
}

_Buffer* AppendChar(_Buffer* record, char c)
{
    return Append(record, &c, 1);
}

_Buffer* Delete(_Buffer* record, int start, int end)
{
    const ETextView range = record->View().Range(start, end);
    if (range.empty())
        return record;
    char* first = record->data + (range.data() - record->data);
    std::copy(first + range.size(), record->data + record->length, first);
    Truncate(record, record->length - range.Length());
    return record;
}

_Buffer* Shrink(_Buffer* record)
{
    if (record->length == 0)
        return Empty(record);
    if (record->length < record->capacity)
        Resize(record, record->length);
    return record;
}

_Buffer* Trim(_Buffer* record)
{
    const ETextView kept = record->View().Trimmed();
    if (kept.Length() < record->length)
    {
        std::memmove(record->data, kept.data(), kept.size());
        Truncate(record, kept.Length());
    }
    return record;
}

bool FormatV(_Buffer* record, int offset, const char* format, va_list arguments)
{
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    if (length < 1)
        return false;

    // Formatted aside, because an argument may be the record's own text.
    const BufferSafe aside(Alloc(length, false));
    if (!aside.m_buf || !aside.m_buf->data)
        return false;
    std::vsnprintf(aside.m_buf->data, static_cast<size_t>(length) + 1, format, arguments);
    offset = std::clamp(offset, 0, record->length);
    return WriteAt(record, offset, aside.m_buf->data, length, int64_t{offset} + length);
}

bool Format(_Buffer* record, int offset, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const bool written = FormatV(record, offset, format, arguments);
    va_end(arguments);
    return written;
}

bool IsEqual(const _Buffer* record, const char* text, int length, bool caseSensitive)
{
    if (length < 1 || record->length != length || !text || text[0] == '\0')
        return false;
    const ETextView other = ETextView::Counted(text, length);
    return caseSensitive ? record->View() == other : record->View().EqualsNoCase(other);
}

// Boyer-Moore-Horspool.
int Search(const char* text, int textLength, const char* pattern, int patternLength)
{
    if (patternLength < 1 || patternLength > textLength)
        return -1;

    const int last = patternLength - 1;
    std::array<int, UCHAR_MAX + 1> shifts{};
    shifts.fill(patternLength);
    for (int i = 0; i < last; ++i)
        shifts[static_cast<unsigned char>(pattern[i])] = last - i;

    for (int at = 0; at <= textLength - patternLength; at += shifts[static_cast<unsigned char>(text[at + last])])
    {
        if (text[at + last] == pattern[last] && std::equal(pattern, pattern + last, text + at))
            return at;
    }
    return -1;
}

_Buffer* UrlEncode(_Buffer* record, const char* text, int length)
{
    if (!text || length < 1)
        return record;

    std::string encoded;
    for (int i = 0; i < length && text[i] != '\0'; ++i)
    {
        if (text[i] == '~')
            encoded += '~';
        else
            AppendFormEncoded(encoded, text[i]);
    }
    const int64_t worstCase = int64_t{length} * kPercentEscapeLength;
    if (record->capacity < worstCase)
        Resize(record, worstCase);
    Set(record, encoded.data(), static_cast<int>(encoded.size()));
    record->flags |= kUrlEncoded;
    return record;
}

const char* Utf8ToAnsi(_Buffer* record)
{
    const std::string ansi = ERecode(record->View(), kUtf8CodePage, kAnsiCodePage);
    const int length = static_cast<int>(ansi.size());
    if (length < 1 || !WriteAt(record, 0, ansi.data(), length, length))
        return nullptr;
    record->flags = (record->flags | kConvertedToAnsi) & ~kUtf8;
    return record->data;
}

_Buffer* AppendInteger(_Buffer* record, int radix, int64_t value, int width)
{
    const bool minus = radix == 10 && value < 0;
    const uint64_t magnitude = minus ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::array<char, 64> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), magnitude, std::clamp(radix, 2, 16)).ptr;
    const int count = static_cast<int>(end - digits.data());
    const int64_t fill = std::abs(int64_t{width}) - count - (minus ? 1 : 0);

    if (minus)
        AppendChar(record, '-');
    if (width > 0)
        AppendZeros(record, fill);
    Append(record, digits.data(), count);
    if (width < 0)
        AppendZeros(record, fill);
    return record;
}

_Buffer* AppendInt64(_Buffer* record, int radix, int64_t value, int width)
{
    return AppendInteger(record, radix, value, width);
}

_Buffer* AppendDouble(_Buffer* record, double value, int decimals)
{
    constexpr int kDefaultDecimals = 6;
    constexpr int kMaxDecimals = 10;

    if (value < 0)
        AppendChar(record, '-');
    const int count = decimals == 0 ? kDefaultDecimals : std::abs(std::clamp(decimals, -kMaxDecimals, kMaxDecimals));
    AppendFixedPoint(record, std::abs(value), count);

    if (decimals <= 0 && std::isfinite(value))
    {
        while (record->View().ends_with('0'))
            Truncate(record, record->length - 1);
        if (record->View().ends_with('.') && decimals == 0)
            AppendChar(record, '0');
        else if (record->View().ends_with('.'))
            Truncate(record, record->length - 1);
    }
    return Shrink(record);
}
} // namespace EString
