#pragma once

#include "util/TextView.h"

#include <cstdarg>
#include <cstdint>

// The record behind a CEString, and the operations on it. When the array cannot be grown the record stays
// as it was. The source of an operation may lie inside the record's own text.
namespace EString
{
constexpr uint32_t kConvertedToAnsi = 0x01;
constexpr uint32_t kUtf8 = 0x02;
constexpr uint32_t kUrlEncoded = 0x20;

struct _Buffer
{
    char* data = nullptr; // capacity + 1 bytes, NUL-terminated; null without an array
    int length = 0;
    int capacity = 0;
    uint32_t hash = 0;  // CEHash's hash of the text; 0 while not computed
    int shares = 0;     // holders beyond the first
    bool fixed = false; // the array is someone else's: it is never resized or freed, and what does not fit is cut
    uint32_t flags = 0;

    [[nodiscard]] ETextView View() const { return std::string_view(data ? data : "", static_cast<size_t>(length)); }
};

// Null only when the record itself cannot be had. A capacity below 1 gives a record without an array.
[[nodiscard]] _Buffer* Alloc(int capacity, bool zeroFill);
// Gives up one holder's share, deleting the record with the last, and clears the pointer.
void Release(_Buffer*& record);

// Replaces the text; the array grows to the exact length and never shrinks.
_Buffer* Set(_Buffer* record, const char* bytes, int length);
// Empties the text and gives the array back.
_Buffer* Empty(_Buffer* record);
// Appending grows the array with room to spare. Null for a length below 1.
_Buffer* Append(_Buffer* record, const char* bytes, int length);
_Buffer* AppendChar(_Buffer* record, char c);
// Removes a range, read as ETextView::Range reads it, and keeps the array.
_Buffer* Delete(_Buffer* record, int start, int end);
// Gives spare room back.
_Buffer* Shrink(_Buffer* record);
_Buffer* Trim(_Buffer* record);

// Replaces the text from `offset` on. False, with no change, when the formatted text is empty.
E_PRINTF(3, 0) bool FormatV(_Buffer* record, int offset, const char* format, va_list arguments);
E_PRINTF(3, 4) bool Format(_Buffer* record, int offset, const char* format, ...);

// False whenever either side is empty or starts with a NUL.
[[nodiscard]] bool IsEqual(const _Buffer* record, const char* text, int length, bool caseSensitive);
// Index of the first occurrence; -1 when there is none or the pattern is empty.
[[nodiscard]] int Search(const char* text, int textLength, const char* pattern, int patternLength);

// Replaces the text by the form encoding of `text`, read up to `length` bytes or a NUL.
_Buffer* UrlEncode(_Buffer* record, const char* text, int length);
// The converted text, or null with the record unchanged.
const char* Utf8ToAnsi(_Buffer* record);

// Radix 2 to 16, signed only in radix 10. Zeros fill up to |width|: on the left, or on the right for a negative width.
_Buffer* AppendInteger(_Buffer* record, int radix, int64_t value, int width);
_Buffer* AppendInt64(_Buffer* record, int radix, int64_t value, int width);
// decimals > 0: exactly that many, 10 at most. < 0: up to that many, so 2.0 is "2". 0: one to six, so 2.0 is "2.0".
_Buffer* AppendDouble(_Buffer* record, double value, int decimals);

// Releases its record when it goes out of scope.
class BufferSafe
{
public:
    explicit BufferSafe(_Buffer* record = nullptr) : m_buf(record) {}
    BufferSafe(const BufferSafe&) = delete;
    BufferSafe& operator=(const BufferSafe&) = delete;
    virtual ~BufferSafe() { Release(m_buf); }

    [[nodiscard]] ETextView View() const { return m_buf ? m_buf->View() : ETextView(); }

    _Buffer* m_buf;
};
} // namespace EString
